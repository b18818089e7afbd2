// SPDX-License-Identifier: MIT
// The Python module dervolis._dervolis over libdervolis; the package dervolis
// re-exports it (python/dervolis/__init__.py) with its type stub beside it.
#include "dervolis/dervolis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;
using namespace py::literals;

namespace {

/// The text of an argument as UTF-8 bytes: a str encoded, or bytes as they are; and the
/// argument as a str, for the NumberError that refuses it.
struct Text {
    std::string_view bytes;
    pybind11::handle source;
};

/// A number argument: a str or bytes read as Text, or an int or decimal.Decimal written
/// out in full; a float is refused, since its digits are not the number that was meant.
struct Number {
    Text text;
};

/// Refuses with dervolis.NumberError: `message`, and as attributes the text refused (or
/// None) and the column of the message's "at column N" (or None).
[[noreturn]] void raiseNumberError(const std::string& message, pybind11::handle text);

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
            // A bytearray may change while the conversion runs without the GIL: a copy.
            if (!PyBytes_Check(source.ptr())) {
                auto copy = reinterpret_steal<object>(PyBytes_FromStringAndSize(
                    value.bytes.data(), static_cast<Py_ssize_t>(value.bytes.size())));
                if (!copy) throw error_already_set();
                value.bytes = std::string_view(PyBytes_AS_STRING(copy.ptr()), value.bytes.size());
                loader_life_support::add_patient(copy);
            }
            auto decoded = reinterpret_steal<object>(PyUnicode_DecodeUTF8(
                value.bytes.data(), static_cast<Py_ssize_t>(value.bytes.size()),
                "surrogateescape"));
            if (!decoded) throw error_already_set();
            value.source = decoded;
            loader_life_support::add_patient(decoded);
            return true;
        }
        value.source = source;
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

/// Takes an int or a Decimal as exactly the number it is: str(int), format(Decimal, "f"),
/// so 1E+3 is "1000"; a str or bytes as Text does.
template <> struct type_caster<Number> {
    PYBIND11_TYPE_CASTER(Number, const_name("str | int | Decimal"));

    bool load(handle source, bool convert)
    {
        if (!source) return false;
        if (PyFloat_Check(source.ptr()))
            throw type_error("a float is inexact: pass a str, int or Decimal");
        if (PyBool_Check(source.ptr()))
            throw type_error("a bool is not a number: pass a str, int or Decimal");
        object written;
        if (PyLong_Check(source.ptr())) {
            const auto exact = reinterpret_steal<object>(PyNumber_Long(source.ptr()));
            if (!exact) throw error_already_set();
            written = reinterpret_steal<object>(PyObject_Str(exact.ptr()));
            if (!written && PyErr_ExceptionMatches(PyExc_ValueError)) {
                PyErr_Clear(); // more digits than Python writes out, far more than words reach
                raiseNumberError("an int of " +
                                     str(exact.attr("bit_length")()).cast<std::string>() +
                                     " bits: far more digits than can be put into words",
                                 none());
            }
            if (!written) throw error_already_set();
        } else if (isinstance(source, decimalType())) {
            // Its exponent tells how many digits it has before they are written out.
            const auto adjusted = source.attr("adjusted")().cast<long long>();
            if (adjusted > kMostDigits || adjusted < -kMostDigits)
                raiseNumberError('"' + str(source).cast<std::string>() +
                                     "\": far more digits than can be put into words",
                                 str(source));
            written = pybind11::str("{:f}").format(source);
        }
        make_caster<Text> text;
        if (!text.load(written ? handle(written) : source, convert)) return false;
        value.text = cast_op<Text&>(text);
        if (written) loader_life_support::add_patient(written);
        return true;
    }

private:
    /// Far beyond the 186 digits that words reach, and short enough to write out.
    static constexpr long long kMostDigits = 100000;

    /// decimal.Decimal, held for the life of the process.
    static handle decimalType()
    {
        static const handle type = object(module_::import("decimal").attr("Decimal")).release();
        return type;
    }
};

} // namespace pybind11::detail

namespace {

/// dervolis.NumberError, set when the module is made; it lives as long as the process.
py::handle numberErrorType;

/// The number N of the first "at column N" after the quoted text that a message starts with.
py::object columnOf(const std::string& message)
{
    std::size_t from = 0;
    if (!message.empty() && message[0] == '"') { // skip the quote, whose \" are escaped
        from = 1;
        while (from < message.size() && message[from] != '"')
            from += message[from] == '\\' ? 2 : 1;
    }
    const std::string_view marker = " at column ";
    const std::size_t at = message.find(marker, from);
    if (at == std::string::npos) return py::none();
    std::size_t column = 0;
    std::size_t end = at + marker.size();
    for (; end < message.size() && message[end] >= '0' && message[end] <= '9'; ++end)
        column = column * 10 + static_cast<std::size_t>(message[end] - '0');
    if (end == at + marker.size()) return py::none();
    return py::int_(column);
}

[[noreturn]] void raiseNumberError(const std::string& message, py::handle text)
{
    py::object error = numberErrorType(message);
    error.attr("text") = text ? py::reinterpret_borrow<py::object>(text) : py::none();
    error.attr("column") = columnOf(message);
    PyErr_SetObject(numberErrorType.ptr(), error.ptr());
    throw py::error_already_set();
}

/// Runs a conversion of the library without the GIL, so that threads convert in
/// parallel, and turns its refusal into dervolis.NumberError about `text`.
template <class Function> auto released(const Text& text, Function convert) -> decltype(convert())
{
    try {
        py::gil_scoped_release release;
        return convert();
    } catch (const dervolis::NumberError& error) {
        raiseNumberError(error.what(), text.source);
    }
}

/// UTF-8 text as a str; bytes that are not UTF-8 come back as the lone surrogates that
/// surrogateescape read them as, so that a text given with them is given back with them.
py::str textOf(std::string_view utf8)
{
    auto decoded = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "surrogateescape"));
    if (!decoded) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(decoded.release());
}

/// The index in the text as a str of byte `at` of its UTF-8 (bytes given are read as UTF-8
/// with surrogateescape, one code point for each byte that is not UTF-8).
std::size_t indexOf(std::string_view utf8, std::size_t at)
{
    std::size_t index = 0;
    for (std::size_t i = 0; i < at && i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t size = b < 0x80           ? 1
                                 : (b >> 5) == 0x6  ? 2
                                 : (b >> 4) == 0xE  ? 3
                                 : (b >> 3) == 0x1E ? 4
                                                    : 1;
        bool whole = i + size <= utf8.size();
        for (std::size_t k = 1; whole && k < size; ++k)
            whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        i += whole ? size : 1;
        ++index;
    }
    return index;
}

/// Whether amounts can be written in the currency of this code, in any letter case.
bool knownCurrency(std::string_view code)
{
    static const std::vector<std::string> codes = dervolis::currencies();
    return std::any_of(codes.begin(), codes.end(), [code](const std::string& known) {
        return std::equal(known.begin(), known.end(), code.begin(), code.end(),
                          [](char a, char b) { return a == (b >= 'a' && b <= 'z' ? b - 32 : b); });
    });
}

/// The value of a keyword option: None stands for its default.
template <class T> T option(const std::optional<T>& given, T fallback)
{
    return given ? *given : fallback;
}

/// The text signature that inspect.signature() reads, from pybind11's first line of
/// the docstring: "words(written: str, *, feminine: bool = False) -> str" gives
/// "words(written, *, feminine=False)", the annotations being the type stub's business.
std::string textSignature(std::string_view typed)
{
    const std::size_t open = typed.find('(');
    std::string plain(typed.substr(0, open + 1));
    int depth = 0;
    char quote = 0;
    bool annotation = false;
    for (std::size_t i = open + 1; i < typed.size(); ++i) {
        const char c = typed[i];
        if (quote) {
            if (!annotation) plain += c;
            if (c == '\\' && i + 1 < typed.size()) {
                if (!annotation) plain += typed[i + 1];
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[' || c == '(') {
            ++depth;
        } else if (c == ']' || (c == ')' && depth > 0)) {
            --depth;
        } else if (c == ')') {
            plain += ')';
            break;
        } else if (depth == 0 && c == ':') {
            annotation = true;
            continue;
        } else if (depth == 0 && (c == ',' || c == '=')) {
            annotation = false;
            if (c == '=') {
                while (!plain.empty() && plain.back() == ' ')
                    plain.pop_back();
                plain += '=';
                while (i + 1 < typed.size() && typed[i + 1] == ' ')
                    ++i;
                continue;
            }
        }
        if (!annotation) plain += c;
    }
    return plain;
}

// A pybind11 function does not pickle (its self is a capsule), and multiprocessing
// sends functions to its workers by pickling them. Each public function is therefore
// a plain builtin of the package that hands its call on to the pybind11 one: pickle
// finds it by its name, and the call costs one C call more, not a Python frame.
constexpr std::array kPublicFunctions{"words",          "fraction_words",  "digits",
                                      "integer_digits", "fraction_digits", "read",
                                      "ordinal_digits", "amount",          "read_amount",
                                      "currencies",     "text_words",      "explain_text_words"};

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
    // "name(signature)\n--\n\n" starts the docstring of a builtin that has a text signature.
    const std::string doc = py::str(target.attr("__doc__"));
    const std::size_t firstLineEnd = std::min(doc.find('\n'), doc.size());
    std::size_t rest = firstLineEnd;
    while (rest < doc.size() && doc[rest] == '\n')
        ++rest;
    f.doc = textSignature(std::string_view(doc).substr(0, firstLineEnd)) + "\n--\n\n" +
            doc.substr(rest);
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

/// The form that the keyword arguments name; case, gender and kind are names as the
/// converter takes them ("genitive", "K", "feminine", "plural-only"), None for the default.
dervolis::Form formOf(const std::optional<Text>& grammaticalCase,
                      const std::optional<Text>& gender = std::nullopt,
                      const std::optional<Text>& kind = std::nullopt, bool definite = false,
                      bool plural = false)
{
    dervolis::Form form;
    if (grammaticalCase) form.grammatical_case = dervolis::parse_case(grammaticalCase->bytes);
    if (gender) form.gender = dervolis::parse_gender(gender->bytes);
    if (kind) form.kind = dervolis::parse_kind(kind->bytes);
    form.definite = definite;
    form.plural = plural;
    return form;
}

using OptionalText = std::optional<Text>;

} // namespace

PYBIND11_MODULE(_dervolis, module)
{
    module.doc() = "Numbers between digits and Lithuanian words, both ways.";
    module.attr("__version__") = dervolis::version();

    // NumberError is a ValueError: the text given is not a number of the kind asked for.
    auto& numberError =
        py::register_exception<dervolis::NumberError>(module, "NumberError", PyExc_ValueError);
    numberError.attr("__module__") = "dervolis";
    numberError.attr("__doc__") =
        "Text that is not a number (or not words of one); the message says what is wrong and "
        "where. text is the text refused (a number given as int or Decimal written out), column "
        "the place in it that the message names, counted in characters from 1; either is None "
        "when there is none.";
    numberError.attr("text") = py::none();
    numberError.attr("column") = py::none();
    numberErrorType = numberError;

    using Flag = std::optional<bool>;
    module.def(
        "words",
        [](Number written, Flag feminine, Flag lowercase, OptionalText grammaticalCase,
           OptionalText gender, OptionalText kind, Flag definite, Flag plural) {
            const dervolis::Options options{option(feminine, false), option(lowercase, false)};
            if (!grammaticalCase && !gender && !kind && !option(definite, false) &&
                !option(plural, false))
                return released(written.text,
                                [&] { return dervolis::words(written.text.bytes, options); });
            const dervolis::Form form = formOf(grammaticalCase, gender, kind,
                                               option(definite, false), option(plural, false));
            return released(written.text,
                            [&] { return dervolis::words(written.text.bytes, form, options); });
        },
        "written"_a, py::kw_only(), "feminine"_a = false, "lowercase"_a = false,
        "case"_a = py::none(), "gender"_a = py::none(), "kind"_a = py::none(), "definite"_a = false,
        "plural"_a = false,
        "The words of a written number: words(\"12,05\") gives \"Dvylika sveikų penkios "
        "šimtosios\".\n\n"
        "written is a str (or UTF-8 bytes), an int or a decimal.Decimal, taken exactly; a float "
        "is refused with TypeError, since its digits are not the number meant (12.05 is "
        "12.0500000000000007105...). Blanks around a str, a sign (+, -, U+2212), thousands "
        "groups separated by spaces and a decimal comma or point are allowed, or a common "
        "fraction (\"2/3\"). feminine gives the feminine cardinals (viena, dvi...) for counting "
        "feminine nouns; lowercase leaves out the capital initial. None for any keyword is its "
        "default.\n\n"
        "The form: case is nominative, genitive, dative, accusative, instrumental, locative or "
        "vocative, or its Lithuanian name (kilmininkas) or short form (K); gender is masculine "
        "or feminine; kind is cardinal, ordinal, plural-only or collective; definite and plural "
        "ask for an ordinal's definite or plural form: words(\"2026\", case=\"genitive\") gives "
        "\"Dviejų tūkstančių dvidešimt šešių\", words(\"2000\", kind=\"ordinal\", "
        "definite=True) \"Dutūkstantasis\". Raises NumberError for text that is not a written "
        "number, for a name that is no case, gender or kind, and for a form the number does not "
        "have (the collective of 12, an ordinal fraction, definite without ordinal).");
    module.def(
        "fraction_words",
        [](Text digits, Flag lowercase, OptionalText grammaticalCase) {
            const dervolis::FractionOptions options{option(lowercase, false)};
            if (!grammaticalCase)
                return released(digits,
                                [&] { return dervolis::fraction_words(digits.bytes, options); });
            const dervolis::Form form = formOf(grammaticalCase);
            return released(digits,
                            [&] { return dervolis::fraction_words(digits.bytes, form, options); });
        },
        "digits"_a, py::kw_only(), "lowercase"_a = false, "case"_a = py::none(),
        "The words of the digits after the decimal separator: fraction_words(\"05\") gives "
        "\"Penkios šimtosios\"; \"\" when they are all zeros. case as for words(). Raises "
        "NumberError.");
    module.def(
        "digits",
        [](Text text, Flag point) {
            return released(text, [&] {
                return dervolis::digits(text.bytes, option(point, false)
                                                        ? dervolis::Separator::Point
                                                        : dervolis::Separator::Comma);
            });
        },
        "text"_a, py::kw_only(), "point"_a = false,
        "The digits of a number in words, integer or whole decimal: digits(\"du šimtai trys\") "
        "gives \"203\", digits(\"dvylika sveikų penkios šimtosios\") gives \"12,05\".\n\n"
        "Any letter case; the marks on š, č, ų, ū are optional. point writes a decimal point "
        "instead of the comma. Raises NumberError naming the word that cannot be read or is "
        "out of place: the words must say the number as it is written (\"šimtas šimtas\" "
        "is refused).");
    module.def(
        "integer_digits",
        [](Text text) {
            return released(text, [&] { return dervolis::integer_digits(text.bytes); });
        },
        "text"_a,
        "The digits of integer words: integer_digits(\"penki tūkstančiai dvidešimt\") "
        "gives \"5020\". Raises NumberError.");
    module.def(
        "fraction_digits",
        [](Text text) {
            return released(text, [&] { return dervolis::fraction_digits(text.bytes); });
        },
        "text"_a,
        "The digits after the decimal separator that fraction words name: "
        "fraction_digits(\"trys tūkstantosios\") gives \"003\". Raises NumberError.");
    module.def(
        "read",
        [](Text text) {
            auto read = dervolis::read(text.bytes);
            std::vector<std::string> forms;
            forms.reserve(read.forms.size());
            for (const dervolis::Form& form : read.forms)
                forms.push_back(dervolis::describe(form));
            return std::pair{std::move(read.digits), std::move(forms)};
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
        [](Number written, OptionalText currency, Flag cents_digits, Flag omit_zero_cents,
           Flag lowercase, OptionalText grammaticalCase) {
            const dervolis::AmountOptions options{
                currency ? currency->bytes : std::string_view("EUR"), option(cents_digits, false),
                option(omit_zero_cents, false), option(lowercase, false)};
            // A refusal of a currency that is not known is about the currency's text.
            const Text& refused = knownCurrency(options.currency) ? written.text : *currency;
            if (!grammaticalCase)
                return released(refused,
                                [&] { return dervolis::amount(written.text.bytes, options); });
            const dervolis::Form form = formOf(grammaticalCase);
            return released(refused,
                            [&] { return dervolis::amount(written.text.bytes, form, options); });
        },
        "written"_a, py::kw_only(), "currency"_a = "EUR", "cents_digits"_a = false,
        "omit_zero_cents"_a = false, "lowercase"_a = false, "case"_a = py::none(),
        "The words of an amount of money: amount(\"1234,56\") gives \"Vienas tūkstantis du "
        "šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\".\n\n"
        "The amount is a written number (a str, an int or a decimal.Decimal, as for words()) "
        "with at most two digits after the separator (\"12,5\" is 12,50). currency is an ISO "
        "4217 code (see currencies()); cents_digits writes the cents as \"56 ct\"; "
        "omit_zero_cents leaves out \"nulis centų\"; lowercase leaves out the capital initial; "
        "case as for words() puts the numbers and the nouns in that case. None for any keyword "
        "is its default. Raises NumberError.");
    module.def(
        "read_amount",
        [](Text text, Flag point) {
            auto read = released(text, [&] {
                return dervolis::read_amount(text.bytes, option(point, false)
                                                             ? dervolis::Separator::Point
                                                             : dervolis::Separator::Comma);
            });
            return std::pair{std::move(read.amount), std::move(read.currency)};
        },
        "text"_a, py::kw_only(), "point"_a = false,
        "The amount and currency that words name: read_amount(\"penki eurai dešimt centų\") gives "
        "(\"5,10\", \"EUR\").\n\n"
        "Any letter case, marks optional, the currency named by any form of its noun, the cents "
        "in words, as digits (\"56 ct\") or missing. point writes a decimal point instead of the "
        "comma. Raises NumberError naming the word that is wrong.");
    module.def(
        "text_words",
        [](Text text) {
            std::string said;
            {
                py::gil_scoped_release release;
                said = dervolis::text_words(text.bytes);
            }
            return textOf(said);
        },
        "text"_a,
        "Running Lithuanian text with each number in it said in words, in the form the sentence "
        "calls for: text_words(\"Kalbėjau su 3 mokiniais.\") gives \"Kalbėjau su trimis "
        "mokiniais.\".\n\n"
        "The form is the one an ending on the number names (3-iąją), else the one the noun "
        "after it says, else the case of the preposition before it, else the nominative; dates, "
        "times, amounts, units, percentages and Roman centuries too. Everything else comes out "
        "as it went in. Never raises for any text.");
    module.def(
        "explain_text_words",
        [](Text text) {
            std::vector<dervolis::TextNumber> numbers;
            {
                py::gil_scoped_release release;
                numbers = dervolis::explain_text_words(text.bytes);
            }
            py::list found;
            for (const dervolis::TextNumber& number : numbers)
                found.append(py::make_tuple(indexOf(text.bytes, number.begin),
                                            indexOf(text.bytes, number.end), textOf(number.written),
                                            textOf(number.result), textOf(number.why)));
            return found;
        },
        "text"_a,
        "The numbers that text_words() says, in order, as tuples (begin, end, written, result, "
        "why): where each was in the text as a str (text[begin:end] is written), what it "
        "became, and the "
        "rule that chose its form (\"noun mokiniais: instrumental plural masculine\", "
        "\"preposition iki: genitive\", \"default: nominative\").");
    module.def("currencies", &dervolis::currencies,
               "The ISO 4217 codes of the currencies that amounts can be written in, \"EUR\" "
               "first.");

    makePicklable(module, std::make_index_sequence<kPublicFunctions.size()>{});
}
