# SPDX-License-Identifier: MIT
"""The README's table of the functions in each interface against what each one has:
the C++ header declares each C++ function, the Python module has each Python name
(and the keywords its row gives), and dervolis-convert takes each command with its
options. The JavaScript column is checked by the npm package's tests."""

import inspect
import os
import pathlib
import re
import subprocess

import pytest

import dervolis

ROOT = pathlib.Path(__file__).resolve().parents[2]
HEADER = (ROOT / "include" / "dervolis" / "dervolis.h").read_text(encoding="utf-8")
COLUMNS = ["what it does", "C++ (`dervolis::`)", "Python (`dervolis.`)", "JavaScript (`dervolis`)", "`dervolis-convert`"]


def table():
    """The rows of the table whose header is COLUMNS, each a dict by column."""
    lines = (ROOT / "README.md").read_text(encoding="utf-8").splitlines()
    header = "| " + " | ".join(COLUMNS) + " |"
    start = lines.index(header) + 2
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip("|").split(" | ")]
        assert len(cells) == len(COLUMNS), line
        rows.append(dict(zip(COLUMNS, cells)))
    return rows


ROWS = table()


def code(cell):
    """The code of a cell, or None for a cell that says the interface has none."""
    if cell == "—":
        return None
    match = re.fullmatch(r"`([^`]+)`", cell)
    assert match, f"a cell is one piece of code or —: {cell!r}"
    return match.group(1)


def cells(column):
    return [pytest.param(code(row[column]), id=row["what it does"]) for row in ROWS if code(row[column])]


def test_the_table_lists_every_python_function():
    named = {code(row[COLUMNS[2]]).split("(")[0] for row in ROWS if code(row[COLUMNS[2]])}
    functions = {name for name in dervolis.__all__ if callable(getattr(dervolis, name)) and name != "NumberError"}
    assert functions <= named, sorted(functions - named)


@pytest.mark.parametrize("call", cells(COLUMNS[1]))
def test_cpp_function_is_declared(call):
    name = call.split("(")[0]
    assert re.search(r"DERVOLIS_EXPORT\b[^;]*\b" + re.escape(name) + r"\(", HEADER), name


@pytest.mark.parametrize("call", cells(COLUMNS[2]))
def test_python_name_exists_with_its_keywords(call):
    name = call.split("(")[0]
    assert hasattr(dervolis, name), name
    keywords = re.findall(r"(\w+)=", call)
    if keywords:
        parameters = inspect.signature(getattr(dervolis, name)).parameters
        assert set(keywords) <= set(parameters), (call, list(parameters))


@pytest.mark.parametrize("command", cells(COLUMNS[4]))
def test_converter_takes_the_command_and_options(command):
    """Run with no input: a command and options it takes convert nothing and exit 0."""
    result = subprocess.run([os.environ["DERVOLIS_CONVERT"], *command.split()], input=b"",
                            capture_output=True, timeout=30)
    assert result.returncode == 0, (command, result.stderr)
