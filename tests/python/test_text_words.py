# SPDX-License-Identifier: MIT
"""dervolis.text_words and explain_text_words: the sentences of the shared table
tests/data/text_words.tsv (read by the C++ and npm tests too), the rule of each
number, indices into the str, bytes that are not UTF-8 given back, and threads."""

import pathlib
import re
import threading

import pytest

import dervolis

TABLE = pathlib.Path(__file__).resolve().parents[1] / "data" / "text_words.tsv"


def unescaped(cell):
    """A cell's text with \\uXXXX, \\UXXXXXXXX, \\t and \\\\ replaced."""
    return re.sub(
        r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)",
        lambda m: "\t" if m.group(1) == "t" else chr(int(m.group(1)[1:], 16)) if len(m.group(1)) > 1 else m.group(1),
        cell,
    )


def rows():
    out = []
    for line in TABLE.read_text(encoding="utf-8").split("\n"):
        if not line or line.startswith("#"):
            continue
        name, text, said, why = (line.split("\t") + ["", "", ""])[:4]
        out.append(pytest.param(unescaped(text), unescaped(said), unescaped(why), id=name))
    return out


def code_points(text):
    return " ".join(f"U+{ord(c):04X}" for c in text)


def check(actual, expected):
    assert actual == expected, f"\n{actual!r}\n  {code_points(actual)}\n{expected!r}\n  {code_points(expected)}"


@pytest.mark.parametrize("text, said, why", rows())
def test_shared_table(text, said, why):
    check(dervolis.text_words(text), said)
    found = dervolis.explain_text_words(text)
    check(" | ".join(number[4] for number in found), why)
    rebuilt, copied = "", 0
    for begin, end, written, result, _ in found:
        assert text[begin:end] == written
        rebuilt += text[copied:begin] + result
        copied = end
    check(rebuilt + text[copied:], said)


def test_bytes_that_are_not_utf8_come_back():
    assert dervolis.text_words(b"\xff 5 \xfe") == b"\xff penki \xfe"
    check(dervolis.text_words("\udcff 5"), "\udcff penki")
    assert dervolis.explain_text_words(b"\xff\xfe 5 km")[0][:3] == (3, 7, b"5 km")
    assert dervolis.explain_text_words("ą 5 km")[0][:3] == (2, 6, "5 km")


def test_any_text_gives_a_result():
    for text in ["", "\0", "1/0", "9" * 500, "—" * 100, "I–" * 1000 + "I a."]:
        assert isinstance(dervolis.text_words(text), str)


def test_threads_give_the_same_text():
    text = "Kalbėjau su 3 mokiniais, 2026 m. gruodžio 18 d. " * 200
    expected = dervolis.text_words(text)
    results = []

    def work():
        results.append(dervolis.text_words(text))

    threads = [threading.Thread(target=work) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == [expected] * 4


# A str's characters are one, two or four bytes each as Python keeps them, and the result's
# width is that of its own widest character, not the text's: each width both ways, beside
# the same text as bytes.
@pytest.mark.parametrize(
    "text, said, written",
    [
        pytest.param("", "", "", id="empty"),
        pytest.param("Jai 32 metai.", "Jai trisdešimt dveji metai.", "Jai 32 metai.",
                     id="ascii-to-two-bytes"),
        pytest.param("su 3 vaikais", "su trimis vaikais", "su 3 vaikais", id="ascii-to-ascii"),
        pytest.param("café 3 km", "café trys kilometrai", "café 3 kilometrai", id="latin1"),
        pytest.param("Kaina – 12,99 €.", "Kaina – dvylika eurų devyniasdešimt devyni centai.",
                     "Kaina – 12 eurų 99 centai.", id="two-bytes"),
        pytest.param("🙂 su 4 draugais 🙂", "🙂 su keturiais draugais 🙂",
                     "🙂 su 4 draugais 🙂", id="four-bytes"),
        pytest.param("\udcc4 5 \udcff", "\udcc4 penki \udcff", "\udcc4 5 \udcff",
                     id="bytes-kept-as-surrogates"),
    ],
)
def test_every_width_of_a_str(text, said, written):
    check(dervolis.text_words(text), said)
    check(dervolis.text_digits(said), written)
    for given, expected, function in ((text, said, dervolis.text_words),
                                      (said, written, dervolis.text_digits)):
        encoded = given.encode("utf-8", "surrogateescape")
        check(function(encoded).decode("utf-8", "surrogateescape"), expected)


def test_lines_of_one_text_are_converted_each_alone():
    texts = [text for text, _, _ in (row.values for row in rows()) if "\n" not in text]
    said = dervolis.text_words("\n".join(texts)).split("\n")
    assert said == [dervolis.text_words(text) for text in texts]
    assert dervolis.text_digits("\n".join(said)).split("\n") == [
        dervolis.text_digits(text) for text in said]
