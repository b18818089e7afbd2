# SPDX-License-Identifier: MIT
"""The Python module dervolis: results and refusals of each function, the
exception type, and the type stub against the module."""

import ast
import pathlib
import pickle
import re

import pytest

import dervolis


def code_points(text):
    """The text's code points, so that š and s differ visibly on a mismatch."""
    return " ".join(f"U+{ord(c):04X}" for c in text)


def check(actual, expected):
    assert actual == expected, f"\n{actual!r}\n  {code_points(actual)}\n{expected!r}\n  {code_points(expected)}"


@pytest.mark.parametrize(
    "written, options, expected",
    [
        pytest.param("21", {}, "Dvidešimt vienas", id="integer"),
        pytest.param("12,05", {}, "Dvylika sveikų penkios šimtosios", id="decimal-comma"),
        pytest.param("1.5", {}, "Vienas sveikas penkios dešimtosios", id="decimal-point"),
        pytest.param("1 000 000", {}, "Vienas milijonas", id="grouped"),
        pytest.param("-3,50", {}, "Minus trys sveiki penkios dešimtosios", id="negative"),
        pytest.param("21", {"feminine": True}, "Dvidešimt viena", id="feminine"),
        pytest.param("22,5", {"lowercase": True}, "dvidešimt du sveiki penkios dešimtosios", id="lowercase"),
    ],
)
def test_words(written, options, expected):
    check(dervolis.words(written, **options), expected)


@pytest.mark.parametrize(
    "digits, options, expected",
    [
        pytest.param("05", {}, "Penkios šimtosios", id="hundredths"),
        pytest.param("5", {"lowercase": True}, "penkios dešimtosios", id="lowercase"),
        pytest.param("000", {}, "", id="zeros"),
    ],
)
def test_fraction_words(digits, options, expected):
    check(dervolis.fraction_words(digits, **options), expected)


@pytest.mark.parametrize(
    "text, options, expected",
    [
        pytest.param("du šimtai trys", {}, "203", id="integer"),
        pytest.param("Dvylika sveikų penkios šimtosios", {}, "12,05", id="decimal"),
        pytest.param("DVYLIKA SVEIKU PENKIOS SIMTOSIOS", {"point": True}, "12.05", id="point-upper-unmarked"),
        pytest.param("minus trys sveiki penkios dešimtosios", {}, "-3,5", id="negative"),
    ],
)
def test_digits(text, options, expected):
    check(dervolis.digits(text, **options), expected)


@pytest.mark.parametrize(
    "function, text, expected",
    [
        pytest.param(dervolis.integer_digits, "penki tukstanciai dvidesimt", "5020", id="integer"),
        pytest.param(dervolis.fraction_digits, "trys tūkstantosios", "003", id="fraction"),
    ],
)
def test_part_digits(function, text, expected):
    check(function(text), expected)


@pytest.mark.parametrize(
    "written, options, expected",
    [
        pytest.param("1234,56", {}, "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai", id="euros"),
        pytest.param("1", {}, "Vienas euras nulis centų", id="zero-cents"),
        pytest.param("1", {"omit_zero_cents": True}, "Vienas euras", id="zero-cents-omitted"),
        pytest.param("12,5", {"cents_digits": True}, "Dvylika eurų 50 ct", id="cents-digits"),
        pytest.param("21,01", {"currency": "USD", "lowercase": True}, "dvidešimt vienas JAV doleris vienas centas", id="dollars-lowercase"),
        pytest.param("2", {"currency": "sek"}, "Dvi Švedijos kronos nulis erių", id="feminine-currency"),
    ],
)
def test_amount(written, options, expected):
    check(dervolis.amount(written, **options), expected)


@pytest.mark.parametrize(
    "text, options, expected",
    [
        pytest.param("penki eurai", {}, ("5,00", "EUR"), id="no-cents"),
        pytest.param("Vienas tūkstantis du šimtai trisdešimt keturi eurai 56 ct", {"point": True}, ("1234.56", "EUR"), id="cents-digits-point"),
        pytest.param("DVIDESIMT VIENAS JAV DOLERIS VIENAS CENTAS", {}, ("21,01", "USD"), id="dollars-upper-unmarked"),
        pytest.param(dervolis.amount("-1000000,10", currency="GBP"), {}, ("-1000000,10", "GBP"), id="round-trip-negative"),
    ],
)
def test_read_amount(text, options, expected):
    assert dervolis.read_amount(text, **options) == expected


@pytest.mark.parametrize(
    "text, expected",
    [
        pytest.param("dviem", ("2", ["cardinal masculine dative", "cardinal feminine dative", "cardinal masculine instrumental", "cardinal feminine instrumental"]), id="dative-or-instrumental"),
        pytest.param("dvidešimt penkiais", ("25", ["cardinal masculine instrumental"]), id="instrumental"),
        pytest.param("dviejų tūkstančių dvidešimt šeštųjų", ("2026", ["ordinal masculine definite plural genitive", "ordinal feminine definite plural genitive"]), id="ordinal-declined"),
        pytest.param("DUTUKSTANTASIS", ("2000", ["ordinal masculine definite nominative", "ordinal masculine definite vocative"]), id="joined-ordinal-no-marks"),
    ],
)
def test_read(text, expected):
    assert dervolis.read(text) == expected


def test_ordinals_with_digits():
    assert dervolis.ordinal_digits("dviejų tūkstančių dvidešimt šeštųjų") == "2026-ųjų"
    assert dervolis.words("2026-ųjų") == "Du tūkstančiai dvidešimt šeštųjų"
    assert dervolis.words("3-iasis") == "Trečiasis"
    with pytest.raises(dervolis.NumberError, match="is no ending of the ordinal of 3"):
        dervolis.words("3-asis")


def test_currencies():
    codes = dervolis.currencies()
    assert codes[0] == "EUR"
    assert {"USD", "GBP", "PLN", "SEK", "NOK", "DKK"} <= set(codes)


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(lambda: dervolis.words("12a"), "\"12a\": 'a' at column 3 is not a digit", id="words-not-a-digit"),
        pytest.param(lambda: dervolis.words(""), '"": no digits', id="words-empty"),
        pytest.param(lambda: dervolis.words("1,000,000"), "a second decimal separator at column 6", id="words-two-separators"),
        pytest.param(lambda: dervolis.fraction_words("5x"), "'x'", id="fraction-words-not-a-digit"),
        pytest.param(lambda: dervolis.digits("du šimtai kažkas"), "kažkas", id="digits-unknown-word"),
        pytest.param(lambda: dervolis.integer_digits("penki obuoliai"), "obuoliai", id="integer-digits-unknown-word"),
        pytest.param(lambda: dervolis.fraction_digits("trys kėdės"), "kėdės", id="fraction-digits-unknown-word"),
        pytest.param(lambda: dervolis.amount("12,345"), "an amount has at most two digits after the decimal separator", id="amount-three-cents-digits"),
        pytest.param(lambda: dervolis.amount("1", currency="XYZ"), "XYZ", id="amount-unknown-currency"),
        pytest.param(lambda: dervolis.read_amount("penki eurai šimtas centų"), "šimtas centų", id="read-amount-hundred-cents"),
        pytest.param(lambda: dervolis.read_amount("penki"), "no currency", id="read-amount-no-currency"),
        pytest.param(lambda: dervolis.read("su dvidešimt penkiais"), '"su" is not a number word', id="read-preposition"),
        pytest.param(lambda: dervolis.read("dviejų tūkstančiai"), '"dviejų" is genitive, but "tūkstančiai" after it is nominative', id="read-forms-disagree"),
    ],
)
def test_refusals(call, message):
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert message in str(caught.value)
    assert isinstance(caught.value, ValueError)


def test_number_error_is_a_value_error():
    assert issubclass(dervolis.NumberError, ValueError)
    assert dervolis.NumberError.__doc__
    with pytest.raises(ValueError):
        dervolis.words("€1234")


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(lambda: dervolis.words("1\udcff"), "the byte \\xFF at column 2 is not valid UTF-8", id="words"),
        pytest.param(lambda: dervolis.digits("du \udcc5imtai"), '"\\xC5imtai" is not a number word', id="digits"),
        pytest.param(lambda: dervolis.amount("5", currency="EU\udcd2"), 'unknown currency "EU\\xD2"', id="currency"),
    ],
)
def test_str_with_bytes_that_were_not_utf8(call, message):
    """sys.argv and files read with errors="surrogateescape" keep such bytes as lone
    surrogates: the refusal names the bytes, as the converter does."""
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert message in str(caught.value)


def test_str_with_a_lone_surrogate_cannot_be_encoded():
    with pytest.raises(UnicodeEncodeError):
        dervolis.words("1\ud800")


def test_bytes_are_read_as_utf8():
    check(dervolis.words(b"12"), "Dvylika")
    check(dervolis.digits("du šimtai".encode()), "200")


def test_wrong_argument_types_raise_type_error():
    with pytest.raises(TypeError):
        dervolis.words(12)
    with pytest.raises(TypeError):
        dervolis.words("12", True)  # options are keyword-only


@pytest.mark.parametrize("name", dervolis.__all__)
def test_functions_and_error_pickle_by_name(name):
    """multiprocessing sends a function to its workers, and their errors back, by pickling."""
    exported = getattr(dervolis, name)
    assert pickle.loads(pickle.dumps(exported)) is exported


def test_error_pickles_with_its_message():
    with pytest.raises(dervolis.NumberError) as caught:
        dervolis.words("12a")
    copy = pickle.loads(pickle.dumps(caught.value))
    assert type(copy) is dervolis.NumberError and str(copy) == str(caught.value)


STUB = pathlib.Path(dervolis.__file__).with_name("__init__.pyi")


def stub_functions():
    tree = ast.parse(STUB.read_text(encoding="utf-8"))
    return {node.name: node for node in tree.body if isinstance(node, ast.FunctionDef)}


def test_stub_names_what_the_module_exports():
    assert set(stub_functions()) | {"NumberError"} == set(dervolis.__all__)
    assert (STUB.parent / "py.typed").exists()


@pytest.mark.parametrize("name", sorted(stub_functions()))
def test_stub_signature_matches_the_module(name):
    """The stub's signature is the one pybind11 writes on the docstring's first line."""
    function = getattr(dervolis, name)
    assert function.__doc__ and len(function.__doc__.splitlines()) > 1
    signature = function.__doc__.splitlines()[0]
    node = stub_functions()[name]
    stub = f"{name}({ast.unparse(node.args)}) -> {ast.unparse(node.returns)}"
    # pybind11 writes typing's names (Tuple[str, str]) where the stub has the builtins'.
    signature = re.sub(r"\b(Tuple|List)\[", lambda m: m[1].lower() + "[", signature)
    check(re.sub(r"\s+", "", stub), re.sub(r"\s+", "", signature))
