# SPDX-License-Identifier: MIT
"""Numbers between digits and Lithuanian words, both ways.

>>> import dervolis
>>> dervolis.words("12,05")
'Dvylika sveikų penkios šimtosios'
>>> dervolis.digits("du šimtai trys")
'203'
"""

from dervolis._dervolis import (
    NumberError,
    __version__,
    digits,
    fraction_digits,
    fraction_words,
    integer_digits,
    words,
)

__all__ = [
    "NumberError",
    "digits",
    "fraction_digits",
    "fraction_words",
    "integer_digits",
    "words",
]
