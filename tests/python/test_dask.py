# SPDX-License-Identifier: MIT
"""dervolis.dask: a generated corpus of several files normalised on a local Dask
cluster of two worker processes comes out byte for byte as dervolis-convert
writes each file, with the same failed lines."""

import os
import pathlib
import random
import re
import subprocess
import sys

import pytest

import dervolis
import dervolis.dask

CONVERTER = os.environ.get("DERVOLIS_CONVERT", "")

# The text function and the converter's command that does the same to a line.
COMMAND = "text-words"

SENTENCES = [
    "Nuo {n} iki {m} metų.",
    "Kainavo {n} eurų, grąžino {m}.",
    "{n} žmonių, {m} automobilių",
    "Be skaičių.",
    "„Citata“ ir {n}",
]


def generated_corpus(folder, files=6, seed=20261218):
    """Files of Lithuanian lines with numbers, blank lines, CRLF ends, a byte-order mark,
    bytes that are not UTF-8, a last line without its LF and an empty file."""
    generator = random.Random(seed)
    folder.mkdir()
    paths = []
    for index in range(files):
        lines = []
        for _ in range(generator.randint(200, 400)):
            kind = generator.random()
            if kind < 0.03:
                lines.append(b"su baitu \xe0 ne UTF-8 " + str(generator.randint(1, 99)).encode())
            elif kind < 0.08:
                lines.append(generator.choice([b"", b"  ", b"\t"]))
            else:
                sentence = generator.choice(SENTENCES).format(
                    n=generator.randint(0, 10 ** generator.randint(1, 9)), m=generator.randint(1, 2026)
                )
                lines.append(sentence.encode("utf-8"))
        ends = [b"\r\n" if index % 2 else b"\n" for _ in lines]
        data = b"".join(line + end for line, end in zip(lines, ends))
        if index == 0:
            data = b"\xef\xbb\xbf" + data
        if index == 1:
            data = data[: -len(ends[-1])]  # the last line without its line end
        if index == files - 1:
            data = b""
        path = folder / f"part-{index:02d}.txt"
        path.write_bytes(data)
        paths.append(path)
    return paths


def converted(path):
    """What dervolis-convert writes for the file, and the numbers of its failed lines."""
    with open(path, "rb") as stream:
        run = subprocess.run([CONVERTER, COMMAND], stdin=stream, capture_output=True, check=False)
    assert run.returncode in (0, 1), run.stderr
    failed = [int(n) for n in re.findall(rb"^dervolis-convert: line (\d+): ", run.stderr, re.M)]
    return run.stdout, failed


def check_corpus(paths, out_dir, failures):
    for path in paths:
        expected, failed = converted(path)
        actual = (out_dir / path.name).read_bytes()
        assert actual == expected, f"{path.name} differs from the converter's output"
        assert [number for number, _ in failures[os.fspath(path)]] == failed


def test_corpus_in_this_process_is_the_converters_output(tmp_path):
    paths = generated_corpus(tmp_path / "corpus")
    failures = dervolis.dask.normalise_files(None, paths, tmp_path / "out")
    check_corpus(paths, tmp_path / "out", failures)


README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def readme_recipe(name):
    """The README's python block that starts with the comment naming `name`."""
    blocks = re.findall(r"^```python\n(.*?)^```", README.read_text(encoding="utf-8"), re.S | re.M)
    found = [block for block in blocks if block.startswith(f"# {name}")]
    assert len(found) == 1, f"the README should hold one recipe {name}"
    return found[0]


def test_readme_recipe_on_a_local_cluster_is_the_converters_output(tmp_path):
    """normalise.py as the README prints it: a LocalCluster of two worker processes."""
    pytest.importorskip("distributed")
    paths = generated_corpus(tmp_path / "corpus")
    (tmp_path / "normalise.py").write_text(readme_recipe("normalise.py"), encoding="utf-8")
    run = subprocess.run([sys.executable, "normalise.py"], cwd=tmp_path, capture_output=True,
                         text=True, check=False, timeout=240)
    assert run.returncode == 0, run.stderr
    failures = {}
    for line in run.stderr.splitlines():
        found = re.match(r"^(.*): line (\d+): ", line)
        if found:
            failures.setdefault(found[1], []).append((int(found[2]), line))
    check_corpus(paths, tmp_path / "normalised",
                 {os.fspath(path): failures.get(os.fspath(path.relative_to(tmp_path)), []) for path in paths})


def test_dataframe_column_is_the_converters_lines(tmp_path):
    """A column mapped as the README's recipe maps it, each cell a line of the converter's."""
    dataframe = pytest.importorskip("dask.dataframe")
    pandas = pytest.importorskip("pandas")
    cells = [line.format(n=n, m=n + 1) for n in (1, 21, 2026, 15000) for line in SENTENCES]
    path = tmp_path / "cells.txt"
    path.write_text("".join(cell + "\n" for cell in cells), encoding="utf-8")
    expected, _ = converted(path)
    frame = dataframe.from_pandas(pandas.DataFrame({"text": cells}), npartitions=3)
    frame["text"] = frame["text"].map(dervolis.dask.normalise_text, meta=("text", "object"))
    assert frame.compute()["text"].tolist() == expected.decode("utf-8").splitlines()


@pytest.mark.parametrize(
    "data, expected, failed",
    [
        pytest.param(b"", b"", [], id="empty"),
        pytest.param(b"7\n\n", b"Septyni\n\n", [2], id="an-empty-line-is-a-line"),
        pytest.param(b"7", b"Septyni\n", [], id="last-line-without-lf"),
        pytest.param(b"\xef\xbb\xbf7\r\n8\r\n", b"Septyni\r\nA\xc5\xa1tuoni\r\n", [], id="bom-and-crlf"),
        pytest.param(b"7\nx\n\xe07\r\n8\r", b"Septyni\n\n\r\nA\xc5\xa1tuoni\r\n", [2, 3], id="failures-give-empty-lines"),
    ],
)
def test_lines_as_the_converter_splits_them(data, expected, failed):
    """The line handling, with words() standing in for any function of a line."""
    output, failures = dervolis.dask.convert_lines(data, dervolis.words)
    assert output == expected
    assert [number for number, _ in failures] == failed


def test_text_keeps_its_last_line_end_or_none():
    assert dervolis.dask.normalise_text("7\n8", dervolis.words) == "Septyni\nAštuoni"
    assert dervolis.dask.normalise_text("7\r\n8\n", dervolis.words) == "Septyni\r\nAštuoni\n"


def test_files_of_the_same_name_are_refused(tmp_path):
    (tmp_path / "a").mkdir()
    (tmp_path / "b").mkdir()
    for folder in ("a", "b"):
        (tmp_path / folder / "x.txt").write_bytes(b"1\n")
    with pytest.raises(ValueError, match="same name"):
        dervolis.dask.normalise_files(None, [tmp_path / "a/x.txt", tmp_path / "b/x.txt"], tmp_path / "o", dervolis.words)
