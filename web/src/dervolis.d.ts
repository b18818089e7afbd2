// SPDX-License-Identifier: MIT
// Types of the dervolis package, for editors and TypeScript.

/** Text that is not a number (or not words of one); the message says what is wrong and where. */
export class NumberError extends Error {
    name: "NumberError";
    /** The text refused; a bigint given, written out. */
    text: string | null;
    /** The place in text that the message names ("at column 3"), in characters from 1; null when it names none. */
    column: number | null;
    /**
     * The message in a language: "en" is the message itself, "lt" its Lithuanian wording from the
     * core's catalogue ("„du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis"); English for any
     * other, and for the refusals that the catalogue does not word yet.
     */
    messageIn(language: "en" | "lt" | string): string;
}

/**
 * A number as people write it: blanks around it, a sign (+, -, U+2212), thousands groups
 * separated by spaces and a decimal comma or point, as a string; or a bigint. A `number` is
 * refused with a TypeError: it is inexact beyond 2^53 and for most decimal fractions.
 */
export type WrittenNumber = string | bigint;

/**
 * A grammatical case: nominative, genitive, dative, accusative, instrumental, locative,
 * vocative, or its Lithuanian name ("kilmininkas", marks optional) or short form ("K"), in any
 * letter case. A name that is no case throws NumberError.
 */
export type CaseName = string;

export interface WordsOptions {
    /** Feminine cardinals (viena, dvi...) for counting feminine nouns; with a gender that is not feminine, a TypeError. */
    feminine?: boolean;
    /** No capital initial, for words inside a sentence. */
    lowercase?: boolean;
    /** The case of every word that declines: words("2026", { case: "genitive" }) gives "Dviejų tūkstančių dvidešimt šešių". */
    case?: CaseName | null;
    /** "masculine" or "feminine" (also "m", "f", "vyriškoji", "moteriškoji"). */
    gender?: string | null;
    /** "cardinal", "ordinal", "plural-only" or "collective" (also "kiekinis", "kelintinis", "dauginis", "kuopinis"). */
    kind?: string | null;
    /** An ordinal's definite form: words("2000", { kind: "ordinal", definite: true }) gives "Dutūkstantasis". */
    definite?: boolean;
    /** An ordinal's plural. */
    plural?: boolean;
}

export interface FractionWordsOptions {
    /** No capital initial. */
    lowercase?: boolean;
    /** The case: fractionWords("05", { case: "dative" }) gives "Penkioms šimtosioms". */
    case?: CaseName | null;
}

export interface DigitsOptions {
    /** A decimal point instead of the comma. */
    point?: boolean;
}

export interface ReadOptions {
    /**
     * Read as the Dervolis window reads, building digits from the right: "šimtas šimtas" gives
     * "100", "du šimtai du šimtai" "200200"; a fraction's numerator is not compared with its
     * denominator. Without it the words must say their number as it is written.
     */
    lenient?: boolean;
}

export interface AmountOptions {
    /** ISO 4217 code in any letter case (see currencies()); by default the one written with the number ("12 USD", "€12"), else "EUR". */
    currency?: string;
    /** The cents as two digits ("56 ct") instead of words. */
    centsDigits?: boolean;
    /** No "nulis centų" when there are no cents. */
    omitZeroCents?: boolean;
    /** No capital initial. */
    lowercase?: boolean;
    /** The case; the numerals take the currency's gender. */
    case?: CaseName | null;
}

/** A form of a numeral, as the options of words() name it. */
export interface Form {
    case: "nominative" | "genitive" | "dative" | "accusative" | "instrumental" | "locative" | "vocative";
    gender: "masculine" | "feminine";
    kind: "cardinal" | "ordinal" | "plural-only" | "collective";
    definite: boolean;
    plural: boolean;
}

/** Words read back with the forms they can be in. */
export interface WordsRead {
    /** The digits: "2", or "0,5" for decimal words. */
    digits: string;
    /** Every form the words can be in; words(digits, form) writes each back. */
    forms: Form[];
}

export interface ReadAmount {
    /** The amount with two digits after the separator: "5,10". */
    amount: string;
    /** The currency's ISO 4217 code: "EUR". */
    currency: string;
}

/**
 * The words of a written number or a common fraction ("2/3") in a form: words("12,05") gives
 * "Dvylika sveikų penkios šimtosios". Throws NumberError, also for a form the number does not
 * have (the collective of 12, an ordinal fraction, definite without ordinal). Throws TypeError
 * for options that disagree (feminine with a masculine gender).
 */
export function words(written: WrittenNumber, options?: WordsOptions): string;

/** The words of the digits after the decimal separator: fractionWords("05") gives "Penkios šimtosios"; "" for zeros. Throws NumberError. */
export function fractionWords(digits: string, options?: FractionWordsOptions): string;

/** The digits of a number in words, integer or whole decimal: digits("du šimtai trys") gives "203". Throws NumberError. */
export function digits(text: string, options?: DigitsOptions): string;

/** The digits of integer words: integerDigits("penki tūkstančiai dvidešimt") gives "5020". Throws NumberError naming the word. */
export function integerDigits(text: string, options?: ReadOptions): string;

/** The digits after the separator that fraction words name: fractionDigits("trys tūkstantosios") gives "003". Throws NumberError naming the word. */
export function fractionDigits(text: string, options?: ReadOptions): string;

/**
 * Integer words in any form read back, with every form they can be in: read("dviem") gives
 * { digits: "2", forms: [{ case: "dative", gender: "masculine", kind: "cardinal", definite: false,
 * plural: false }, ...] }. Any case, gender and kind, every mark optional; decimal words in any
 * case as a masculine cardinal. Throws NumberError naming the word that is no number word or
 * whose form disagrees.
 */
export function read(text: string): WordsRead;

/** An ordinal in words as digits with its ending: ordinalDigits("du tūkstančiai dvidešimt šeštųjų") gives "2026-ųjų", which words() takes back. Throws NumberError, also for words that are no ordinal. */
export function ordinalDigits(text: string): string;

/** The words of an amount of money, at most two fraction digits: amount("21,01") gives "Dvidešimt vienas euras vienas centas". Throws NumberError. */
export function amount(written: WrittenNumber, options?: AmountOptions): string;

/** The amount and currency that words name: readAmount("penki eurai") gives { amount: "5,00", currency: "EUR" }. Throws NumberError. */
export function readAmount(text: string, options?: DigitsOptions): ReadAmount;

/** One number found in running text and said. */
export interface TextNumber {
    /** Where it was: text.slice(begin, end) is `written`. */
    begin: number;
    end: number;
    /** The number as written: "3 km". */
    written: string;
    /** What it became: "trys kilometrai". */
    result: string;
    /** The rule that chose its form: "noun mokiniais: instrumental plural masculine". */
    why: string;
}

/**
 * Running Lithuanian text with each number said in words, in the form the sentence calls for:
 * textWords("Kalbėjau su 3 mokiniais.") gives "Kalbėjau su trimis mokiniais.". Never throws for a
 * string.
 */
export function textWords(text: string): string;

/** The numbers that textWords() says, in order, with the rule that chose each one's form. */
export function explainTextWords(text: string): TextNumber[];

/** The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first. */
export function currencies(): string[];

/** How number words in running text are written in digits. */
export interface TextDigitsOptions {
    /** Write a lone vienas, viena, pirmas, pirma (any form) too. */
    all?: boolean;
    /** Keep numbers below this in words (a whole number from 0 to 2^32 - 1). */
    min?: number;
    /** Group five digits and more by three with a no-break space (150 000); true by default. */
    group?: boolean;
}

/** A number found in running text: text.slice(begin, end) is written; result what it became. */
export interface TextNumber {
    begin: number;
    end: number;
    written: string;
    result: string;
    /** The forms the reader saw, or the rule that kept the words. */
    why: string;
}

/** Running text with its number words in digits: textDigits("su dvidešimčia vaikų") gives "su 20 vaikų". Throws only TypeError or RangeError for its arguments. */
export function textDigits(text: string, options?: TextDigitsOptions): string;

/** Every number that textDigits() finds, left to right. */
export function explainTextDigits(text: string, options?: TextDigitsOptions): TextNumber[];

/** The version of the core, e.g. "0.1.0". */
export const version: string;

declare const dervolis: {
    NumberError: typeof NumberError;
    words: typeof words;
    fractionWords: typeof fractionWords;
    digits: typeof digits;
    integerDigits: typeof integerDigits;
    fractionDigits: typeof fractionDigits;
    read: typeof read;
    ordinalDigits: typeof ordinalDigits;
    amount: typeof amount;
    readAmount: typeof readAmount;
    textWords: typeof textWords;
    explainTextWords: typeof explainTextWords;
    currencies: typeof currencies;
    textDigits: typeof textDigits;
    explainTextDigits: typeof explainTextDigits;
    version: string;
};
export default dervolis;
