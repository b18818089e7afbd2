# SPDX-License-Identifier: MIT
"""The Python module's conversions in two threads against one, on the same calls:
the conversions run without the GIL, so two threads should take about half the
wall time of one on a machine with two free cores. Numbers first, then the text
functions on paragraphs of running text (bench/corpus_text.py). Run by
scripts/bench with the build's package on PYTHONPATH."""

import hashlib
import pathlib
import statistics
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


def wall_time(threads, work=convert, calls=CALLS, runs=5, busy=None):
    """The fewest seconds of `runs` runs of `calls` calls, split over `threads` threads; the
    share of each thread's wall time it spent on a core is appended to `busy`."""
    best = None
    for _ in range(runs):
        shares = []

        def timed(count):
            cpu, wall = time.thread_time(), time.perf_counter()
            work(count)
            shares.append((time.thread_time() - cpu) / (time.perf_counter() - wall))

        workers = [threading.Thread(target=timed, args=(calls // threads,)) for _ in range(threads)]
        start = time.perf_counter()
        for worker in workers:
            worker.start()
        for worker in workers:
            worker.join()
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
        if busy is not None:
            busy.extend(shares)
    return best


def paired(work, calls, pairs=9):
    """One thread against two on the same calls, in turns, so that a change of the machine's
    speed touches both sides: the fewest seconds of each side over `pairs` turns, and the
    median share of its time that a thread of the two spent on a core (below 1 where it
    waited, for the GIL or for a core)."""
    one = two = None
    busy = []
    for _ in range(pairs):
        took = wall_time(1, work, calls, runs=1)
        one = took if one is None else min(one, took)
        took = wall_time(2, work, calls, runs=1, busy=busy)
        two = took if two is None else min(two, took)
    return one, two, statistics.median(busy)


def row(name, one, two, busy=None):
    share = "" if busy is None else f" {busy:8.0%}"
    print(f"{name:48s} {one:8.3f} s {two:8.3f} s {one / two:8.2f}x{share}")


print()
print(f"The Python module in one thread and in two, wall time, the fewest of 9 turns of each")
print(f"{'':48s} {'1 thread':>10s} {'2 threads':>10s} {'speed-up':>9s} {'on a core':>9s}")
row(f"dervolis.words + dervolis.digits, {CALLS} calls", *paired(convert, CALLS))

# Paragraphs of running text, a few hundred bytes to a kilobyte each, as str and as bytes.
PARAGRAPHS = list(corpus_text.paragraphs(2_000_000))
SAID = [dervolis.text_words(p) for p in PARAGRAPHS]
for name, texts in (("text_words", PARAGRAPHS), ("text_digits", SAID)):
    function = getattr(dervolis, name)
    for kind, given in (("str", texts), ("bytes", [t.encode() for t in texts])):

        def paragraphs(count, function=function, given=given):
            for i in range(count):
                function(given[i % len(given)])

        # Each turn converts every paragraph three times over.
        row(f"dervolis.{name}, {len(given)} paragraphs ({kind})",
            *paired(paragraphs, 3 * len(given)))

# Two references for the rows above, taken in the same run: the same paragraphs 64 to a call,
# where Python's share of a call is nil, and hashlib, which lets go of the GIL for blocks of
# 2 KB and more. Where these gain no more than the paragraphs one to a call, the limit is how
# much two threads get from the machine, not the module.
JOINED = ["\n".join(PARAGRAPHS[i:i + 64]) for i in range(0, len(PARAGRAPHS), 64)]


def joined(count):
    for i in range(count):
        dervolis.text_words(JOINED[i % len(JOINED)])


BLOCK = bytes(range(256)) * 64


def hashed(count):
    for _ in range(count):
        hashlib.sha256(BLOCK).digest()


row("dervolis.text_words, 64 paragraphs a call (str)", *paired(joined, 3 * len(JOINED)))
row("hashlib.sha256, 16 KB a call", *paired(hashed, 8000))
