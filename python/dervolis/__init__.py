# SPDX-License-Identifier: MIT
"""Numbers between digits and Lithuanian words, both ways.

>>> import dervolis
>>> dervolis.words("12,05")
'Dvylika sveikų penkios šimtosios'
>>> dervolis.digits("du šimtai trys")
'203'
>>> dervolis.read_amount("penki eurai dešimt centų")
('5,10', 'EUR')
>>> dervolis.read("dvidešimt penkiais")
('25', ['cardinal masculine instrumental'])
"""

from dervolis._dervolis import (
    NumberError,
    __version__,
    amount,
    currencies,
    digits,
    explain_text_digits,
    explain_text_words,
    fraction_digits,
    fraction_words,
    integer_digits,
    ordinal_digits,
    read,
    read_amount,
    text_digits,
    text_words,
    words,
)

__all__ = [
    "NumberError",
    "amount",
    "currencies",
    "digits",
    "explain_text_digits",
    "explain_text_words",
    "fraction_digits",
    "fraction_words",
    "integer_digits",
    "ordinal_digits",
    "read",
    "read_amount",
    "text_digits",
    "text_words",
    "words",
]
