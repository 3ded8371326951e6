#!/usr/bin/env bash
# morvane-plot on the stored 1,000,001-row impedance analysis of a WR-284
# guide (2.6 to 3.6 GHz in steps of 1e-6 GHz), side by side with morvane
# writing that report (storage on, screen to a file): medians of paired runs,
# and the peak memory of morvane-plot at a tenth of the rows and at all of them.
# Usage: plot_large_report.sh MORVANE MORVANE_PLOT
set -euo pipefail
morvane=$(realpath "$1")
plot=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'WR-284 benchmark\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n' > MorvaneDEMO.DEF

now() { date +%s.%N; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for step in 0.00001 0.000001; do
  printf '1\n1\n2.84\n1.34\n\n\n\n2.6\n3.6\n%s\n1\nbench.txt\n3\n' "$step" > answers.txt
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
