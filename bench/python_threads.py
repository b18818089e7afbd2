# SPDX-License-Identifier: MIT
"""The Python module's conversions in two threads against one, on the same calls:
the conversions run without the GIL, so two threads should take about half the
wall time of one on a machine with two free cores. Run by scripts/bench with
the build's package on PYTHONPATH."""

import threading
import time

import dervolis

CALLS = 4000
NUMBERS = [str(n) * 186 for n in range(1, 10)]  # the longest integers: most time in the library
WORDS = [dervolis.words(n) for n in NUMBERS]


def convert(count):
    for i in range(count):
        dervolis.digits(WORDS[i % len(WORDS)])
        dervolis.words(NUMBERS[i % len(NUMBERS)])


def wall_time(threads):
    """The fewest seconds of five runs of CALLS calls, split over `threads` threads."""
    best = None
    for _ in range(5):
        workers = [threading.Thread(target=convert, args=(CALLS // threads,)) for _ in range(threads)]
        start = time.perf_counter()
        for worker in workers:
            worker.start()
        for worker in workers:
            worker.join()
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


one = wall_time(1)
two = wall_time(2)
print()
print(f"The Python module, {CALLS} calls of words() and of digits(), wall time, fewest of 5 runs")
print(f"{'':40s} {'1 thread':>10s} {'2 threads':>10s} {'speed-up':>9s}")
print(f"{'dervolis.words + dervolis.digits':40s} {one:8.3f} s {two:8.3f} s {one / two:8.2f}x")
