#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build tree, unpacks them into a scratch
# root and runs what they hold there: both programs on the WR-90 case, a
# program built against the packaged library, and the packaged Python module.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/debs" >/dev/null)
root="$scratch/root"
for package in morvane libmorvane1 libmorvane-dev python3-morvane; do
  deb=$(ls "$scratch"/debs/${package}_*.deb)
  dpkg-deb -x "$deb" "$root"
  # Every package says what it is and who keeps it, with its licence.
  dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || { echo "$package: no maintainer address"; exit 1; }
  test -n "$(dpkg-deb -f "$deb" Section)" || { echo "$package: no section"; exit 1; }
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  test "$(dpkg-deb -f "$deb" Version)" = "$version" || { echo "$package: not version $version"; exit 1; }
  test -f "$root/usr/share/doc/$package/copyright" || { echo "$package: no copyright file"; exit 1; }
  test -f "$root/usr/share/doc/$package/changelog.gz" || { echo "$package: no changelog"; exit 1; }
done
gzip -t "$root"/usr/share/man/man1/morvane.1.gz "$root"/usr/share/man/man1/morvane-plot.1.gz

flags=""
preload=""
if grep -q '^MORVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  flags="-fsanitize=address,undefined"
  preload="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libstdc++.so)"
  export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
fi

work="$scratch/work"
mkdir "$work"
cp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$work/"
printf '1\n1\n0.9\n0.4\n2\n5\n0.5\n10\n10\n\n1\nwr90.txt\n3\n' > "$work/answers.txt"
(cd "$work" && "$root/usr/bin/morvane" < answers.txt > screen.txt) || { echo "packaged morvane failed"; exit 1; }
row=$'         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66\r'
grep -qxF "$row" "$work/wr90.txt" || { echo "packaged morvane: the data row is missing or wrong"; exit 1; }
(cd "$work" && "$root/usr/bin/morvane-plot" --csv wr90.txt) || { echo "packaged morvane-plot failed"; exit 1; }
grep -qxF $'10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66\r' "$work/wr90-1.csv" \
  || { echo "packaged morvane-plot: the table's row is missing or wrong"; exit 1; }

libdir=$(dirname "$(find "$root/usr/lib" -name libmorvane.so -print -quit)")
cat > "$work/wr90.cpp" <<'CPP'
#include <morvane/waveguide.h>
#include <cstdio>
int main() { std::printf("%.2f\n", morvane::at_frequency({0.9f, 0.4f}, 10.0f).zpv); }
CPP
g++ -std=c++20 $flags "$work/wr90.cpp" -I"$root/usr/include" -L"$libdir" -lmorvane -Wl,-rpath,"$libdir" -o "$work/wr90"
test "$("$work/wr90")" = "443.53" || { echo "program on the packaged library gave other values"; exit 1; }

module_dir=$(dirname "$(find "$root/usr/lib" -name 'morvane.cpython-*.so' -print -quit)")
printed=$(cd "$work" && PYTHONPATH="$module_dir" LD_PRELOAD="$preload" \
  ASAN_OPTIONS=detect_leaks=0 /usr/bin/python3 -c 'import morvane; print("%.2f" % morvane.cutoff(0.9, 0.4)["zpv_inf_ohm"])')
test "$printed" = "334.87" || { echo "the packaged Python module gave $printed"; exit 1; }
echo "the four packages install and work"
