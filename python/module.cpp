// SPDX-License-Identifier: MIT
// The Python module dervolis._dervolis over libdervolis; the package dervolis
// re-exports it (python/dervolis/__init__.py) with its type stub beside it.
#include "dervolis/dervolis.h"
#include "stored_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <pybind11/eval.h>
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

/// A keyword option that is True, False or None (its default).
struct Flag {
    std::optional<bool> value;
};

/// Refuses with dervolis.NumberError: `message`, and as attributes the text refused (or
/// None) and the column of the message's "at column N" (or None).
[[noreturn]] void raiseNumberError(const std::string& message, pybind11::handle text);

/// Refuses a str that holds a lone surrogate which stands for no byte (U+D800, say): it
/// is no character and has no UTF-8. The message names it and its column.
[[noreturn]] void refuseLoneSurrogate(pybind11::handle text);

/// The TypeError for an argument of a type that is not taken, naming those that are.
[[noreturn]] void refuseType(pybind11::handle argument, const char* accepted)
{
    throw pybind11::type_error(std::string("expected ") + accepted + ", not " +
                               std::string(pybind11::str(argument.get_type().attr("__name__"))));
}

} // namespace

namespace pybind11::detail {

/// Reads a str as UTF-8. A str that holds bytes which were not UTF-8 (sys.argv, or a file
/// read with errors="surrogateescape", keeps them as lone surrogates) gives those bytes,
/// which the refusal then names; any other lone surrogate raises UnicodeEncodeError. Either
/// beats "incompatible function arguments" for an argument that is a str.
template <> struct type_caster<Text> {
    PYBIND11_TYPE_CASTER(Text, const_name("str | bytes"));

    bool load(handle source, bool convert)
    {
        if (!source) return false;
        if (!PyUnicode_Check(source.ptr())) {
            if (!PyBytes_Check(source.ptr()) && !PyByteArray_Check(source.ptr()))
                refuseType(source, "a str or bytes");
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
        if (!encoded) {
            if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) throw error_already_set();
            PyErr_Clear();
            refuseLoneSurrogate(source);
        }
        value.bytes = std::string_view(PyBytes_AS_STRING(encoded.ptr()),
                                       static_cast<std::size_t>(PyBytes_GET_SIZE(encoded.ptr())));
        loader_life_support::add_patient(encoded);
        return true;
    }
};

/// Takes True, False or None; anything else is one TypeError saying so, not a list of
/// signatures.
template <> struct type_caster<Flag> {
    PYBIND11_TYPE_CASTER(Flag, const_name("bool | None"));

    bool load(handle source, bool)
    {
        if (!source) return false;
        if (source.is_none()) {
            value.value.reset();
        } else if (PyBool_Check(source.ptr())) {
            value.value = source.ptr() == Py_True;
        } else {
            refuseType(source, "True, False or None");
        }
        return true;
    }
};

/// Takes an int or a Decimal as exactly the number it is: str(int), format(Decimal, "f"),
/// so 1E+3 is "1000"; a str or bytes as Text does.
template <> struct type_caster<Number> {
    PYBIND11_TYPE_CASTER(Number, const_name("str | bytes | int | Decimal"));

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
        } else if (!PyUnicode_Check(source.ptr()) && !PyBytes_Check(source.ptr()) &&
                   !PyByteArray_Check(source.ptr())) {
            refuseType(source, "a str, bytes, int or Decimal");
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
    py::object error = numberErrorType(
        message, text ? py::reinterpret_borrow<py::object>(text) : py::none(), columnOf(message));
    PyErr_SetObject(numberErrorType.ptr(), error.ptr());
    throw py::error_already_set();
}

/// UTF-8 of a code point that is no surrogate.
void appendUtf8(std::string& out, Py_UCS4 c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// U+D800, or \uD800 inside a quoted text.
std::string codePoint(Py_UCS4 c, const char* prefix)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name(prefix);
    for (int shift = 12; shift >= 0; shift -= 4)
        name += kHex[(c >> shift) & 0xF];
    return name;
}

void refuseLoneSurrogate(py::handle text)
{
    constexpr Py_ssize_t kShown = 60; // characters, as the library's messages quote text
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text.ptr());
    std::string shown = "\"";
    Py_ssize_t lone = -1;
    for (Py_ssize_t i = 0; i < length; ++i) {
        const Py_UCS4 c = PyUnicode_READ_CHAR(text.ptr(), i);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        // U+DC80 to U+DCFF stand for the bytes 80 to FF that were not UTF-8.
        if (surrogate && lone < 0 && !(c >= 0xDC80 && c <= 0xDCFF)) lone = i;
        if (i >= kShown) continue;
        if (surrogate || c < 0x20 || c == 0x7F)
            shown += codePoint(c, "\\u");
        else if (c == '"' || c == '\\')
            shown += "\\" + std::string(1, static_cast<char>(c));
        else
            appendUtf8(shown, c);
    }
    shown += length > kShown ? "...\" (" + std::to_string(length) + " characters)" : "\"";
    if (lone < 0) lone = 0; // not reached: the encoder failed on one
    raiseNumberError(shown + ": " + codePoint(PyUnicode_READ_CHAR(text.ptr(), lone), "U+") +
                         " at column " + std::to_string(lone + 1) +
                         " is a lone surrogate, not a character",
                     text);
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

bool option(const Flag& given, bool fallback)
{
    return given.value.value_or(fallback);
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
constexpr std::array kPublicFunctions{
    "words",       "fraction_words",      "digits",     "integer_digits",    "fraction_digits",
    "read",        "ordinal_digits",      "amount",     "read_amount",       "currencies",
    "text_digits", "explain_text_digits", "text_words", "explain_text_words"};

struct Forwarded {
    std::string doc;
    PyObject* target = nullptr; // kept for the life of the process
    PyMethodDef method{};
    Py_ssize_t positional = -1; // how many arguments may be positional; -1: any
    std::string keywords;       // the keyword-only options: "feminine=, lowercase=, ..."
};

/// The number of positional parameters and the keyword-only ones of a plain signature
/// "words(written, *, feminine=False, lowercase=False)": 1 and "feminine=, lowercase=".
void readSignature(std::string_view signature, Forwarded& f)
{
    const std::size_t open = signature.find('(');
    const std::size_t close = signature.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return;
    const std::string_view parameters = signature.substr(open + 1, close - open - 1);
    Py_ssize_t positional = 0;
    bool keywordOnly = false;
    for (std::size_t at = 0; at <= parameters.size();) {
        std::size_t end = std::min(parameters.find(',', at), parameters.size());
        std::string_view parameter = parameters.substr(at, end - at);
        while (!parameter.empty() && parameter.front() == ' ')
            parameter.remove_prefix(1);
        at = end + 1;
        if (parameter.empty() || parameter == "/") continue;
        if (parameter == "*") {
            keywordOnly = true;
            continue;
        }
        if (!keywordOnly) {
            ++positional;
            continue;
        }
        if (!f.keywords.empty()) f.keywords += ", ";
        f.keywords += parameter.substr(0, parameter.find('='));
        f.keywords += '=';
    }
    if (keywordOnly) f.positional = positional;
}

std::array<Forwarded, kPublicFunctions.size()> forwarded;

template <std::size_t I>
PyObject* forward(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* names)
{
    const Forwarded& f = forwarded[I];
    // An option given by position: one clear TypeError rather than pybind11's overloads.
    if (f.positional >= 0 && nargs > f.positional) {
        PyErr_Format(PyExc_TypeError,
                     "%s() takes %zd positional argument%s (%zd given); its options are "
                     "keyword-only: %s",
                     kPublicFunctions[I], f.positional, f.positional == 1 ? "" : "s", nargs,
                     f.keywords.c_str());
        return nullptr;
    }
    return PyObject_Vectorcall(f.target, args, static_cast<std::size_t>(nargs), names);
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
    const std::string signature = textSignature(std::string_view(doc).substr(0, firstLineEnd));
    readSignature(signature, f);
    f.doc = signature + "\n--\n\n" + doc.substr(rest);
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

/// What `parse` makes of a name; a refusal is a NumberError whose text is the name.
template <class Parse> auto parsed(const Text& name, Parse parse) -> decltype(parse(name.bytes))
{
    try {
        return parse(name.bytes);
    } catch (const dervolis::NumberError& error) {
        raiseNumberError(error.what(), name.source);
    }
}

/// The form that the keyword arguments name; case, gender and kind are names as the
/// converter takes them ("genitive", "K", "feminine", "plural-only"), None for the default.
dervolis::Form formOf(const std::optional<Text>& grammaticalCase,
                      const std::optional<Text>& gender = std::nullopt,
                      const std::optional<Text>& kind = std::nullopt, bool definite = false,
                      bool plural = false)
{
    dervolis::Form form;
    if (grammaticalCase) form.grammatical_case = parsed(*grammaticalCase, dervolis::parse_case);
    if (gender) form.gender = parsed(*gender, dervolis::parse_gender);
    if (kind) form.kind = parsed(*kind, dervolis::parse_kind);
    form.definite = definite;
    form.plural = plural;
    return form;
}

using OptionalText = std::optional<Text>;

/// Running text as UTF-8: a str encoded (its lone surrogates from surrogateescape as the
/// bytes they stand for), bytes or a bytearray copied; whether it came as bytes.
std::pair<std::string, bool> runningText(const py::handle& text)
{
    if (PyBytes_Check(text.ptr()) || PyByteArray_Check(text.ptr()))
        return {std::string(py::bytes(py::reinterpret_borrow<py::object>(text))), true};
    if (!PyUnicode_Check(text.ptr()))
        throw py::type_error("text is a str or bytes, not " +
                             std::string(py::str(py::type::handle_of(text).attr("__name__"))));
    auto encoded = py::reinterpret_steal<py::object>(
        PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogateescape"));
    if (!encoded) throw py::error_already_set();
    return {std::string(py::bytes(encoded)), false};
}

/// Text handed back as it came: bytes for bytes; a str otherwise, any bytes that are not
/// UTF-8 (passed through from the text) as surrogateescape keeps them.
py::object sameKind(const std::string& text, bool bytes)
{
    if (bytes) return py::bytes(text);
    auto decoded = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "surrogateescape"));
    if (!decoded) throw py::error_already_set();
    return decoded;
}

/// Runs `convert(utf8, out)` on running text without the GIL and hands the result back as
/// the text came: bytes for bytes, a str for a str. A str's characters become UTF-8, and the
/// result a str's characters, without the GIL too, so that threads hold it only to make the
/// result's str; a str holding surrogates (bytes kept by surrogateescape) takes the codec's
/// road, under the GIL.
template <class Convert> py::object convertRunningText(const py::handle& text, Convert convert)
{
    // Kept by each thread from call to call: no allocation, and nothing freed under the GIL;
    // a thread that once took a book keeps no book's room.
    constexpr std::size_t kKept = std::size_t{1} << 20;
    thread_local std::string out;
    thread_local std::string utf8;
    thread_local dervolis::python::DecodedText decoded;
    for (std::string* buffer : {&out, &utf8, &decoded.storage}) {
        if (buffer->capacity() > kKept) std::string().swap(*buffer);
        buffer->clear();
    }
    if (PyBytes_Check(text.ptr())) { // immutable, and kept alive by the caller: no copy
        const std::string_view bytes(PyBytes_AS_STRING(text.ptr()),
                                     static_cast<std::size_t>(PyBytes_GET_SIZE(text.ptr())));
        {
            py::gil_scoped_release release;
            convert(bytes, out);
        }
        return py::bytes(out);
    }
    if (!PyUnicode_Check(text.ptr()) || PyUnicode_READY(text.ptr()) < 0) {
        const auto [bytes, isBytes] = runningText(text); // a bytearray, or the refusal
        {
            py::gil_scoped_release release;
            convert(bytes, out);
        }
        return sameKind(out, isBytes);
    }
    const bool ascii = PyUnicode_IS_ASCII(text.ptr());
    const dervolis::python::StoredText stored{
        static_cast<int>(PyUnicode_KIND(text.ptr())), PyUnicode_DATA(text.ptr()),
        static_cast<std::size_t>(PyUnicode_GET_LENGTH(text.ptr()))};
    bool encoded = false;
    bool wellFormed = false;
    {
        py::gil_scoped_release release;
        encoded = ascii || dervolis::python::appendUtf8(stored, utf8);
        if (encoded) {
            convert(ascii ? std::string_view(static_cast<const char*>(stored.data), stored.length)
                          : std::string_view(utf8),
                    out);
            wellFormed = dervolis::python::decodeUtf8(out, decoded);
        }
    }
    if (!encoded) {
        const auto [bytes, isBytes] = runningText(text);
        {
            py::gil_scoped_release release;
            convert(bytes, out);
        }
        return sameKind(out, isBytes);
    }
    if (!wellFormed) return sameKind(out, false);
    PyObject* result = PyUnicode_New(static_cast<Py_ssize_t>(decoded.length),
                                     static_cast<Py_UCS4>(decoded.widest));
    if (!result) throw py::error_already_set();
    std::memcpy(PyUnicode_DATA(result), decoded.storage.data(), decoded.storage.size());
    return py::reinterpret_steal<py::object>(result);
}

/// The characters (code points) of UTF-8 text before byte `at`, as a str counts them; ill-formed
/// bytes count one each, as surrogateescape decodes them.
std::size_t charactersBefore(std::string_view text, std::size_t at)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < at;) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t size = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
        bool wellFormed = size == 1 || i + size <= at;
        for (std::size_t k = 1; wellFormed && k < size; ++k)
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        i += wellFormed ? size : 1;
        ++count;
    }
    return count;
}

dervolis::Strictness strictness(const Flag& lenient)
{
    return option(lenient, false) ? dervolis::Strictness::Lenient : dervolis::Strictness::Strict;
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
    numberError.attr("__doc__") =
        "Text that is not a number (or not words of one); the message says what is wrong and "
        "where. text is the text refused (a number given as int or Decimal written out), column "
        "the place in it that the message names, counted in characters from 1; either is None "
        "when there is none.";
    numberError.attr("text") = py::none();
    numberError.attr("column") = py::none();
    // NumberError(message, text, column), as the module raises it; pickled with both.
    py::dict scope;
    scope["ValueError"] = py::reinterpret_borrow<py::object>(PyExc_ValueError);
    py::exec(R"(
def __init__(self, message, text=None, column=None):
    ValueError.__init__(self, message)
    self.text = text
    self.column = column
)",
             scope);
    numberError.attr("__init__") = scope["__init__"];
    numberErrorType = numberError;

    module.def(
        "words",
        [](Number written, Flag feminine, Flag lowercase, OptionalText grammaticalCase,
           OptionalText gender, OptionalText kind, Flag definite, Flag plural) {
            const dervolis::Options options{option(feminine, false), option(lowercase, false)};
            // Two genders asked for are refused, not one of them chosen.
            if (options.feminine && gender &&
                parsed(*gender, dervolis::parse_gender) == dervolis::Gender::Masculine)
                throw py::value_error(
                    "feminine=True and gender=" + std::string(py::repr(gender->source)) +
                    " ask for two genders: give one");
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
        "feminine nouns (gender=\"masculine\" beside it is refused); lowercase leaves out the "
        "capital initial. None for any keyword is its "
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
        [](Text text, Flag lenient) {
            return released(
                text, [&] { return dervolis::integer_digits(text.bytes, strictness(lenient)); });
        },
        "text"_a, py::kw_only(), "lenient"_a = false,
        "The digits of integer words: integer_digits(\"penki tūkstančiai dvidešimt\") "
        "gives \"5020\".\n\n"
        "lenient reads as the Dervolis window does, building the digits from the right: "
        "integer_digits(\"šimtas šimtas\", lenient=True) gives \"100\", and the words may "
        "name more than 186 digits. Raises NumberError.");
    module.def(
        "fraction_digits",
        [](Text text, Flag lenient) {
            return released(
                text, [&] { return dervolis::fraction_digits(text.bytes, strictness(lenient)); });
        },
        "text"_a, py::kw_only(), "lenient"_a = false,
        "The digits after the decimal separator that fraction words name: "
        "fraction_digits(\"trys tūkstantosios\") gives \"003\". lenient reads as the "
        "Dervolis window does, without comparing the numerator with the denominator. Raises "
        "NumberError.");
    module.def(
        "read",
        [](Text text) {
            auto read = released(text, [&] { return dervolis::read(text.bytes); });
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
        "ordinal_digits",
        [](Text text) {
            return released(text, [&] { return dervolis::ordinal_digits(text.bytes); });
        },
        "text"_a,
        "An ordinal in words as digits with the ending the norms write: "
        "ordinal_digits(\"du tūkstančiai dvidešimt šeštųjų\") gives \"2026-ųjų\"; words() "
        "takes \"2026-ųjų\" back into words. Raises NumberError for words that are no "
        "ordinal.");
    module.def(
        "amount",
        [](Number written, OptionalText currency, Flag cents_digits, Flag omit_zero_cents,
           Flag lowercase, OptionalText grammaticalCase) {
            const dervolis::AmountOptions options{
                currency ? currency->bytes : std::string_view(), option(cents_digits, false),
                option(omit_zero_cents, false), option(lowercase, false)};
            // A refusal of a currency that is not known is about the currency's text.
            const Text& refused =
                !currency || knownCurrency(options.currency) ? written.text : *currency;
            if (!grammaticalCase)
                return released(refused,
                                [&] { return dervolis::amount(written.text.bytes, options); });
            const dervolis::Form form = formOf(grammaticalCase);
            return released(refused,
                            [&] { return dervolis::amount(written.text.bytes, form, options); });
        },
        "written"_a, py::kw_only(), "currency"_a = py::none(), "cents_digits"_a = false,
        "omit_zero_cents"_a = false, "lowercase"_a = false, "case"_a = py::none(),
        "The words of an amount of money: amount(\"1234,56\") gives \"Vienas tūkstantis du "
        "šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\".\n\n"
        "The amount is a written number (a str, an int or a decimal.Decimal, as for words()) "
        "with at most two digits after the separator other than zeros (\"12,5\" is 12,50, "
        "Decimal(\"12.300\") 12,30), and a str may carry its currency's code or sign before or "
        "after the digits (\"12 USD\", \"€12\", \"12,50 €\"). currency is an ISO 4217 code "
        "(see currencies()); None takes the code or sign written with the amount, else EUR, "
        "and one written that is not currency's is refused; cents_digits writes the cents as \"56 "
        "ct\"; "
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
        "Any letter case, marks optional, the currency named by any form of its noun or by its "
        "code or sign (\"penki EUR\"), the cents in words, as digits (\"56 ct\", \"56ct\") or "
        "missing. point writes a decimal point instead of the "
        "comma. Raises NumberError naming the word that is wrong.");
    module.def(
        "text_words",
        [](const py::handle& text) {
            return convertRunningText(text, [](std::string_view utf8, std::string& out) {
                dervolis::text_words(utf8, out);
            });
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
        [](const py::handle& text) {
            const auto [bytes, isBytes] = runningText(text);
            std::vector<dervolis::TextNumber> found;
            {
                py::gil_scoped_release release;
                found = dervolis::explain_text_words(bytes);
            }
            py::list numbers;
            for (const dervolis::TextNumber& n : found) {
                const std::size_t begin = isBytes ? n.begin : charactersBefore(bytes, n.begin);
                const std::size_t end =
                    isBytes ? n.end : begin + charactersBefore(n.written, n.written.size());
                numbers.append(py::make_tuple(begin, end, sameKind(n.written, isBytes),
                                              sameKind(n.result, isBytes), py::str(n.why)));
            }
            return numbers;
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

    module.def(
        "text_digits",
        [](const py::handle& text, Flag all, unsigned min, Flag group) {
            const dervolis::TextDigitsOptions options{option(all, false), min, option(group, true)};
            return convertRunningText(text, [&options](std::string_view utf8, std::string& out) {
                dervolis::text_digits(utf8, options, out);
            });
        },
        "text"_a, py::kw_only(), "all"_a = false, "min"_a = 0u, "group"_a = true,
        "Running Lithuanian text with its number words written in digits, everything else "
        "as it is: text_digits(\"su dvidešimčia vaikų\") gives \"su 20 vaikų\", "
        "text_digits(\"trečiąją vietą\") gives \"3-iąją vietą\".\n\n"
        "text is a str or bytes, and the result is of the same kind; any text is taken and "
        "nothing is raised for it. A plural scale word with no number before it (tūkstančiai "
        "žmonių) stays a word, and so does a lone vienas, viena, pirmas, pirma unless all; "
        "numbers below min stay words; group=False writes 150000 instead of 150 000 (grouped "
        "with a no-break space from five digits on).");
    module.def(
        "explain_text_digits",
        [](const py::handle& text, Flag all, unsigned min, Flag group) {
            const auto [bytes, isBytes] = runningText(text);
            const dervolis::TextDigitsOptions options{option(all, false), min, option(group, true)};
            std::vector<dervolis::TextNumber> found;
            {
                py::gil_scoped_release release;
                found = dervolis::explain_text_digits(bytes, options);
            }
            py::list numbers;
            for (const dervolis::TextNumber& n : found) {
                const std::size_t begin = isBytes ? n.begin : charactersBefore(bytes, n.begin);
                const std::size_t end =
                    isBytes ? n.end : begin + charactersBefore(n.written, n.written.size());
                numbers.append(py::make_tuple(begin, end, sameKind(n.written, isBytes),
                                              sameKind(n.result, isBytes), py::str(n.why)));
            }
            return numbers;
        },
        "text"_a, py::kw_only(), "all"_a = false, "min"_a = 0u, "group"_a = true,
        "Every number that text_digits() finds, left to right, as tuples (begin, end, written, "
        "result, why): text[begin:end] is written (str indices for a str, byte offsets for "
        "bytes), result what it became (written again where it stays words) and why the forms "
        "the reader saw or the rule that kept it: explain_text_digits(\"su dvidešimčia "
        "vaikų\")[0][:4] gives (3, 14, \"dvidešimčia\", \"20\").");

    makePicklable(module, std::make_index_sequence<kPublicFunctions.size()>{});
}
