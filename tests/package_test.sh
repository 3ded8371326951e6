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
gzip -t "$root"/usr/share/man/man1/morvane.1.gz "$root"/usr/share/man/man1/morvane-plot.1.gz \
  "$root"/usr/share/man/man1/morvane-report.1.gz

source "$source_dir/tests/installed_tree.sh"
check_installed_tree packaged
echo "the four packages install and work"
