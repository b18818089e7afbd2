# SPDX-License-Identifier: MIT
"""The Python module's conversions in two threads against one, on the same calls:
the conversions run without the GIL, so two threads should take about half the
wall time of one on a machine with two free cores. Numbers first, then the text
functions on paragraphs of running text (bench/corpus_text.py). Run by
scripts/bench with the build's package on PYTHONPATH."""

import pathlib
import sys
import threading
import time

import dervolis

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import corpus_text  # noqa: E402

CALLS = 4000
NUMBERS = [str(n) * 186 for n in range(1, 10)]  # the longest integers: most time in the library
WORDS = [dervolis.words(n) for n in NUMBERS]


def convert(count):
    for i in range(count):
        dervolis.digits(WORDS[i % len(WORDS)])
        dervolis.words(NUMBERS[i % len(NUMBERS)])


def wall_time(threads, work=convert, calls=CALLS):
    """The fewest seconds of five runs of `calls` calls, split over `threads` threads."""
    best = None
    for _ in range(5):
        workers = [threading.Thread(target=work, args=(calls // threads,)) for _ in range(threads)]
        start = time.perf_counter()
        for worker in workers:
            worker.start()
        for worker in workers:
            worker.join()
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


def row(name, one, two):
    print(f"{name:40s} {one:8.3f} s {two:8.3f} s {one / two:8.2f}x")


one = wall_time(1)
two = wall_time(2)
print()
print(f"The Python module, {CALLS} calls of words() and of digits(), wall time, fewest of 5 runs")
print(f"{'':40s} {'1 thread':>10s} {'2 threads':>10s} {'speed-up':>9s}")
row("dervolis.words + dervolis.digits", one, two)

# Paragraphs of running text, a few hundred bytes to a kilobyte each.
PARAGRAPHS = list(corpus_text.paragraphs(2_000_000))
for name in ("text_words", "text_digits"):
    function = getattr(dervolis, name, None)
    if function is None:
        print(f"dervolis.{name}: not in this build")
        continue
    texts = PARAGRAPHS if name == "text_words" else [dervolis.text_words(p) for p in PARAGRAPHS]

    def paragraphs(count, function=function, texts=texts):
        for i in range(count):
            function(texts[i % len(texts)])

    calls = len(texts)
    row(f"dervolis.{name}, {calls} paragraphs", wall_time(1, paragraphs, calls),
        wall_time(2, paragraphs, calls))
