#!/usr/bin/env bash
# The whole program on a long impedance analysis of a WR-284 guide, storage
# on and the screen redirected to a file, against copying its two output
# files with cat (the I/O floor). Usage: whole_program.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'WR-284 benchmark\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n' > MorvaneDEMO.DEF

now() { date +%s.%N; }
run_sweep() {  # $1: step in GHz
  printf '1\n1\n2.84\n1.34\n\n\n\n2.6\n3.6\n%s\n1\nbench.txt\n3\n' "$1" > answers.txt
  /usr/bin/time -f '%M' -o rss.txt "$program" < answers.txt > screen.txt
}

for step in 0.00001 0.000001; do
  best_run=999 best_cat=999
  for _ in 1 2 3; do
    t0=$(now); run_sweep "$step"; t1=$(now)
    cat bench.txt > copy1.txt; cat screen.txt > copy2.txt; t2=$(now)
    best_run=$(echo "$best_run $t0 $t1" | awk '{d=$3-$2; print (d<$1)?d:$1}')
    best_cat=$(echo "$best_cat $t1 $t2" | awk '{d=$3-$2; print (d<$1)?d:$1}')
  done
  rows=$(grep -c '^         [ 0-9][0-9]\.[0-9]\{4\} ' bench.txt || true)
  awk -v rows="$rows" -v run="$best_run" -v floor="$best_cat" -v rss="$(cat rss.txt)" 'BEGIN {
    printf "%8d rows: %.3f s (%.2f M rows/s), cat floor %.3f s, ratio %.2f, peak RSS %d KiB\n",
           rows, run, rows / run / 1e6, floor, run / floor, rss }'
done
