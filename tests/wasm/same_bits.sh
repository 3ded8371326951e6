#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The library's trace natively and in WebAssembly under Node: equal byte for
# byte, over at least 100,000 calls.
# Usage: same_bits.sh NATIVE_TRACE NODE TRACE_JS
set -euo pipefail
native=$1 node=$2 wasm=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" > "$work/native.txt"
# Node 20's fetch cannot load a file path, which the loader would try first.
"$node" --no-experimental-fetch "$wasm" > "$work/wasm.txt"

calls=$(tail -n 1 "$work/native.txt" | sed -n 's/^calls //p')
if [ -z "$calls" ] || [ "$calls" -lt 100000 ]; then
  echo "the native trace made ${calls:-no} calls, fewer than 100000" >&2
  exit 1
fi
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "WebAssembly differs from the native library; first differences (< native, > WebAssembly):" >&2
  diff "$work/native.txt" "$work/wasm.txt" | head -n 8 | cut -c 1-400 >&2
  exit 1
fi
echo "$calls calls: every float the same natively and in WebAssembly"
