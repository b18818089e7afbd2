# SPDX-License-Identifier: MIT
"""A corpus normalised on the workers of a Dask cluster: each file's lines converted
as ``dervolis-convert`` converts the lines of its standard input, and written back
in order, byte for byte what the converter writes.

>>> from dask.distributed import Client
>>> import dervolis, dervolis.dask
>>> client = Client("scheduler:8786")
>>> failed = dervolis.dask.normalise_files(client, paths, "normalised", dervolis.text_words)

Each file is one task, read and written by the worker that converts it, so the
paths must be ones the workers can reach. Dask itself is needed only to make the
client; this module imports nothing of it.
"""

from __future__ import annotations

import os
import pathlib
from typing import Callable, Iterable, Optional, Union

import dervolis

_BOM = b"\xef\xbb\xbf"

Path = Union[str, os.PathLike]
Failures = list[tuple[int, str]]


def _default(function: Optional[Callable]) -> Callable:
    if function is not None:
        return function
    if not hasattr(dervolis, "text_words"):
        raise TypeError("this dervolis has no text_words: name the function")
    return dervolis.text_words


def convert_lines(data: bytes, function: Callable, last_line_end: bool = True) -> tuple[bytes, Failures]:
    """The lines of ``data`` each converted whole by ``function``, as dervolis-convert
    converts its input: a byte-order mark at the start dropped, every result in UTF-8
    ended by the line's end, LF or CRLF (a last line without one gets an LF unless
    ``last_line_end`` is false), a line that fails an empty line. Returns the output and
    the failed lines' numbers (from 1) and messages."""
    if data.startswith(_BOM):
        data = data[len(_BOM):]
    lines = data.split(b"\n")
    ended = lines[-1] == b""
    if ended:
        lines.pop()  # the LF of the last line ends it; it starts no line
    results = []
    failures: Failures = []
    for number, line in enumerate(lines, 1):
        cr = line.endswith(b"\r")
        if cr:
            line = line[:-1]
        try:
            result = function(line)
            if isinstance(result, str):
                # Bytes that are not UTF-8 come back as they went, as from the converter.
                result = result.encode("utf-8", "surrogateescape")
        except dervolis.NumberError as error:
            failures.append((number, str(error)))
            result = b""
        results.append(result + b"\r" if cr else result)
    output = b"\n".join(results)
    if results and (ended or last_line_end):
        output += b"\n"
    return output, failures


def normalise_text(text: str, function: Optional[Callable] = None) -> str:
    """``text`` (a DataFrame's cell, say) with each line converted as convert_lines does,
    by ``function`` (``dervolis.text_words`` when None); a line that fails is left
    empty, and a text without a last LF gets none."""
    output, _ = convert_lines(text.encode("utf-8", "surrogateescape"), _default(function), False)
    return output.decode("utf-8")


def normalise_file(path: Path, out_path: Path, function: Optional[Callable] = None) -> Failures:
    """Writes to ``out_path`` the file ``path`` converted by ``function`` as
    convert_lines converts it; returns the failed lines' numbers and messages."""
    output, failures = convert_lines(pathlib.Path(path).read_bytes(), _default(function))
    pathlib.Path(out_path).write_bytes(output)
    return failures


def normalise_files(
    client, paths: Iterable[Path], out_dir: Path, function: Optional[Callable] = None
) -> dict[str, Failures]:
    """Normalises every file of ``paths`` into ``out_dir`` under its own name, each on a
    worker of the ``dask.distributed`` client ``client`` (in this process when None),
    with ``function`` (``dervolis.text_words`` when None): byte for byte what
    ``dervolis-convert`` writes for it. Returns, for each path in the order given, the
    numbers and messages of its lines that failed."""
    function = _default(function)
    paths = [os.fspath(path) for path in paths]
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    targets = [os.fspath(out_dir / pathlib.Path(path).name) for path in paths]
    if len(set(targets)) != len(targets):
        raise ValueError("two of the files have the same name")
    if client is None:
        results = [normalise_file(path, target, function) for path, target in zip(paths, targets)]
    else:
        futures = client.map(normalise_file, paths, targets, function=function, pure=False)
        results = client.gather(futures)
    return dict(zip(paths, results))
