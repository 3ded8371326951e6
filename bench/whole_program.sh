#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole program on a long impedance analysis of a WR-284 guide, storage
# on and the screen redirected to a file, against copying its two output
# files with cat (the I/O floor). Usage: whole_program.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/sweep_common.sh"

run_sweep() {  # $1: step in GHz
  sweep_answers "$1"
  /usr/bin/time -f '%M' -o rss.txt "$program" < answers.txt > screen.txt
}

# Runs alternate with the copies, and the ratio is taken pair by pair, so a
# drift in the machine's speed moves both sides; the medians are reported.
for step in 0.00001 0.000001; do
  : > runs.txt
  for _ in 1 2 3 4 5 6 7; do
    t0=$(now); run_sweep "$step"; t1=$(now)
    cat bench.txt > copy1.txt; cat screen.txt > copy2.txt; t2=$(now)
    echo "$t0 $t1 $t2" >> runs.txt
  done
  run=$(awk '{print $2-$1}' runs.txt | median)
  floor=$(awk '{print $3-$2}' runs.txt | median)
  ratio=$(awk '{print ($2-$1)/($3-$2)}' runs.txt | median)
  rows=$(grep -c '^         [ 0-9][0-9]\.[0-9]\{4\} ' bench.txt || true)
  awk -v rows="$rows" -v run="$run" -v floor="$floor" -v ratio="$ratio" -v rss="$(cat rss.txt)" 'BEGIN {
    printf "%8d rows: %.3f s (%.2f M rows/s), cat floor %.3f s, ratio %.2f, peak RSS %d KiB\n",
           rows, run, rows / run / 1e6, floor, ratio, rss }'
done
