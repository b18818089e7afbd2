# SPDX-License-Identifier: MIT
# Types of the dervolis module, for editors and type checkers.

__version__: str

class NumberError(ValueError):
    """Text that is not a number (or not words of one); the message says what is wrong and where."""

def words(written: str, *, feminine: bool = False, lowercase: bool = False) -> str:
    """The words of a written number: words("12,05") gives "Dvylika sveikų penkios šimtosios"."""

def fraction_words(digits: str, *, lowercase: bool = False) -> str:
    """The words of the digits after the decimal separator: fraction_words("05") gives "Penkios šimtosios"."""

def digits(text: str, *, point: bool = False) -> str:
    """The digits of a number in words: digits("du šimtai trys") gives "203"."""

def integer_digits(text: str) -> str:
    """The digits of integer words: integer_digits("penki tūkstančiai dvidešimt") gives "5020"."""

def fraction_digits(text: str) -> str:
    """The digits after the separator that fraction words name: fraction_digits("trys tūkstantosios") gives "003"."""

def amount(
    written: str,
    *,
    currency: str = "EUR",
    cents_digits: bool = False,
    omit_zero_cents: bool = False,
    lowercase: bool = False,
) -> str:
    """The words of an amount of money: amount("21,01") gives "Dvidešimt vienas euras vienas centas"."""

def ordinal_digits(text: str) -> str:
    """An ordinal in words as digits and ending: ordinal_digits("du tūkstančiai dvidešimt šeštųjų") gives "2026-ųjų"."""

def read(text: str) -> tuple[str, list[str]]:
    """Integer words in any form: read("dviem") gives ("2", ["cardinal masculine dative", ...])."""

def read_amount(text: str, *, point: bool = False) -> tuple[str, str]:
    """The amount and currency that words name: read_amount("penki eurai") gives ("5,00", "EUR")."""

def currencies() -> list[str]:
    """The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first."""
