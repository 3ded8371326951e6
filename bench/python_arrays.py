#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Python module's array form over 1,000,001 frequencies, against a Python
loop over the scalar form and against the same loop in C++ (the benchmark
library_at_frequency_loop of morvane_bench).
Usage: python_arrays.py MODULE_DIR MORVANE_BENCH"""
import json
import subprocess
import sys
import time

sys.path.insert(0, sys.argv[1])
import numpy as np  # noqa: E402

import morvane  # noqa: E402

frequencies = (8.2 + 4.2 * np.arange(1_000_001, dtype=np.float64) / 1e6).astype(np.float32)


def best_of(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


# The first call of the process on its own (its memory new to the process),
# then the best of five more.
first_time = best_of(1, lambda: morvane.at_frequency(0.9, 0.4, frequencies))
array_time = best_of(5, lambda: morvane.at_frequency(0.9, 0.4, frequencies))
# The loops run over the first 100,001 frequencies, once as Python floats and
# once as the array's own numpy values, and are scaled to the whole sweep.
part = frequencies[:100_001]
floats = part.tolist()
loop_time = best_of(1, lambda: [morvane.at_frequency(0.9, 0.4, f)["zpv_ohm"] for f in floats]) * 10
numpy_loop_time = best_of(1, lambda: [morvane.at_frequency(0.9, 0.4, f)["zpv_ohm"] for f in part]) * 10
report = subprocess.run([sys.argv[2], "--benchmark_filter=library_at_frequency_loop", "--benchmark_format=json",
                         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                        capture_output=True, text=True, check=True).stdout
cpp_time = next(b["real_time"] for b in json.loads(report)["benchmarks"] if b["name"].endswith("_median")) / 1e3

print(f"1,000,001 frequencies: array form {array_time:.3f} s (first call {first_time:.3f} s), "
      f"Python loop {loop_time:.2f} s over floats, "
      f"{numpy_loop_time:.2f} s over numpy values, C++ loop {cpp_time:.3f} s")
print(f"  array form {loop_time / array_time:.0f} and {numpy_loop_time / array_time:.0f} times faster than the "
      f"Python loops ({loop_time / first_time:.0f} on the first call; target at least 50), "
      f"{array_time / cpp_time:.2f} times the C++ loop ({first_time / cpp_time:.2f} on the first call; target at most 2)")
