# SPDX-License-Identifier: MIT
# Run by `cmake --install`: the Python module goes where the prefix's Python
# looks for it, chosen when the prefix is known. Debian's python3 searches
# /usr/lib/python3/dist-packages (prefix /usr), <prefix>/lib/python3.N/dist-packages
# (/usr/local) and the user's site-packages under site.USER_BASE (~/.local).
# Set by the caller: MORVANE_PYTHON_MODULE (the built file), MORVANE_PYTHON
# (the interpreter), MORVANE_PYTHON_VERSION (3.N).
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  set(staged TRUE)
endif()
execute_process(COMMAND "${MORVANE_PYTHON}" -c "import site; print(site.getuserbase())"
                OUTPUT_VARIABLE user_base OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
file(REAL_PATH "${prefix}" real_prefix)
if(status EQUAL 0 AND NOT staged)
  file(REAL_PATH "${user_base}" real_user_base)
endif()
if(real_prefix STREQUAL "/usr")
  set(folder "lib/python3/dist-packages")
elseif(DEFINED real_user_base AND real_prefix STREQUAL real_user_base)
  set(folder "lib/python${MORVANE_PYTHON_VERSION}/site-packages")
else()
  set(folder "lib/python${MORVANE_PYTHON_VERSION}/dist-packages")
endif()
file(INSTALL DESTINATION "${prefix}/${folder}" TYPE MODULE FILES "${MORVANE_PYTHON_MODULE}")
if(NOT real_prefix STREQUAL "/usr" AND NOT real_prefix STREQUAL "/usr/local"
   AND NOT (DEFINED real_user_base AND real_prefix STREQUAL real_user_base))
  message(STATUS "The Python module is in ${prefix}/${folder}: "
                 "Python finds it there with PYTHONPATH=${prefix}/${folder}")
endif()
