#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix, checks what is installed, and
# runs the installed programs, library and Python module (installed_tree.sh).
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for f in bin/morvane bin/morvane-plot bin/morvane-report share/morvane/MorvaneDEMO.DEF \
         share/man/man1/morvane.1.gz share/man/man1/morvane-plot.1.gz share/man/man1/morvane-report.1.gz; do
  test -f "$root/usr/$f" || { echo "not installed: $f"; exit 1; }
done
cmp "$root/usr/share/morvane/MorvaneDEMO.DEF" "$source_dir/MorvaneDEMO.DEF"
# What belongs to the Debian packages alone stays out of a plain install.
for debian_only in share/doc share/lintian; do
  test ! -e "$root/usr/$debian_only" || { echo "installed, but only the packages should hold it: $debian_only"; exit 1; }
done
if command -v man >/dev/null; then
  for page in morvane.1.gz morvane-plot.1.gz morvane-report.1.gz; do
    man -l "$root/usr/share/man/man1/$page" 2>&1 >/dev/null | { ! grep .; } || { echo "the manual page $page has faults"; exit 1; }
  done
fi

source "$source_dir/tests/installed_tree.sh"
check_installed_tree installed

# Where each prefix's Python looks: the user's own prefix (~/.local) gets the
# user site-packages, which Debian's python3 reads with no PYTHONPATH.
home="$root/home"
mkdir -p "$home"
HOME="$home" cmake --install "$build" --prefix "$home/.local" --component python >/dev/null
preload=""
if grep -q '^MORVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  preload="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libstdc++.so)"
fi
found=$(cd "$root" && env -u PYTHONPATH HOME="$home" LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 \
  /usr/bin/python3 -c 'import morvane; print(morvane.__file__)')
case "$found" in
  "$home/.local/lib/python3."*"/site-packages/morvane."*) ;;
  *) echo "Python under HOME=$home imported morvane from '$found', not the user's site-packages"; exit 1 ;;
esac
# /usr/local and a prefix of one's own: dist-packages, as Debian's python3 reads under /usr/local.
cmake --install "$build" --prefix "$root/local" --component python >/dev/null
ls "$root"/local/lib/python3.*/dist-packages/morvane.* >/dev/null
echo "installed programs, sample defaults, manual pages, library and Python module work"
