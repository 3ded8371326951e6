# SPDX-License-Identifier: MIT
# The system's header-only libraries (Boost.Math's Bessel functions, Eigen
# and Spectra for the mode solver) for
# emscripten, whose sysroot holds no system headers: a link in a folder of
# its own, so that nothing else of /usr/include comes along. Sets
# MORVANE_HEADER_ONLY_DIR, to be given to em++ with -isystem.
find_path(MORVANE_BOOST_INCLUDE boost/math/special_functions/bessel.hpp REQUIRED)
set(MORVANE_HEADER_ONLY_DIR ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${MORVANE_HEADER_ONLY_DIR})
file(CREATE_LINK ${MORVANE_BOOST_INCLUDE}/boost ${MORVANE_HEADER_ONLY_DIR}/boost SYMBOLIC)
find_path(MORVANE_EIGEN_INCLUDE Eigen/SparseCore PATH_SUFFIXES eigen3 REQUIRED)
find_path(MORVANE_SPECTRA_INCLUDE Spectra/SymGEigsShiftSolver.h REQUIRED)
file(CREATE_LINK ${MORVANE_EIGEN_INCLUDE}/Eigen ${MORVANE_HEADER_ONLY_DIR}/Eigen SYMBOLIC)
file(CREATE_LINK ${MORVANE_SPECTRA_INCLUDE}/Spectra ${MORVANE_HEADER_ONLY_DIR}/Spectra SYMBOLIC)
