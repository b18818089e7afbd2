# SPDX-License-Identifier: MIT
"""Numbers between digits and Lithuanian words, both ways.

>>> import dervolis
>>> dervolis.words("12,05")
'Dvylika sveikų penkios šimtosios'
>>> dervolis.digits("du šimtai trys")
'203'
>>> dervolis.read_amount("penki eurai dešimt centų")
('5,10', 'EUR')
"""

from dervolis import _dervolis
from dervolis._dervolis import NumberError, __version__


def _by_name(native):
    """The extension's function as a function of this package: the same call and docstring,
    and pickled by its name, so that multiprocessing can send it to another process (an
    extension's function itself does not pickle)."""

    def function(*args, **kwargs):
        return native(*args, **kwargs)

    function.__name__ = function.__qualname__ = native.__name__
    function.__doc__ = native.__doc__
    function.__module__ = __name__
    return function


amount = _by_name(_dervolis.amount)
currencies = _by_name(_dervolis.currencies)
digits = _by_name(_dervolis.digits)
fraction_digits = _by_name(_dervolis.fraction_digits)
fraction_words = _by_name(_dervolis.fraction_words)
integer_digits = _by_name(_dervolis.integer_digits)
read_amount = _by_name(_dervolis.read_amount)
words = _by_name(_dervolis.words)

__all__ = [
    "NumberError",
    "amount",
    "currencies",
    "digits",
    "fraction_digits",
    "fraction_words",
    "integer_digits",
    "read_amount",
    "words",
]
