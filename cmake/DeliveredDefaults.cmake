# SPDX-License-Identifier: MIT
# The delivered defaults file (MorvaneDEMO.DEF) as text that a program holds:
# delivered_defaults.h in the folder given, remade when the file changes.
function(morvane_delivered_defaults folder)
  file(READ ${CMAKE_SOURCE_DIR}/MorvaneDEMO.DEF delivered_defaults)
  file(CONFIGURE OUTPUT ${folder}/delivered_defaults.h CONTENT
       "// Made from MorvaneDEMO.DEF when the page is built.\n#pragma once\n#include <string_view>\n\
inline constexpr std::string_view delivered_defaults = R\"morvane(@delivered_defaults@)morvane\";\n" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/MorvaneDEMO.DEF)
endfunction()
