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

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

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
