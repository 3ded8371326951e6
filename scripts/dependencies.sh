#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a make target needs and that are missing:
# apt-get when run as root, otherwise the exact command to run, and a stop.
# Usage: dependencies.sh build|test|bench|package
set -euo pipefail

build=(g++ cmake make pkg-config libcli11-dev libedit-dev libplplot-dev plplot-driver-cairo pybind11-dev python3-dev python3-numpy)
case "${1:-build}" in
  build)   wanted=("${build[@]}") ;;
  test)    wanted=("${build[@]}" libgtest-dev libmpfr-dev emscripten clang-format libxml2-utils man-db python3-pytest dpkg-dev file) ;;
  bench)   wanted=("${build[@]}" libbenchmark-dev libmpfr-dev) ;;
  package) wanted=("${build[@]}" dpkg-dev file lintian) ;;
  *) echo "usage: $0 build|test|bench|package" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "These Debian packages are missing: ${missing[*]}"
  echo "Install them with:"
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}"
  exit 1
fi
