#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every C++ source of the repository is laid out as .clang-format says, and
# every source (C++, Python, shell, CMake) names its licence in its first lines.
# Usage: format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is missing (Debian: apt-get install clang-format)"; exit 1; }
folders=(include core format io report dialog morvane-plot morvane-report python web man tests bench examples)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
  mapfile -t all < <(git ls-files '*.cpp' '*.h' '*.py' '*.sh' 'CMakeLists.txt' '*/CMakeLists.txt' Makefile)
else
  mapfile -t sources < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h')
  mapfile -t all < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' \
                       -o -name CMakeLists.txt; echo CMakeLists.txt; echo Makefile)
fi
clang-format --dry-run --Werror "${sources[@]}"
unlicensed=0
for file in "${all[@]}"; do
  head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT' || { echo "$file: no SPDX-License-Identifier line"; unlicensed=1; }
done
[ "$unlicensed" -eq 0 ] || exit 1
echo "${#sources[@]} sources laid out as .clang-format says; ${#all[@]} sources name their licence"
