// SPDX-License-Identifier: MIT
// The JavaScript API over the WebAssembly core, as the Python module has it:
// the same functions and options, with camelCase names. build.mjs puts this text
// after the core's loader (which defines createDervolisCore) twice: into the ES
// module dist/dervolis.js, and into the page's classic script, which works from
// file:// where a module cannot be loaded.

// The core starts synchronously (its module is compiled on the spot), so every
// function can be called as soon as this has run.
const core = {};
createDervolisCore(core);

/** The N of the first "at column N" after the quoted text that a message starts with, or null. */
function columnOf(message) {
    let from = 0;
    if (message.startsWith('"')) { // skip the quote, whose \" are escaped
        from = 1;
        while (from < message.length && message[from] !== '"') from += message[from] === "\\" ? 2 : 1;
    }
    const found = / at column ([0-9]+)/.exec(message.slice(from));
    return found ? Number(found[1]) : null;
}

/**
 * Text that is not a number (or not words of one); the message says what is wrong and where.
 * `text` is the text refused (a bigint written out), `column` the place in it that the message
 * names, in characters from 1; null when there is none. messageIn("lt") words it in
 * Lithuanian from the core's catalogue.
 */
class NumberError extends Error {
    #lithuanian;

    constructor(message, text = null, lithuanian = message) {
        super(message);
        this.name = "NumberError";
        this.text = text;
        this.column = columnOf(message);
        this.#lithuanian = lithuanian;
    }

    /** The message in a language: "en" (the message itself) or "lt"; English for any other. */
    messageIn(language) {
        return language === "lt" ? this.#lithuanian : this.message;
    }
}

// Arguments go to the core as UTF-8 in its input buffer, one after another, and
// the result comes back from its result buffer (see bindings.cpp).
const encoder = new TextEncoder();
const decoder = new TextDecoder();

/** Writes the texts into the core's input buffer; their sizes in bytes. */
function put(...texts) {
    let capacity = 0;
    for (const t of texts) capacity += 3 * t.length; // UTF-8 takes at most 3 bytes per UTF-16 unit
    const at = core._dervolis_input(capacity); // may grow the memory, and so renew HEAPU8
    const memory = core.HEAPU8;
    const sizes = [];
    let offset = at;
    for (const t of texts) {
        const { written } = encoder.encodeInto(t, memory.subarray(offset, at + capacity));
        sizes.push(written);
        offset += written;
    }
    return sizes;
}

// The status of a call whose options contradict each other; api.js words the TypeError.
const CONFLICT = 2;

/** The result of a call about `refused` that returned `status`: its text, or a NumberError. */
function result(status, refused = null) {
    const bytes = (at, size) => decoder.decode(core.HEAPU8.subarray(at, at + size));
    const text = bytes(core._dervolis_result(), core._dervolis_result_size());
    if (status !== 0)
        throw new NumberError(text, refused, bytes(core._dervolis_lithuanian(), core._dervolis_lithuanian_size()));
    return text;
}

function describe(value) {
    if (value === null || value === undefined) return String(value);
    if (Array.isArray(value)) return "an array";
    return typeof value === "object" ? "an object" : `a ${typeof value}`;
}

// A lone surrogate has no UTF-8, so the core could not be given the text as it is.
const LONE_SURROGATE = /\p{Cs}/u;

function text(value, name) {
    if (typeof value !== "string")
        throw new TypeError(`${name} must be a string, not ${describe(value)}`);
    const lone = LONE_SURROGATE.exec(value);
    if (lone)
        throw new TypeError(
            `${name} holds a lone surrogate U+${lone[0].charCodeAt(0).toString(16).toUpperCase()} ` +
                `at index ${lone.index}, which is no character`);
    return value;
}

// A written number: a string as people write it, or a bigint. A number is refused:
// beyond 2^53 it is not the number that was written, and 0.1 is not one tenth.
function written(value, name) {
    if (typeof value === "bigint") return value.toString();
    if (typeof value === "number")
        throw new TypeError(
            `${name} must be a string or a bigint, not a number: a JavaScript number is ` +
                `inexact (beyond 2^53, and most decimal fractions), so its words could name ` +
                `another number; pass the digits as a string ("12,05") or a bigint (12n)`);
    if (typeof value !== "string")
        throw new TypeError(`${name} must be a string or a bigint, not ${describe(value)}`);
    return text(value, name);
}

// The options object of a function: only the names it knows, each of its type. A
// default of null stands for a name (a string) that may be left out.
function options(given, defaults, functionName) {
    if (given === undefined) return defaults;
    if (given === null || typeof given !== "object" || Array.isArray(given))
        throw new TypeError(`the options of ${functionName}() must be an object, not ${describe(given)}`);
    const chosen = { ...defaults };
    for (const [name, value] of Object.entries(given)) {
        if (!Object.hasOwn(defaults, name))
            throw new TypeError(
                `${functionName}() has no option "${name}" (its options: ${Object.keys(defaults).join(", ")})`);
        if (value === undefined || value === null && defaults[name] === null) continue;
        const type = defaults[name] === null ? "string" : typeof defaults[name];
        if (typeof value !== type)
            throw new TypeError(`the option ${name} of ${functionName}() must be a ${type}, not ${describe(value)}`);
        chosen[name] = type === "string" ? text(value, `the option ${name}`) : value;
    }
    return chosen;
}

// The names of a form's case, gender and kind that are given go after the other
// texts; the core takes the size of each, -1 for one left out.
function givenNames(o, names) {
    return names.filter((name) => o[name] !== null).map((name) => o[name]);
}
function nameSizes(o, names, sizes) {
    let given = 0;
    return names.map((name) => (o[name] === null ? -1 : sizes[given++]));
}

/** The words of a written number: words("12,05") gives "Dvylika sveikų penkios šimtosios". */
function words(writtenNumber, wordsOptions) {
    const o = options(wordsOptions, { feminine: false, lowercase: false, case: null, gender: null,
                                      kind: null, definite: false, plural: false }, "words");
    const names = ["case", "gender", "kind"];
    const number = written(writtenNumber, "the number");
    const [size, ...sizes] = put(number, ...givenNames(o, names));
    const status = core._dervolis_words(size, o.feminine, o.lowercase, ...nameSizes(o, names, sizes),
                                        o.definite, o.plural);
    if (status === CONFLICT)
        throw new TypeError(`words() was given feminine: true and gender: "${o.gender}", which ` +
            `disagree; give one of them`);
    return result(status, number);
}

/** The words of the digits after the decimal separator: fractionWords("05") gives "Penkios šimtosios". */
function fractionWords(digitsAfter, fractionOptions) {
    const o = options(fractionOptions, { lowercase: false, case: null }, "fractionWords");
    if (typeof digitsAfter === "bigint" || typeof digitsAfter === "number")
        throw new TypeError(
            `the digits must be a string, not ${describe(digitsAfter)}: the zeros at the ` +
                `start of a fraction count ("05" is five hundredths)`);
    const [size, ...sizes] = put(text(digitsAfter, "the digits"), ...givenNames(o, ["case"]));
    return result(core._dervolis_fraction_words(size, o.lowercase, ...nameSizes(o, ["case"], sizes)),
                  digitsAfter);
}

/** The digits of a number in words: digits("du šimtai trys") gives "203". */
function digits(numberWords, digitsOptions) {
    const o = options(digitsOptions, { point: false }, "digits");
    const [size] = put(text(numberWords, "the words"));
    return result(core._dervolis_digits(size, o.point), numberWords);
}

/**
 * The digits of integer words: integerDigits("penki tūkstančiai dvidešimt") gives "5020";
 * lenient reads as the window does ("šimtas šimtas" gives "100").
 */
function integerDigits(numberWords, readOptions) {
    const o = options(readOptions, { lenient: false }, "integerDigits");
    const [size] = put(text(numberWords, "the words"));
    return result(core._dervolis_integer_digits(size, o.lenient), numberWords);
}

/**
 * The digits after the separator that fraction words name: fractionDigits("trys
 * tūkstantosios") gives "003"; lenient does not compare the numerator with the denominator.
 */
function fractionDigits(numberWords, readOptions) {
    const o = options(readOptions, { lenient: false }, "fractionDigits");
    const [size] = put(text(numberWords, "the words"));
    return result(core._dervolis_fraction_digits(size, o.lenient), numberWords);
}

/**
 * Integer words in any form read back, with every form they can be in, each as the options
 * words() takes: read("dviem") gives { digits: "2", forms: [{ case: "dative", gender:
 * "masculine", kind: "cardinal", definite: false, plural: false }, ...] }.
 */
function read(numberWords) {
    const [size] = put(text(numberWords, "the words"));
    const [digitsRead, ...forms] = result(core._dervolis_read(size), numberWords).split("\n");
    return {
        digits: digitsRead,
        forms: forms.map((line) => {
            const [grammaticalCase, gender, kind, definite, plural] = line.split(" ");
            return { case: grammaticalCase, gender, kind, definite: definite === "1", plural: plural === "1" };
        }),
    };
}

/** An ordinal in words as digits with its ending: ordinalDigits("dvidešimt šeštųjų") gives "26-ųjų". */
function ordinalDigits(numberWords) {
    const [size] = put(text(numberWords, "the words"));
    return result(core._dervolis_ordinal_digits(size), numberWords);
}

/** The words of an amount of money: amount("21,01") gives "Dvidešimt vienas euras vienas centas". */
function amount(writtenAmount, amountOptions) {
    const o = options(amountOptions,
        { currency: null, centsDigits: false, omitZeroCents: false, lowercase: false, case: null }, "amount");
    const number = written(writtenAmount, "the amount");
    // No currency: the one written with the number (12 USD, €12), else the euro.
    const [size, currencySize, ...sizes] = put(number, o.currency ?? "", ...givenNames(o, ["case"]));
    return result(core._dervolis_amount(size, currencySize, o.centsDigits, o.omitZeroCents, o.lowercase,
                                        ...nameSizes(o, ["case"], sizes)), number);
}

/** The amount and currency that words name: readAmount("penki eurai") gives { amount: "5,00", currency: "EUR" }. */
function readAmount(amountWords, readOptions) {
    const o = options(readOptions, { point: false }, "readAmount");
    const [size] = put(text(amountWords, "the words"));
    const read = result(core._dervolis_read_amount(size, o.point), amountWords);
    const space = read.indexOf(" ");
    return { amount: read.slice(0, space), currency: read.slice(space + 1) };
}

// Running text may hold lone surrogates, which have no UTF-8: the text between them is said
// and they are kept where they were.
const LONE_SURROGATES = /(\p{Cs})/u;

/** The text of each well-formed piece said by `say`, the lone surrogates between them kept. */
function piecewise(value, say) {
    const pieces = value.split(LONE_SURROGATES);
    return pieces.map((piece, i) => (i % 2 === 1 || piece === "" ? piece : say(piece)));
}

/**
 * Running Lithuanian text with each number said in words, in the form the sentence calls for:
 * textWords("Kalbėjau su 3 mokiniais.") gives "Kalbėjau su trimis mokiniais.". Never throws for a
 * string.
 */
function textWords(runningText) {
    if (typeof runningText !== "string")
        throw new TypeError(`the text must be a string, not ${describe(runningText)}`);
    return piecewise(runningText, (piece) => {
        const [size] = put(piece);
        return result(core._dervolis_text_words(size));
    }).join("");
}

/** The UTF-16 index in `value` of each UTF-8 byte offset in `offsets` (ascending). */
function indicesOf(value, offsets) {
    const indices = [];
    let bytes = 0;
    let index = 0;
    for (const offset of offsets) {
        while (bytes < offset && index < value.length) {
            const c = value.codePointAt(index);
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            index += c >= 0x10000 ? 2 : 1;
        }
        indices.push(index);
    }
    return indices;
}

/**
 * The numbers that textWords() says, in order: { begin, end, written, result, why } each, where
 * text.slice(begin, end) is written and why names the rule that chose the form ("noun mokiniais:
 * instrumental plural masculine", "preposition iki: genitive", "default: nominative").
 */
function explainTextWords(runningText) {
    if (typeof runningText !== "string")
        throw new TypeError(`the text must be a string, not ${describe(runningText)}`);
    const found = [];
    let start = 0;
    piecewise(runningText, (piece) => {
        const at = runningText.indexOf(piece, start);
        const [size] = put(piece);
        const rows = result(core._dervolis_explain_text_words(size)).split("\n").filter(Boolean);
        for (const row of rows) {
            const [begin, end, written, said, why] = row.split("\t");
            const [from, to] = indicesOf(piece, [Number(begin), Number(end)]);
            found.push({ begin: at + from, end: at + to, written, result: said, why });
        }
        start = at + piece.length;
        return piece;
    });
    return found;
}

/** The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first. */
function currencies() {
    return result(core._dervolis_currencies()).split(" ");
}

/** The option min of the text functions: a whole number from 0 to 2^32 - 1. */
function minimum(value, functionName) {
    if (!Number.isInteger(value) || value < 0 || value > 0xFFFFFFFF)
        throw new RangeError(`the option min of ${functionName}() must be a whole number from 0 to ` +
                             `4294967295, not ${value}`);
    return value;
}

/**
 * Running Lithuanian text with its number words in digits, everything else as it is:
 * textDigits("su dvidešimčia vaikų") gives "su 20 vaikų". Nothing is thrown for text.
 */
function textDigits(runningText, textOptions) {
    const o = options(textOptions, { all: false, min: 0, group: true }, "textDigits");
    const [size] = put(text(runningText, "the text"));
    return result(core._dervolis_text_digits(size, o.all, minimum(o.min, "textDigits"), o.group));
}

/**
 * Every number that textDigits() finds, left to right: { begin, end, written, result, why },
 * text.slice(begin, end) being written; result is the words again where they stay words.
 */
function explainTextDigits(runningText, textOptions) {
    const o = options(textOptions, { all: false, min: 0, group: true }, "explainTextDigits");
    const t = text(runningText, "the text");
    const [size] = put(t);
    const status = core._dervolis_explain_text_digits(size, o.all, minimum(o.min, "explainTextDigits"),
                                                      o.group);
    if (status !== 0) result(status);
    const at = core._dervolis_result();
    const bytes = core.HEAPU8.slice(at, at + core._dervolis_result_size());
    let line = 0;
    const nextLine = () => {
        const end = bytes.indexOf(10, line);
        const numbers = decoder.decode(bytes.subarray(line, end)).split(" ").map(Number);
        line = end + 1;
        return numbers;
    };
    const [count] = nextLine();
    const spans = Array.from({ length: count }, nextLine);
    const encoded = encoder.encode(t);
    const index = (byte) => decoder.decode(encoded.subarray(0, byte)).length;
    let offset = line;
    return spans.map(([begin, end, resultSize, whySize]) => {
        const found = {
            begin: index(begin),
            end: index(end),
            written: decoder.decode(encoded.subarray(begin, end)),
            result: decoder.decode(bytes.subarray(offset, offset + resultSize)),
            why: decoder.decode(bytes.subarray(offset + resultSize, offset + resultSize + whySize)),
        };
        offset += resultSize + whySize;
        return found;
    });
}

/** The version of the core, e.g. "0.1.0". */
const version = result(core._dervolis_version());

const dervolis = {
    NumberError, words, fractionWords, digits, integerDigits, fractionDigits, read, ordinalDigits,
    amount, readAmount, currencies, textDigits, explainTextDigits, textWords, explainTextWords,
    version,
};
