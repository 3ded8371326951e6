#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The arctangent and sine were compared with MPFR for every float of their
# domains (docs/reliability.md). That result holds for their code as it was
# then: the checksum of each source's code (comments, blank lines and the
# paths of its includes left out) is recorded in core/exhaustive_check.sha256, and a change of the
# code fails here until the exhaustive comparison is run again and the new
# checksum recorded.
# Usage: proven_sources.sh SOURCE_DIR
set -euo pipefail
cd "$1"
code_checksum() {
  sed -e 's://.*$::' -e 's/[[:space:]]*$//' -e '/^#include /d' "$1" | grep -v '^$' | sha256sum | cut -d' ' -f1
}
status=0
while read -r recorded file; do
  [[ -z "$recorded" || "$recorded" == \#* ]] && continue
  now=$(code_checksum "$file")
  if [[ "$now" != "$recorded" ]]; then
    echo "$file: its code changed since the exhaustive comparison with MPFR (recorded $recorded, now $now)."
    echo "  Run build/bench/bench/exhaustive_functions (make bench builds it), then record the new"
    echo "  checksum in core/exhaustive_check.sha256 and the run in docs/reliability.md."
    status=1
  fi
done < core/exhaustive_check.sha256
exit $status
