#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# morvane-plot on the stored 1,000,001-row impedance analysis of a WR-284
# guide (2.6 to 3.6 GHz in steps of 1e-6 GHz), side by side with morvane
# writing that report (storage on, screen to a file): medians of paired runs,
# and the peak memory of morvane-plot at a tenth of the rows and at all of them.
# Usage: plot_large_report.sh MORVANE MORVANE_PLOT
set -euo pipefail
morvane=$(realpath "$1")
plot=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/sweep_common.sh"

for step in 0.00001 0.000001; do
  sweep_answers "$step"
  : > runs.txt
  for _ in 1 2 3 4 5 6 7; do
    t0=$(now); "$morvane" < answers.txt > screen.txt; t1=$(now)
    /usr/bin/time -f '%M' -o rss.txt "$plot" --csv bench.txt; t2=$(now)
    echo "$t0 $t1 $t2" >> runs.txt
  done
  rows=$(($(wc -l < bench-1.csv) - 2))
  write=$(awk '{print $2-$1}' runs.txt | median)
  draw=$(awk '{print $3-$2}' runs.txt | median)
  ratio=$(awk '{print ($3-$2)/($2-$1)}' runs.txt | median)
  awk -v rows="$rows" -v write="$write" -v draw="$draw" -v ratio="$ratio" -v rss="$(cat rss.txt)" \
      -v svg="$(stat -c %s bench-1.svg)" 'BEGIN {
    printf "%8d rows: morvane writes %.3f s, morvane-plot --csv %.3f s, ratio %.2f, SVG %d bytes, peak RSS %d KiB\n",
           rows, write, draw, ratio, svg, rss }'
done
