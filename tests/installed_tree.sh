# SPDX-License-Identifier: MIT
# Sourced by the install and package tests: what an installed tree under
# $root/usr must do, whichever way it was installed. Needs root, build (the
# build tree) and source_dir; a sanitizer build's programs, library and module
# need its runtime, which is arranged here.

# check_installed_tree WHAT: both programs on the WR-90 case, a program built
# against the library with find_package and with pkg-config, and the Python
# module under Debian's interpreter. WHAT names the tree in messages.
check_installed_tree() {
  local what=$1 flags="" preload=""
  if grep -q '^MORVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    flags="-fsanitize=address,undefined"
    preload="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libstdc++.so)"
    export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
  fi

  # The small WR-90 case: one row at 10 GHz in copper with a 1 micro-inch finish.
  local work="$root/work" status=0
  mkdir "$work"
  cp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$work/"
  printf '1\n1\n0.9\n0.4\n2\n5\n0.5\n10\n10\n\n1\nwr90.txt\n3\n' > "$work/answers.txt"
  (cd "$work" && "$root/usr/bin/morvane" < answers.txt > screen.txt) || status=$?
  test "$status" -eq 0 || { echo "$what morvane ended with status $status"; exit 1; }
  local row=$'         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66\r'
  grep -qxF "$row" "$work/screen.txt" || { echo "$what morvane: the data row is missing or wrong"; exit 1; }
  grep -qxF "$row" "$work/wr90.txt" || { echo "$what morvane: the stored data row is missing or wrong"; exit 1; }

  # Started where there is no defaults file: the error stop, then where the sample is.
  local empty="$root/empty" expected_err
  mkdir "$empty"
  status=0
  (cd "$empty" && "$root/usr/bin/morvane" < /dev/null > /dev/null 2> err.txt) || status=$?
  expected_err=$'Error stop at dialog/read_defaults_file.cpp:62, unit 2\r\nMorvane run-time error: File \'MorvaneDEMO.DEF\' does not exist\r\n'
  expected_err+="morvane: a sample defaults file is installed as $root/usr/share/morvane/MorvaneDEMO.DEF; copy it here to begin"$'\r'
  test "$status" -eq 2 && test "$(cat "$empty/err.txt")" = "$expected_err" \
    || { echo "$what morvane without a defaults file: status $status, said:"; cat "$empty/err.txt"; exit 1; }

  # morvane-plot on the stored report: its table and its figure.
  (cd "$work" && "$root/usr/bin/morvane-plot" --csv wr90.txt) || { echo "$what morvane-plot failed"; exit 1; }
  grep -qxF $'10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66\r' "$work/wr90-1.csv" \
    || { echo "$what morvane-plot: the table's row is missing or wrong"; exit 1; }
  test -s "$work/wr90-1.svg" || { echo "$what morvane-plot: no figure"; exit 1; }

  # morvane-report: the same row from named inputs.
  "$root/usr/bin/morvane-report" impedance --size WR-90 --conductor copper --central 0.5 --from 10 --to 10 \
    --step 1 > "$work/report.txt" || { echo "$what morvane-report failed"; exit 1; }
  grep -qxF "$row" "$work/report.txt" || { echo "$what morvane-report: the data row is missing or wrong"; exit 1; }

  # The library from a program outside the tree.
  local libdir consumer="$root/consumer" expected="273.59 348.35 443.53 0.0332"
  libdir=$(dirname "$(find "$root/usr" -name libmorvane.so -print -quit)")
  mkdir "$consumer"
  cat > "$consumer/wr90.cpp" <<'CPP'
#include <morvane/reports.h>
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
  test "$("$consumer/build/wr90")" = "$expected" || { echo "$what library through find_package gave other values"; exit 1; }
  g++ -std=c++20 $flags "$consumer/wr90.cpp" $(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs morvane) \
    -Wl,-rpath,"$libdir" -o "$consumer/wr90-pc"
  test "$("$consumer/wr90-pc")" = "$expected" || { echo "$what library through pkg-config gave other values"; exit 1; }

  # The Python module, by Debian's interpreter.
  local module_dir printed
  module_dir=$(dirname "$(find "$root/usr" -name 'morvane.cpython-*.so' -print -quit)")
  printed=$(cd "$work" && PYTHONPATH="$module_dir" LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 /usr/bin/python3 -c \
    'import morvane; print("%.2f %.2f" % (morvane.at_frequency(0.9, 0.4, 10)["zpi_ohm"], morvane.cutoff(0.9, 0.4)["zpv_inf_ohm"]))')
  test "$printed" = "273.59 334.87" || { echo "$what Python module gave $printed"; exit 1; }
}
