#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# morvane-report's own reports against the million-row impedance report of
# WR-284 from 2.6 to 3.6 GHz, each run in turn with its reference, medians
# of the ratios of seven pairs: the million-frequency section table (target
# at most 1.2), its Touchstone file against its CSV (at most 1.5), and the
# impedance report of the guide filled with er 2.1, tan d 2e-4 against the
# air guide's (at most 1.05), a million rows from 2.1 to 2.8 GHz, which lies
# in both guides' single-mode bands.
# Usage: library_reports.sh MORVANE_REPORT
set -euo pipefail
report=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/sweep_common.sh"

guide=(--width 2.84 --height 1.34 --conductor copper)
air=(impedance "${guide[@]}" --central 1 --from 2.6 --to 3.6 --step 0.000001)
both_bands=(impedance "${guide[@]}" --central 1 --from 2.1 --to 2.8 --step 0.0000007)
filled=("${both_bands[@]}" --permittivity 2.1 --loss-tangent 2e-4)
section=(section "${guide[@]}" --length 100 --from 2.6 --to 3.6 --step 0.000001)

# The ratio of the second command's time to the first's, medians of seven pairs.
paired() {
  local -n first=$1 second=$2
  : > runs.txt
  for _ in 1 2 3 4 5 6 7; do
    t0=$(now); "$report" "${first[@]}" -o one.out; t1=$(now); "$report" "${second[@]}" -o two.out; t2=$(now)
    echo "$t0 $t1 $t2" >> runs.txt
  done
  echo "$(awk '{print $2-$1}' runs.txt | median) s, $(awk '{print $3-$2}' runs.txt | median) s," \
       "ratio $(awk '{print ($3-$2)/($2-$1)}' runs.txt | median)"
}
csv=("${section[@]}" --csv)
touchstone=("${section[@]}" --touchstone)
echo "million-row section table against the impedance report: $(paired air section)"
echo "million-frequency Touchstone file against its CSV: $(paired csv touchstone)"
echo "filled guide's impedance report against the air guide's: $(paired both_bands filled)"
