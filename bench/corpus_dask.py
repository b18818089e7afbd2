# SPDX-License-Identifier: MIT
"""The Dask recipe timed: a corpus of files normalised with text_words in this one
process (dervolis.dask.normalise_files without a client) and on a local cluster
of two worker processes of one thread each, as tests/python/test_dask.py starts
it; the fewest wall-clock seconds of three runs each, the cluster's start not
counted. Run by scripts/corpus-bench: python3 bench/corpus_dask.py WORK MEGABYTES"""

import pathlib
import sys
import time

import dervolis
import dervolis.dask
import distributed

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import corpus_text  # noqa: E402


def fewest(run):
    best = None
    for _ in range(3):
        start = time.perf_counter()
        run()
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


def main():
    # Workers are started by spawning, which imports this file again: only the
    # main process may make the corpus and time it.
    if not hasattr(dervolis, "text_words"):
        sys.exit("dervolis has no text_words: the Dask row is not measured")

    work = pathlib.Path(sys.argv[1])
    size = int(float(sys.argv[2]) * 1_000_000)
    FILES = 16
    folder = work / "dask-corpus"
    folder.mkdir()
    lines = list(corpus_text.paragraphs(size))
    per_file = -(-len(lines) // FILES)
    paths = []
    for index in range(FILES):
        path = folder / f"part-{index:02d}.txt"
        path.write_text("".join(line + "\n" for line in lines[index * per_file:(index + 1) * per_file]),
                        encoding="utf-8")
        paths.append(path)

    alone = fewest(lambda: dervolis.dask.normalise_files(None, paths, work / "dask-one", dervolis.text_words))
    with distributed.LocalCluster(n_workers=2, processes=True, threads_per_worker=1,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        on_cluster = fewest(lambda: dervolis.dask.normalise_files(client, paths, work / "dask-two",
                                                                  dervolis.text_words))
    for path in paths:
        if (work / "dask-one" / path.name).read_bytes() != (work / "dask-two" / path.name).read_bytes():
            sys.exit(f"error: the cluster wrote other bytes for {path.name}")
    megabytes = sum(path.stat().st_size for path in paths) / 1e6
    print()
    print(f"The Dask recipe, {megabytes:.0f} MB of running text in {FILES} files, text_words, wall clock,"
          " fewest of 3")
    print(f"{'':40s} {'1 process':>10s} {'2 workers':>10s} {'speed-up':>9s}")
    print(f"{'dervolis.dask.normalise_files':40s} {alone:8.2f} s {on_cluster:8.2f} s {alone / on_cluster:8.2f}x")


if __name__ == "__main__":
    main()
