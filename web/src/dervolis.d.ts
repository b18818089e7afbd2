// SPDX-License-Identifier: MIT
// Types of the dervolis package, for editors and TypeScript.

/** Text that is not a number (or not words of one); the message says what is wrong and where. */
export class NumberError extends Error {
    name: "NumberError";
    /** The text refused; a bigint given, written out. */
    text: string | null;
    /** The place in text that the message names ("at column 3"), in characters from 1; null when it names none. */
    column: number | null;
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
    /** Feminine cardinals (viena, dvi...) for counting feminine nouns. */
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

export interface AmountOptions {
    /** ISO 4217 code in any letter case, "EUR" by default (see currencies()). */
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

export interface ReadAmount {
    /** The amount with two digits after the separator: "5,10". */
    amount: string;
    /** The currency's ISO 4217 code: "EUR". */
    currency: string;
}

/**
 * The words of a written number or a common fraction ("2/3") in a form: words("12,05") gives
 * "Dvylika sveikų penkios šimtosios". Throws NumberError, also for a form the number does not
 * have (the collective of 12, an ordinal fraction, definite without ordinal).
 */
export function words(written: WrittenNumber, options?: WordsOptions): string;

/** The words of the digits after the decimal separator: fractionWords("05") gives "Penkios šimtosios"; "" for zeros. Throws NumberError. */
export function fractionWords(digits: string, options?: FractionWordsOptions): string;

/** The digits of a number in words, integer or whole decimal: digits("du šimtai trys") gives "203". Throws NumberError. */
export function digits(text: string, options?: DigitsOptions): string;

/** The digits of integer words: integerDigits("penki tūkstančiai dvidešimt") gives "5020". Throws NumberError. */
export function integerDigits(text: string): string;

/** The digits after the separator that fraction words name: fractionDigits("trys tūkstantosios") gives "003". Throws NumberError. */
export function fractionDigits(text: string): string;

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

/** The version of the core, e.g. "0.1.0". */
export const version: string;

declare const dervolis: {
    NumberError: typeof NumberError;
    words: typeof words;
    fractionWords: typeof fractionWords;
    digits: typeof digits;
    integerDigits: typeof integerDigits;
    fractionDigits: typeof fractionDigits;
    amount: typeof amount;
    readAmount: typeof readAmount;
    textWords: typeof textWords;
    explainTextWords: typeof explainTextWords;
    currencies: typeof currencies;
    version: string;
};
export default dervolis;
