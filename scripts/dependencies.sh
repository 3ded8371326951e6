#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a make target needs and that are missing:
# apt-get when run as root, otherwise the exact command to run, and a stop.
# The page's own packages (uPlot, playwright-core) come from npm, exactly as
# web/package-lock.json pins them (npm ci, no install scripts: nothing
# downloads a browser or a toolchain; the tests drive Debian's Chromium).
# Usage: dependencies.sh build|test|bench|package|web|fuzz|tidy
set -euo pipefail

build=(g++ cmake make pkg-config libcli11-dev libedit-dev libplplot-dev plplot-driver-cairo pybind11-dev python3-dev python3-numpy
       libboost-dev libeigen3-dev libspectra-dev)
fuzz=(clang-16 libclang-rt-16-dev)  # libFuzzer and the sanitizers' runtimes
case "${1:-build}" in
  build)   wanted=("${build[@]}") ;;
  test)    wanted=("${build[@]}" libgtest-dev libmpfr-dev emscripten terser nodejs chromium clang-format libxml2-utils man-db python3-pytest python3-scikit-rf dpkg-dev file "${fuzz[@]}") ;;
  bench)   wanted=("${build[@]}" libbenchmark-dev libmpfr-dev emscripten terser nodejs chromium) ;;
  package) wanted=("${build[@]}" dpkg-dev file lintian) ;;
  web)     wanted=("${build[@]}" emscripten terser nodejs) ;;
  fuzz)    wanted=("${build[@]}" "${fuzz[@]}") ;;
  tidy)    wanted=("${build[@]}" clang-tidy-16) ;;
  *) echo "usage: $0 build|test|bench|package|web|fuzz|tidy" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
install_missing() {
  [ ${#missing[@]} -eq 0 ] && return 0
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
}
install_missing

# npm comes with some builds of Node.js and as a Debian package of its own.
case "${1:-build}" in
  test|web|bench) if ! command -v npm >/dev/null; then missing=(npm); install_missing; fi ;;
esac

# The page's npm packages, when its lockfile is newer than what is installed.
case "${1:-build}" in
  test|web|bench)
    web=$(dirname "$(realpath "$0")")/../web
    if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
      echo "Installing the page's npm packages (npm ci)"
      (cd "$web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi ;;
esac
