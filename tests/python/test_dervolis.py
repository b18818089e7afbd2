# SPDX-License-Identifier: MIT
"""The Python module dervolis: results and refusals of each function, the
numbers it takes, the exception type, the signatures and the type stub against
the module, threads, and the package used from a virtual environment."""

import ast
import inspect
import os
import pathlib
import pickle
import subprocess
import sys
import threading
from decimal import Decimal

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
    "written, options, expected",
    [
        pytest.param("2026", {"case": "genitive"}, "Dviejų tūkstančių dvidešimt šešių", id="genitive"),
        pytest.param(
            "2026",
            {"case": "genitive", "kind": "ordinal", "definite": True, "plural": True},
            "Du tūkstančiai dvidešimt šeštųjų",
            id="ordinal-definite-plural-genitive",
        ),
        pytest.param("2000", {"kind": "ordinal", "definite": True}, "Dutūkstantasis", id="joined-ordinal"),
        pytest.param("22", {"case": "accusative", "kind": "plural-only"}, "Dvidešimt dvejus", id="plural-only"),
        pytest.param("4", {"case": "N", "kind": "collective"}, "Ketvertui", id="collective-short-case"),
        pytest.param("21", {"case": "naudininkas", "gender": "feminine"}, "Dvidešimt vienai", id="lithuanian-case"),
        pytest.param("0,5", {"case": "dative"}, "Nuliui sveikų penkioms dešimtosioms", id="decimal-dative"),
        pytest.param("0,00001", {}, "Nulis sveikų viena šimtatūkstantoji", id="one-word-denominator"),
        pytest.param("2/3", {"case": "dative"}, "Dviem trečiosioms", id="common-fraction"),
        pytest.param("1990", {"kind": "ordinal", "definite": True}, "Tūkstantis devyni šimtai devyniasdešimtasis", id="ordinal-without-vienas"),
        pytest.param("5/159", {}, "Penkios šimtas penkiasdešimt devintosios", id="denominator-without-vienas"),
    ],
)
def test_words_in_a_form(written, options, expected):
    check(dervolis.words(written, **options), expected)


def test_amount_and_fraction_words_in_a_case():
    check(
        dervolis.amount("1234,56", case="genitive"),
        "Vieno tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių centų",
    )
    check(dervolis.fraction_words("05", case="Įn"), "Penkiomis šimtosiomis")


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(lambda: dervolis.words("2", case="ablative"), '"ablative" is no case', id="unknown-case"),
        pytest.param(lambda: dervolis.words("2", gender="neuter"), '"neuter" is no gender', id="unknown-gender"),
        pytest.param(lambda: dervolis.words("2", kind="fractional"), '"fractional" is no kind', id="unknown-kind"),
        pytest.param(lambda: dervolis.words("12", kind="collective"), "only 1 to 9 have a collective numeral", id="collective-of-12"),
        pytest.param(lambda: dervolis.words("2", kind="collective", gender="feminine"), '"2": collective numerals have no gender', id="collective-feminine"),
        pytest.param(lambda: dervolis.words("2", kind="collective", feminine=True), '"2": collective numerals have no gender', id="collective-feminine-option"),
        pytest.param(lambda: dervolis.words("5", definite=True), "only an ordinal is definite", id="definite-cardinal"),
        pytest.param(lambda: dervolis.words("1,5", kind="ordinal"), "a fraction has no ordinal numeral", id="ordinal-fraction"),
        pytest.param(lambda: dervolis.amount("5", case="x"), '"x" is no case', id="amount-unknown-case"),
    ],
)
def test_form_refusals(call, message):
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert message in str(caught.value)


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
    "function, text, expected",
    [
        pytest.param(dervolis.integer_digits, "šimtas šimtas", "100", id="hundred-twice"),
        pytest.param(dervolis.integer_digits, "du šimtai du šimtai", "200200", id="groups-twice"),
        pytest.param(dervolis.fraction_digits, "dvidešimt viena dešimtoji", "21", id="numerator-not-below"),
    ],
)
def test_lenient_reading_is_the_windows(function, text, expected):
    """lenient=True reads as the window and `digits --lenient` do; the strict reading refuses."""
    check(function(text, lenient=True), expected)
    with pytest.raises(dervolis.NumberError):
        function(text)


@pytest.mark.parametrize(
    "written, options, expected",
    [
        pytest.param("1234,56", {}, "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai", id="euros"),
        pytest.param("1", {}, "Vienas euras nulis centų", id="zero-cents"),
        pytest.param("1", {"omit_zero_cents": True}, "Vienas euras", id="zero-cents-omitted"),
        pytest.param("12,5", {"cents_digits": True}, "Dvylika eurų 50 ct", id="cents-digits"),
        pytest.param("21,01", {"currency": "USD", "lowercase": True}, "dvidešimt vienas JAV doleris vienas centas", id="dollars-lowercase"),
        pytest.param("2", {"currency": "sek"}, "Dvi Švedijos kronos nulis erių", id="feminine-currency"),
        pytest.param("12 USD", {"omit_zero_cents": True}, "Dvylika JAV dolerių", id="code-written"),
        pytest.param("12,50 €", {"currency": "EUR"}, "Dvylika eurų penkiasdešimt centų", id="sign-as-asked"),
        pytest.param(Decimal("12.300"), {}, "Dvylika eurų trisdešimt centų", id="decimal-zeros-past-cents"),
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
        pytest.param("penki EUR 5ct", {}, ("5,05", "EUR"), id="code-and-joined-cents"),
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
        pytest.param("ketvertui", ("4", ["collective masculine dative"]), id="collective-has-no-gender"),
        pytest.param("tūkstantis devyni šimtai devyniasdešimtasis", ("1990", ["ordinal masculine definite nominative", "ordinal masculine definite vocative"]), id="ordinal-without-vienas"),
        pytest.param("vienas tūkstantis devyni šimtai devyniasdešimtasis", ("1990", ["ordinal masculine definite nominative", "ordinal masculine definite vocative"]), id="ordinal-with-vienas"),
    ],
)
def test_read(text, expected):
    assert dervolis.read(text) == expected


def test_ordinals_with_digits():
    assert dervolis.ordinal_digits("dviejų tūkstančių dvidešimt šeštųjų") == "2026-ųjų"
    assert dervolis.words("2026-ųjų") == "Du tūkstančiai dvidešimt šeštųjų"
    assert dervolis.words("3-iasis") == "Trečiasis"
    assert dervolis.words("1990-ųjų") == "Tūkstantis devyni šimtai devyniasdešimtųjų"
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
        pytest.param(lambda: dervolis.read("su dvidešimt penkiais"), '"su" at column 1 is not a number word', id="read-preposition"),
        pytest.param(lambda: dervolis.read("dviejų tūkstančiai"), '"tūkstančiai" after "dviejų" should be "tūkstančių"', id="read-forms-disagree"),
        pytest.param(lambda: dervolis.digits("penki tūkstantis"), '"tūkstantis" after "penki" should be "tūkstančiai"', id="digits-scale-after-five"),
        pytest.param(lambda: dervolis.integer_digits("šimtų šeši"), '"šimtų" with no number before it should be "šimtas"', id="integer-digits-hundreds-genitive-first"),
        pytest.param(lambda: dervolis.read("tūkstančiai"), '"tūkstančiai" with no number before it should be "tūkstantis"', id="read-plural-scale-alone"),
        pytest.param(lambda: dervolis.amount("12 USD", currency="EUR"), '"USD" is USD, but the currency asked for is EUR', id="amount-two-currencies"),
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
        pytest.param(lambda: dervolis.digits("du \udcc5imtai"), '"\\xC5imtai" at column 4 is not a number word', id="digits"),
        pytest.param(lambda: dervolis.amount("5", currency="EU\udcd2"), 'unknown currency "EU\\xD2"', id="currency"),
    ],
)
def test_str_with_bytes_that_were_not_utf8(call, message):
    """sys.argv and files read with errors="surrogateescape" keep such bytes as lone
    surrogates: the refusal names the bytes, as the converter does."""
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert message in str(caught.value)


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(lambda: dervolis.words("12\ud800"), '"12\\uD800": U+D800 at column 3 is a lone surrogate, not a character', id="words"),
        pytest.param(lambda: dervolis.digits('"du\udfff"'), '"\\"du\\uDFFF\\"": U+DFFF at column 4 is a lone surrogate, not a character', id="quotes-shown"),
        pytest.param(lambda: dervolis.words("\udcc5" + "1" * 70 + "\ud800"), '"\\uDCC5' + "1" * 59 + '..." (72 characters): U+D800 at column 72', id="long"),
    ],
)
def test_str_with_a_lone_surrogate_is_refused_naming_it(call, message):
    """A surrogate that stands for no byte is no character: it has no UTF-8 to convert."""
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert str(caught.value).startswith(message)


def test_bytes_are_read_as_utf8():
    check(dervolis.words(b"12"), "Dvylika")
    check(dervolis.digits("du šimtai".encode()), "200")


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(
            lambda: dervolis.words("21", True),
            "words() takes 1 positional argument (2 given); its options are keyword-only: "
            "feminine=, lowercase=, case=, gender=, kind=, definite=, plural=",
            id="words",
        ),
        pytest.param(
            lambda: dervolis.digits("du", True),
            "digits() takes 1 positional argument (2 given); its options are keyword-only: point=",
            id="digits",
        ),
    ],
)
def test_options_given_positionally_are_one_type_error_naming_them(call, message):
    with pytest.raises(TypeError) as caught:
        call()
    assert str(caught.value) == message


@pytest.mark.parametrize(
    "call, message",
    [
        pytest.param(lambda: dervolis.words([12]), "expected a str, bytes, int or Decimal, not list", id="list-for-a-number"),
        pytest.param(lambda: dervolis.amount(None), "expected a str, bytes, int or Decimal, not NoneType", id="none-for-a-number"),
        pytest.param(lambda: dervolis.digits(203), "expected a str or bytes, not int", id="int-for-words"),
        pytest.param(lambda: dervolis.words("2", case=2), "expected a str or bytes, not int", id="int-for-a-case"),
        pytest.param(lambda: dervolis.words("12", feminine="yes"), "expected True, False or None, not str", id="str-for-a-flag"),
        pytest.param(lambda: dervolis.digits("du", point=1), "expected True, False or None, not int", id="int-for-a-flag"),
    ],
)
def test_wrong_text_type_is_one_clear_type_error(call, message):
    """Not pybind11's list of signatures: what is taken, and what was given."""
    with pytest.raises(TypeError) as caught:
        call()
    assert str(caught.value) == message


def test_two_genders_are_refused():
    with pytest.raises(ValueError) as caught:
        dervolis.words("21", feminine=True, gender="masculine")
    assert str(caught.value) == "feminine=True and gender='masculine' ask for two genders: give one"
    check(dervolis.words("21", feminine=True, gender="feminine"), "Dvidešimt viena")


@pytest.mark.parametrize(
    "function, number, expected",
    [
        pytest.param(dervolis.words, 21, "Dvidešimt vienas", id="int"),
        pytest.param(dervolis.words, -5, "Minus penki", id="negative-int"),
        pytest.param(dervolis.words, 0, "Nulis", id="zero-int"),
        pytest.param(dervolis.words, 10**183, "Vienas seksagintilijonas", id="large-int"),
        pytest.param(dervolis.words, Decimal("12.05"), "Dvylika sveikų penkios šimtosios", id="decimal"),
        pytest.param(dervolis.words, Decimal("-0.5"), "Minus nulis sveikų penkios dešimtosios", id="negative-decimal"),
        pytest.param(dervolis.words, Decimal("1E+3"), "Vienas tūkstantis", id="decimal-exponent"),
        pytest.param(dervolis.words, Decimal("25E-3"), "Nulis sveikų dvidešimt penkios tūkstantosios", id="decimal-negative-exponent"),
        pytest.param(dervolis.words, Decimal("7.500"), "Septyni sveiki penkios dešimtosios", id="decimal-trailing-zeros"),
        pytest.param(dervolis.amount, 12, "Dvylika eurų nulis centų", id="amount-int"),
        pytest.param(dervolis.amount, Decimal("1234.56"), "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai", id="amount-decimal"),
    ],
)
def test_int_and_decimal_are_taken_exactly(function, number, expected):
    check(function(number), expected)


def test_int_of_any_size_is_exact():
    """Every digit of a large int counts; one more than words reach is refused by its count."""
    check(dervolis.words(10**185 + 1), dervolis.words("1" + "0" * 184 + "1"))
    with pytest.raises(dervolis.NumberError, match="187 digits"):
        dervolis.words(10**186)
    with pytest.raises(dervolis.NumberError, match="far more digits"):
        dervolis.words(10**10000)  # more digits than Python writes out
    with pytest.raises(dervolis.NumberError, match="far more digits"):
        dervolis.words(Decimal("1E-1000000"))


@pytest.mark.parametrize(
    "call",
    [
        pytest.param(lambda: dervolis.words(12.05), id="words"),
        pytest.param(lambda: dervolis.amount(1234.56), id="amount"),
        pytest.param(lambda: dervolis.words(float("nan")), id="nan"),
    ],
)
def test_float_is_refused_saying_why(call):
    with pytest.raises(TypeError) as caught:
        call()
    assert str(caught.value) == "a float is inexact: pass a str, int or Decimal"


@pytest.mark.parametrize(
    "function, argument, options",
    [
        pytest.param(dervolis.words, "21", ["feminine", "lowercase"], id="words"),
        pytest.param(dervolis.fraction_words, "5", ["lowercase"], id="fraction_words"),
        pytest.param(dervolis.digits, "du sveiki penkios dešimtosios", ["point"], id="digits"),
        pytest.param(dervolis.amount, "2,5", ["currency", "cents_digits", "omit_zero_cents", "lowercase"], id="amount"),
        pytest.param(dervolis.read_amount, "penki eurai", ["point"], id="read_amount"),
    ],
)
def test_none_for_an_option_is_its_default(function, argument, options):
    assert function(argument, **{name: None for name in options}) == function(argument)


@pytest.mark.parametrize(
    "call, text, column",
    [
        pytest.param(lambda: dervolis.words("12a"), "12a", 3, id="not-a-digit"),
        pytest.param(lambda: dervolis.words("1,2,3"), "1,2,3", 4, id="second-separator"),
        pytest.param(lambda: dervolis.words('1"2'), '1"2', 2, id="quote-in-text"),
        pytest.param(lambda: dervolis.words(""), "", None, id="empty"),
        pytest.param(lambda: dervolis.words(b"5x"), "5x", 2, id="bytes"),
        pytest.param(lambda: dervolis.words(Decimal("NaN")), "NaN", 1, id="decimal-nan"),
        pytest.param(lambda: dervolis.amount("12,345"), "12,345", None, id="amount"),
        pytest.param(lambda: dervolis.amount(5, currency="xyz"), "xyz", None, id="currency"),
        pytest.param(lambda: dervolis.digits("du kažkas"), "du kažkas", 4, id="words"),
        pytest.param(lambda: dervolis.ordinal_digits("trys"), "trys", None, id="ordinal-digits"),
        pytest.param(lambda: dervolis.read("du kažkas"), "du kažkas", 4, id="read"),
        pytest.param(lambda: dervolis.words("5", case="bad"), "bad", None, id="case-name"),
        pytest.param(lambda: dervolis.words("5", kind="bad"), "bad", None, id="kind-name"),
        pytest.param(lambda: dervolis.words("12\ud800"), "12\ud800", 3, id="lone-surrogate"),
    ],
)
def test_number_error_carries_text_and_column(call, text, column):
    with pytest.raises(dervolis.NumberError) as caught:
        call()
    assert caught.value.text == text
    assert caught.value.column == column
    copy = pickle.loads(pickle.dumps(caught.value))
    assert (copy.text, copy.column) == (text, column)


def test_number_error_made_by_hand_has_what_it_is_given():
    error = dervolis.NumberError("made here")
    assert (str(error), error.text, error.column) == ("made here", None, None)
    error = dervolis.NumberError("m", "t", 3)
    assert (str(error), error.text, error.column) == ("m", "t", 3)
    copy = pickle.loads(pickle.dumps(error))
    assert (str(copy), copy.text, copy.column) == ("m", "t", 3)


def test_threads_convert_at_once_and_get_their_own_results():
    """The conversions run without the GIL; each thread still gets its own answers."""
    numbers = [str(n) * 20 for n in range(1, 9)]
    expected = [dervolis.words(n) for n in numbers]
    results = {}

    def work(index):
        results[index] = [dervolis.words(n) for n in numbers for _ in range(50)][::50]

    threads = [threading.Thread(target=work, args=(i,)) for i in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert all(results[i] == expected for i in range(4))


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


def stub_signature(node):
    """The parameters of a stub function: (name, kind, default) as inspect names them."""
    args = node.args
    defaults = [None] * (len(args.args) - len(args.defaults)) + list(args.defaults)
    empty = inspect.Parameter.empty
    params = [(a.arg, inspect.Parameter.POSITIONAL_OR_KEYWORD, ast.literal_eval(d) if d else empty)
              for a, d in zip(args.args, defaults)]
    params += [(a.arg, inspect.Parameter.KEYWORD_ONLY, ast.literal_eval(d) if d else empty)
               for a, d in zip(args.kwonlyargs, args.kw_defaults)]
    return params


@pytest.mark.parametrize("name", sorted(stub_functions()))
def test_signature_is_known_and_matches_the_stub(name):
    """inspect.signature() reads each function's text signature; the stub says the same."""
    function = getattr(dervolis, name)
    signature = inspect.signature(function)
    actual = [(p.name, p.kind, p.default) for p in signature.parameters.values()]
    assert actual == stub_signature(stub_functions()[name])
    assert function.__doc__ and not function.__doc__.startswith(name + "(")


def venv_python(tmp_path):
    """A virtual environment of the Python running the tests, without pip."""
    subprocess.run([sys.executable, "-m", "venv", "--without-pip", str(tmp_path / "env")], check=True)
    return tmp_path / "env" / "bin" / "python"


def run_example(python, env):
    code = "import dervolis; print(dervolis.words(21)); print(dervolis.__file__)"
    return subprocess.run([str(python), "-c", code], env=env, check=True, capture_output=True,
                          text=True).stdout.splitlines()


@pytest.mark.parametrize("route", ["pth", "PYTHONPATH"])
def test_package_from_a_virtual_environment(tmp_path, route):
    """The README's two ways to reach the package from another environment: a .pth line
    naming the folder that holds it, or that folder in PYTHONPATH."""
    folder = str(pathlib.Path(dervolis.__file__).parent.parent)
    python = venv_python(tmp_path)
    env = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
    if route == "pth":
        site = subprocess.run([str(python), "-c", "import site; print(site.getsitepackages()[0])"],
                              check=True, capture_output=True, text=True).stdout.strip()
        pathlib.Path(site, "dervolis.pth").write_text(folder + "\n", encoding="utf-8")
    else:
        env["PYTHONPATH"] = folder
    words, location = run_example(python, env)
    check(words, "Dvidešimt vienas")
    assert location.startswith(folder)
