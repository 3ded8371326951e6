#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program
# on a short answer file with the installed sample defaults.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for f in bin/morvane bin/morvane-plot share/morvane/MorvaneDEMO.DEF share/man/man1/morvane.1 \
         share/man/man1/morvane-plot.1; do
  test -f "$root/usr/$f" || { echo "not installed: $f"; exit 1; }
done
cmp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$source_dir/MorvaneDEMO.DEF"
if command -v man >/dev/null; then
  for page in morvane.1 morvane-plot.1; do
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
echo "installed programs, sample defaults and manual pages work"
