#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and runs the installed program
# on a short answer file with the installed sample defaults.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for f in bin/morvane bin/morvane-plot share/morvane/MorvaneDEMO.DEF share/man/man1/morvane.1.gz \
         share/man/man1/morvane-plot.1.gz; do
  test -f "$root/usr/$f" || { echo "not installed: $f"; exit 1; }
done
cmp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$source_dir/MorvaneDEMO.DEF"
if command -v man >/dev/null; then
  for page in morvane.1.gz morvane-plot.1.gz; do
    man -l "$root/usr/share/man/man1/$page" 2>&1 >/dev/null | { ! grep .; } || { echo "the manual page $page has faults"; exit 1; }
  done
fi

# The small WR-90 case: one row at 10 GHz in copper with a 1 micro-inch finish.
work="$root/work"
mkdir "$work"
cp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$work/"
printf '1\n1\n0.9\n0.4\n2\n5\n0.5\n10\n10\n\n1\nwr90.txt\n3\n' > "$work/answers.txt"
status=0
(cd "$work" && "$root/usr/bin/morvane" < answers.txt > screen.txt) || status=$?
test "$status" -eq 0 || { echo "installed program ended with status $status"; exit 1; }
expected=$'         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66\r'
grep -qxF "$expected" "$work/screen.txt" || { echo "the data row is missing or wrong"; exit 1; }

# The installed morvane-plot on the stored report: its table and its figure.
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
(cd "$work" && "$root/usr/bin/morvane-plot" --csv wr90.txt) || { echo "installed morvane-plot failed"; exit 1; }
grep -qxF $'10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66\r' "$work/wr90-1.csv" \
  || { echo "the table's row is missing or wrong"; exit 1; }
test -s "$work/wr90-1.svg" || { echo "no figure"; exit 1; }
# The installed library from a program outside the tree, once through
# find_package and once through pkg-config; a sanitizer build's library needs
# its runtime in the program too.
libdir=$(dirname "$(find "$root/usr" -name libmorvane.so -print -quit)")
flags=""
grep -q '^MORVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && flags="-fsanitize=address,undefined"
consumer="$root/consumer"
mkdir "$consumer"
cat > "$consumer/wr90.cpp" <<'CPP'
#include <morvane/waveguide.h>
#include <cstdio>
int main() {
    const auto at = morvane::at_frequency({0.9f, 0.4f}, 10.0f);
    const float loss = morvane::conductor_loss({0.9f, 0.4f}, 10.0f, {morvane::resistivity_of("copper"), 1.0f});
    std::printf("%.2f %.2f %.2f %.4f\n", at.zpi, at.zvi, at.zpv, loss);
}
CPP
cat > "$consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(consumer LANGUAGES CXX)
find_package(morvane 1.0 REQUIRED)
add_executable(wr90 wr90.cpp)
target_link_libraries(wr90 PRIVATE morvane::morvane)
CMAKE
cmake -S "$consumer" -B "$consumer/build" -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$consumer/build" >/dev/null
test "$("$consumer/build/wr90")" = "273.59 348.35 443.53 0.0332" || { echo "find_package build gave other values"; exit 1; }
export PKG_CONFIG_PATH="$libdir/pkgconfig"
g++ -std=c++20 $flags "$consumer/wr90.cpp" $(pkg-config --cflags --libs morvane) -Wl,-rpath,"$libdir" -o "$consumer/wr90-pc"
test "$("$consumer/wr90-pc")" = "273.59 348.35 443.53 0.0332" || { echo "pkg-config build gave other values"; exit 1; }

# The installed Python module, by Debian's interpreter.
preload=""
[ -n "$flags" ] && preload="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libstdc++.so)"
module_dir=$(dirname "$(find "$root/usr" -name 'morvane.cpython-*.so' -print -quit)")
printed=$(cd "$root" && PYTHONPATH="$module_dir" LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 /usr/bin/python3 -c \
  'import morvane; print("%.2f" % morvane.at_frequency(0.9, 0.4, 10)["zpi_ohm"])')
test "$printed" = "273.59" || { echo "the installed Python module gave $printed"; exit 1; }
echo "installed programs, sample defaults, manual pages, library and Python module work"
