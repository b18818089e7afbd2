# SPDX-License-Identifier: MIT
# Types of the dervolis module, for editors and type checkers.

from decimal import Decimal

__version__: str

class NumberError(ValueError):
    """Text that is not a number (or not words of one); the message says what is wrong and where."""

    text: str | None
    """The text refused; a number given as int or Decimal, written out."""
    column: int | None
    """The place in text that the message names, in characters from 1."""
    def __init__(self, message: str, text: str | None = None, column: int | None = None) -> None: ...

def words(
    written: str | bytes | int | Decimal,
    *,
    feminine: bool | None = False,
    lowercase: bool | None = False,
    case: str | None = None,
    gender: str | None = None,
    kind: str | None = None,
    definite: bool | None = False,
    plural: bool | None = False,
) -> str:
    """The words of a written number: words("12,05") gives "Dvylika sveikų penkios šimtosios"; words("2026", case="genitive") gives "Dviejų tūkstančių dvidešimt šešių"."""

def fraction_words(
    digits: str | bytes, *, lowercase: bool | None = False, case: str | None = None
) -> str:
    """The words of the digits after the decimal separator: fraction_words("05") gives "Penkios šimtosios"."""

def digits(text: str | bytes, *, point: bool | None = False) -> str:
    """The digits of a number in words: digits("du šimtai trys") gives "203"."""

def integer_digits(text: str | bytes, *, lenient: bool | None = False) -> str:
    """The digits of integer words: integer_digits("penki tūkstančiai dvidešimt") gives "5020"."""

def fraction_digits(text: str | bytes, *, lenient: bool | None = False) -> str:
    """The digits after the separator that fraction words name: fraction_digits("trys tūkstantosios") gives "003"."""

def amount(
    written: str | bytes | int | Decimal,
    *,
    currency: str | bytes | None = None,
    cents_digits: bool | None = False,
    omit_zero_cents: bool | None = False,
    lowercase: bool | None = False,
    case: str | None = None,
) -> str:
    """The words of an amount of money: amount("21,01") gives "Dvidešimt vienas euras vienas centas"."""

def ordinal_digits(text: str | bytes) -> str:
    """An ordinal in words as digits and ending: ordinal_digits("du tūkstančiai dvidešimt šeštųjų") gives "2026-ųjų"."""

def read(text: str | bytes) -> tuple[str, list[str]]:
    """Integer words in any form, decimals in any case: read("dviem") gives ("2", ["cardinal masculine dative", ...])."""

def read_amount(text: str | bytes, *, point: bool | None = False) -> tuple[str, str]:
    """The amount and currency that words name: read_amount("penki eurai") gives ("5,00", "EUR")."""

def text_words(text: str | bytes) -> str | bytes:
    """Running Lithuanian text with each number in it said in words, in the form the sentence
    calls for: text_words("Kalbėjau su 3 mokiniais.") gives "Kalbėjau su trimis mokiniais."."""

def explain_text_words(text: str | bytes) -> list[tuple[int, int, str | bytes, str | bytes, str]]:
    """The numbers that text_words() says: (begin, end, written, result, why) each, begin and
    end indices of the text as a str, why the rule that chose the form."""

def currencies() -> list[str]:
    """The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first."""

def text_digits(
    text: str | bytes, *, all: bool | None = False, min: int = 0, group: bool | None = True
) -> str | bytes:
    """Running text with its number words in digits: text_digits("su dvidešimčia vaikų") gives "su 20 vaikų"."""

def explain_text_digits(
    text: str | bytes, *, all: bool | None = False, min: int = 0, group: bool | None = True
) -> list[tuple[int, int, str | bytes, str | bytes, str]]:
    """Every number text_digits() finds: (begin, end, written, result, why)."""
