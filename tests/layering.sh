#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The folders depend one way: each source includes only headers of its own
# folder and of the folders it may use, as docs/developing.md draws them.
# An include that runs against the order fails here, naming its line.
# Usage: layering.sh SOURCE_DIR
set -euo pipefail
cd "$1"
declare -A may_use=(
  [include]="morvane"
  [core]="core morvane"
  [format]="format core"
  [io]="io format core"
  [report]="report format core morvane"
  [dialog]="dialog report io format core morvane"
  [morvane-plot]="morvane-plot report io format core morvane"
  [morvane-report]="morvane-report io morvane"
  [python]="python morvane"
  [web]="morvane"
  [man]="morvane"
)
status=0
for folder in "${!may_use[@]}"; do
  while IFS=: read -r file line text; do
    used=$(sed -E 's/.*#include "([^"/]+)\/.*/\1/' <<<"$text")
    [[ "$text" =~ \#include\ \"[^\"/]+\" ]] && continue  # a header made by the build, beside the source
    if [[ " ${may_use[$folder]} " != *" $used "* ]]; then
      echo "$file:$line: $folder/ may not use $used/ (it uses ${may_use[$folder]// /, }): $text"
      status=1
    fi
  done < <(grep -rnE '^#include "' "$folder" --include='*.cpp' --include='*.h' || true)
done
[[ $status -eq 0 ]] && echo "every include of ${!may_use[*]} follows the order"
exit $status
