#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# morvane-report writing a million-row WR-284 impedance report to a file,
# against morvane storing the same report (the screen to a file too), in
# turn; the ratio pair by pair, medians of seven pairs (target: at most 1.1).
# Usage: report_command.sh MORVANE MORVANE_REPORT
set -euo pipefail
morvane=$(realpath "$1")
report=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/sweep_common.sh"

sweep_answers 0.000001
: > runs.txt
for _ in 1 2 3 4 5 6 7; do
  t0=$(now); "$morvane" < answers.txt > screen.txt; t1=$(now)
  "$report" impedance --width 2.84 --height 1.34 --central 1 --from 2.6 --to 3.6 --step 0.000001 \
    --stored-name bench.txt -o command.txt; t2=$(now)
  echo "$t0 $t1 $t2" >> runs.txt
done
# The two files are the same report, the header's date and time aside.
cmp -s <(sed 's/Date:.*Hours//' bench.txt) <(sed 's/Date:.*Hours//' command.txt) \
  || { echo "morvane-report wrote another report than morvane stored"; exit 1; }
morvane_time=$(awk '{print $2-$1}' runs.txt | median)
report_time=$(awk '{print $3-$2}' runs.txt | median)
ratio=$(awk '{print ($3-$2)/($2-$1)}' runs.txt | median)
echo "million-row report: morvane-report -o $report_time s, morvane with storage on $morvane_time s, ratio $ratio"
