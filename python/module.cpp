// SPDX-License-Identifier: MIT
// The Python module dervolis._dervolis over libdervolis; the package dervolis
// re-exports it (python/dervolis/__init__.py) with its type stub beside it.
#include "dervolis/dervolis.h"

#include <array>
#include <cstddef>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <string>
#include <utility>

namespace py = pybind11;
using namespace py::literals;

namespace {

/// The text of an argument as UTF-8 bytes: a str encoded, or bytes as they are.
struct Text {
    std::string_view bytes;
};

} // namespace

namespace pybind11::detail {

/// Reads a str as UTF-8. A str that holds bytes which were not UTF-8 (sys.argv, or a file
/// read with errors="surrogateescape", keeps them as lone surrogates) gives those bytes,
/// which the refusal then names; any other lone surrogate raises UnicodeEncodeError. Either
/// beats "incompatible function arguments" for an argument that is a str.
template <> struct type_caster<Text> {
    PYBIND11_TYPE_CASTER(Text, const_name("str"));

    bool load(handle source, bool convert)
    {
        if (!source || !PyUnicode_Check(source.ptr())) {
            make_caster<std::string_view> raw;
            if (!raw.load(source, convert)) return false;
            value.bytes = cast_op<std::string_view>(raw);
            return true;
        }
        Py_ssize_t size = 0;
        if (const char* utf8 = PyUnicode_AsUTF8AndSize(source.ptr(), &size)) {
            value.bytes = std::string_view(utf8, static_cast<std::size_t>(size));
            return true;
        }
        PyErr_Clear();
        auto encoded = reinterpret_steal<object>(
            PyUnicode_AsEncodedString(source.ptr(), "utf-8", "surrogateescape"));
        if (!encoded) throw error_already_set();
        value.bytes = std::string_view(PyBytes_AS_STRING(encoded.ptr()),
                                       static_cast<std::size_t>(PyBytes_GET_SIZE(encoded.ptr())));
        loader_life_support::add_patient(encoded);
        return true;
    }
};

} // namespace pybind11::detail

namespace {

// A pybind11 function does not pickle (its self is a capsule), and multiprocessing
// sends functions to its workers by pickling them. Each public function is therefore
// a plain builtin of the package that hands its call on to the pybind11 one: pickle
// finds it by its name, and the call costs one C call more, not a Python frame.
constexpr std::array kPublicFunctions{
    "words", "fraction_words", "digits", "integer_digits", "fraction_digits",
    "read",  "ordinal_digits", "amount", "read_amount",    "currencies"};

struct Forwarded {
    std::string doc;
    PyObject* target = nullptr; // kept for the life of the process
    PyMethodDef method{};
};

std::array<Forwarded, kPublicFunctions.size()> forwarded;

template <std::size_t I>
PyObject* forward(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* names)
{
    return PyObject_Vectorcall(forwarded[I].target, args, static_cast<std::size_t>(nargs), names);
}

// The signature of a METH_FASTCALL | METH_KEYWORDS builtin.
using FastCall = PyObject* (*)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*);

/// Replaces the module's function kPublicFunctions[I] by a builtin of the package
/// "dervolis" that calls it, with the same name and docstring.
template <std::size_t I> void makePicklable(py::module_& module)
{
    const char* name = kPublicFunctions[I];
    Forwarded& f = forwarded[I];
    const py::object target = module.attr(name);
    f.doc = py::str(target.attr("__doc__"));
    f.target = target.inc_ref().ptr();
    f.method = {name,
                reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(FastCall{&forward<I>})),
                METH_FASTCALL | METH_KEYWORDS, f.doc.c_str()};
    const py::str package("dervolis");
    auto function =
        py::reinterpret_steal<py::object>(PyCFunction_NewEx(&f.method, nullptr, package.ptr()));
    if (!function) throw py::error_already_set();
    module.attr(name) = function;
}

template <std::size_t... I> void makePicklable(py::module_& module, std::index_sequence<I...>)
{
    (makePicklable<I>(module), ...);
}

} // namespace

PYBIND11_MODULE(_dervolis, module)
{
    module.doc() = "Numbers between digits and Lithuanian words, both ways.";
    module.attr("__version__") = dervolis::version();

    // NumberError is a ValueError: the text given is not a number of the kind asked for.
    auto& numberError =
        py::register_exception<dervolis::NumberError>(module, "NumberError", PyExc_ValueError);
    numberError.attr("__module__") = "dervolis";
    numberError.attr("__doc__") = "Text that is not a number (or not words of one); the message "
                                  "says what is wrong and where.";

    module.def(
        "words",
        [](Text written, bool feminine, bool lowercase) {
            return dervolis::words(written.bytes, {feminine, lowercase});
        },
        "written"_a, py::kw_only(), "feminine"_a = false, "lowercase"_a = false,
        "The words of a written number: words(\"12,05\") gives \"Dvylika sveikų penkios "
        "šimtosios\".\n\n"
        "Blanks around it, a sign (+, -, U+2212), thousands groups separated by spaces and a "
        "decimal comma or point are allowed. feminine gives the feminine cardinals (viena, "
        "dvi...) for counting feminine nouns; lowercase leaves out the capital initial. Raises "
        "NumberError for text that is not a written number.");
    module.def(
        "fraction_words",
        [](Text digits, bool lowercase) {
            return dervolis::fraction_words(digits.bytes, {lowercase});
        },
        "digits"_a, py::kw_only(), "lowercase"_a = false,
        "The words of the digits after the decimal separator: fraction_words(\"05\") gives "
        "\"Penkios šimtosios\"; \"\" when they are all zeros. Raises NumberError.");
    module.def(
        "digits",
        [](Text text, bool point) {
            return dervolis::digits(text.bytes, point ? dervolis::Separator::Point
                                                      : dervolis::Separator::Comma);
        },
        "text"_a, py::kw_only(), "point"_a = false,
        "The digits of a number in words, integer or whole decimal: digits(\"du šimtai trys\") "
        "gives \"203\", digits(\"dvylika sveikų penkios šimtosios\") gives \"12,05\".\n\n"
        "Any letter case; the marks on š, č, ų, ū are optional. point writes a decimal point "
        "instead of the comma. Raises NumberError naming the word that cannot be read or is "
        "out of place: the words must say the number as it is written (\"šimtas šimtas\" "
        "is refused).");
    module.def(
        "integer_digits", [](Text text) { return dervolis::integer_digits(text.bytes); }, "text"_a,
        "The digits of integer words: integer_digits(\"penki tūkstančiai dvidešimt\") "
        "gives \"5020\". Raises NumberError.");
    module.def(
        "fraction_digits", [](Text text) { return dervolis::fraction_digits(text.bytes); },
        "text"_a,
        "The digits after the decimal separator that fraction words name: "
        "fraction_digits(\"trys tūkstantosios\") gives \"003\". Raises NumberError.");
    module.def(
        "read",
        [](Text text) {
            auto read = dervolis::read(text.bytes);
            return std::pair{std::move(read.digits), std::move(read.forms)};
        },
        "text"_a,
        "Integer words in any form read back: read(\"dviem\") gives (\"2\", [\"cardinal "
        "masculine dative\", \"cardinal feminine dative\", \"cardinal masculine instrumental\", "
        "\"cardinal feminine instrumental\"]), the digits and every form the words can be.\n\n"
        "Any case, gender and kind (cardinal, ordinal, plural-only, collective), definite or "
        "not, singular or plural, any letter case, every mark optional. Raises NumberError "
        "naming the word that is no number word or whose form disagrees with the words after "
        "it (\"dviejų tūkstančiai\").");
    module.def(
        "ordinal_digits", [](Text text) { return dervolis::ordinal_digits(text.bytes); }, "text"_a,
        "An ordinal in words as digits with the ending the norms write: "
        "ordinal_digits(\"du tūkstančiai dvidešimt šeštųjų\") gives \"2026-ųjų\"; words() "
        "takes \"2026-ųjų\" back into words. Raises NumberError for words that are no "
        "ordinal.");
    module.def(
        "amount",
        [](Text written, Text currency, bool cents_digits, bool omit_zero_cents, bool lowercase) {
            return dervolis::amount(written.bytes,
                                    {currency.bytes, cents_digits, omit_zero_cents, lowercase});
        },
        "written"_a, py::kw_only(), "currency"_a = "EUR", "cents_digits"_a = false,
        "omit_zero_cents"_a = false, "lowercase"_a = false,
        "The words of an amount of money: amount(\"1234,56\") gives \"Vienas tūkstantis du "
        "šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\".\n\n"
        "The amount is a written number with at most two digits after the separator (\"12,5\" "
        "is 12,50). currency is an ISO 4217 code (see currencies()); cents_digits writes the "
        "cents as \"56 ct\"; omit_zero_cents leaves out \"nulis centų\"; lowercase leaves out the "
        "capital initial. Raises NumberError.");
    module.def(
        "read_amount",
        [](Text text, bool point) {
            auto read = dervolis::read_amount(text.bytes, point ? dervolis::Separator::Point
                                                                : dervolis::Separator::Comma);
            return std::pair{std::move(read.amount), std::move(read.currency)};
        },
        "text"_a, py::kw_only(), "point"_a = false,
        "The amount and currency that words name: read_amount(\"penki eurai dešimt centų\") gives "
        "(\"5,10\", \"EUR\").\n\n"
        "Any letter case, marks optional, the currency named by any form of its noun, the cents "
        "in words, as digits (\"56 ct\") or missing. point writes a decimal point instead of the "
        "comma. Raises NumberError naming the word that is wrong.");
    module.def("currencies", &dervolis::currencies,
               "The ISO 4217 codes of the currencies that amounts can be written in, \"EUR\" "
               "first.");

    makePicklable(module, std::make_index_sequence<kPublicFunctions.size()>{});
}
