# SPDX-License-Identifier: MIT
"""text_digits and explain_text_digits of the module dervolis: the sentences of the
shared table tests/data/text_digits.tsv (the C++ and npm tests read it too), str and
bytes alike, and the spans that explain gives."""

import pathlib
import re

import pytest

import dervolis

TABLE = pathlib.Path(__file__).resolve().parents[1] / "data" / "text_digits.tsv"


def unescaped(cell):
    """A cell with \\uXXXX, \\UXXXXXXXX, \\t and \\\\ replaced."""
    return re.sub(
        r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|t|\\)",
        lambda m: "\t" if m.group(1) == "t" else "\\" if m.group(1) == "\\" else chr(int(m.group(1)[1:], 16)),
        cell,
    )


def rows():
    for line in TABLE.read_text(encoding="utf-8").split("\n"):
        if not line or line.startswith("#"):
            continue
        name, options, text, expected = line.split("\t")
        keywords = {}
        for option in filter(None, options.split(",")):
            if option == "all":
                keywords["all"] = True
            elif option == "no-groups":
                keywords["group"] = False
            elif option.startswith("min="):
                keywords["min"] = int(option[4:])
            else:
                raise AssertionError(f"{name}: unknown option {option}")
        yield pytest.param(unescaped(text), keywords, unescaped(expected), id=name)


def code_points(text):
    return " ".join(f"U+{ord(c):04X}" for c in text)


@pytest.mark.parametrize("text, options, expected", list(rows()))
def test_sentences(text, options, expected):
    actual = dervolis.text_digits(text, **options)
    assert actual == expected, f"\n{actual!r}\n  {code_points(actual)}\n{expected!r}"
    # The same as bytes, and explain's numbers put back give the same text.
    assert dervolis.text_digits(text.encode(), **options) == expected.encode()
    rebuilt, copied = "", 0
    for begin, end, written, result, why in dervolis.explain_text_digits(text, **options):
        assert text[begin:end] == written and why
        rebuilt += text[copied:begin] + result
        copied = end
    assert rebuilt + text[copied:] == expected


def test_explain_counts_characters_of_a_str_and_bytes_of_bytes():
    assert dervolis.explain_text_digits("Žąsų penki")[0][:4] == (5, 10, "penki", "5")
    assert dervolis.explain_text_digits("Žąsų penki".encode())[0][:4] == (8, 13, b"penki", b"5")


def test_bytes_that_are_not_utf8_pass_through():
    assert dervolis.text_digits(b"\xff du \xfe") == b"\xff 2 \xfe"
    assert dervolis.text_digits("\udcff du") == "\udcff 2"


def test_not_text_is_a_type_error():
    with pytest.raises(TypeError):
        dervolis.text_digits(25)
    with pytest.raises(TypeError):
        dervolis.text_digits("du", min=-1)
