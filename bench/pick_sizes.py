#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A pick over the whole size table for each size's recommended band, at the
sweep's default step (a hundredth of the band): morvane-report pick as a
whole process (target: each within 50 ms), and morvane.pick in the process.
Medians of five runs per band; the slowest band's and the median band's.
Usage: pick_sizes.py MODULE_DIR MORVANE_REPORT"""
import statistics
import subprocess
import sys
import time

sys.path.insert(0, sys.argv[1])
import morvane  # noqa: E402

report = sys.argv[2]


def median_time(runs, work):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


command, library = [], []
for size in morvane.standard_sizes():
    low, high = f"{size['band_low']:g}", f"{size['band_high']:g}"
    arguments = [report, "pick", "--from", low, "--to", high]
    command.append((median_time(5, lambda: subprocess.run(arguments, check=True, stdout=subprocess.DEVNULL)),
                    size["eia"]))
    library.append((median_time(5, lambda: morvane.pick(float(low), float(high))), size["eia"]))
for name, times, target in [("morvane-report pick", command, " (target 50 ms)"), ("morvane.pick", library, "")]:
    slowest = max(times)
    print(f"{name} over {len(times)} bands: slowest {slowest[0] * 1e3:.3f} ms ({slowest[1]}), "
          f"median {statistics.median(t for t, _ in times) * 1e3:.3f} ms{target}")
