# SPDX-License-Identifier: MIT
# Sourced by the whole-process benchmarks: a scratch folder (removed at exit)
# holding the WR-284 defaults file, the answers of an impedance analysis from
# 2.6 to 3.6 GHz stored in bench.txt, and timing helpers.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'WR-284 benchmark\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n' > MorvaneDEMO.DEF

# answers.txt for a sweep in steps of $1 GHz, storage on into bench.txt.
sweep_answers() { printf '1\n1\n2.84\n1.34\n\n\n\n2.6\n3.6\n%s\n1\nbench.txt\n3\n' "$1" > answers.txt; }
now() { date +%s.%N; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
