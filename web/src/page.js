// SPDX-License-Identifier: MIT
// The page: one decimal number in two columns, digits above words, the integer
// part left and the fraction part right. Typing in any field rewrites the field
// of the other kind in its column, and the whole number in words below. Uses the
// global Dervolis of dervolis-page.js.
(function () {
"use strict";

const MAX_INTEGER_DIGITS = 186;
const MAX_FRACTION_DIGITS = 185;
const MAX_AMOUNT_CENTS_DIGITS = 2;

const TEXTS = {
    en: {
        title: "Numbers in Lithuanian words",
        formDescription: "One decimal number: the integer part on the left, a decimal comma, the fractional part on the right. Each part is shown in digits above and in Lithuanian words below; typing in either rewrites the other.",
        modeLabel: "Write as",
        modeNumber: "a number",
        modeAmount: "an amount of money",
        currencyLabel: "Currency",
        caseLabel: "Case",
        nominative: "nominative",
        genitive: "genitive",
        dative: "dative",
        accusative: "accusative",
        instrumental: "instrumental",
        locative: "locative",
        vocative: "vocative",
        genderLabel: "Gender",
        masculine: "masculine",
        feminine: "feminine",
        kindLabel: "Kind",
        cardinal: "cardinal (du)",
        ordinal: "ordinal (antras)",
        pluralOnly: "plural-only (dveji)",
        collective: "collective (dvejetas)",
        definite: "definite (antrasis)",
        plural: "plural (antri)",
        runningLabel: "Numbers in running text",
        runningDescription: "Lithuanian sentences with their numbers: said in words in the form the sentence calls for (for speech synthesis), or number words written in digits (for subtitles and search).",
        runningToWords: "numbers said in words",
        runningToDigits: "number words in digits",
        runningText: "Text",
        runningResult: "The text with its numbers converted",
        runningHint: "Kalbėjau su 3 mokiniais.",
        wholeLabel: "The whole number in words",
        wholeAmountLabel: "The amount in words",
        copy: "Copy the words",
        copied: "Copied",
        copyFailed: "The browser did not let the words be copied; select them and copy",
        integerDigits: "Integer part in digits",
        integerWords: "Integer part in words",
        fractionDigits: "Fractional part in digits",
        fractionWords: "Fractional part in words",
        integerDigitsDescription: `The digits before the decimal comma, at most ${MAX_INTEGER_DIGITS}. Typing here writes the number in Lithuanian words in the field below.`,
        integerWordsDescription: "The integer part in Lithuanian words. Typing words here writes their digits in the field above.",
        fractionDigitsDescription: `The digits after the decimal comma, at most ${MAX_FRACTION_DIGITS}. Typing here writes the fraction in Lithuanian words in the field below.`,
        fractionWordsDescription: "The digits after the decimal comma as a fraction in Lithuanian words. Typing words here writes their digits in the field above.",
        integerPart: "Integer part",
        fractionPart: "Fractional part",
        digitsHint: "Digits",
        wordsHint: "Words",
        onlyDigits: "Only digits can be typed here",
        atMost: (n) => `At most ${n} digits fit here`,
        noSign: "No sign here: the digit fields hold a number without + or −",
        zerosOnly: "Zeros after the comma add nothing, so they have no words",
        commonFraction: "A common fraction does not fit the digit fields, which hold a decimal number",
        ordinalNoAmount: "An ordinal is no amount of money: choose to write a number",
        nothingToCopy: "There are no words to copy",
        noscript: "This page needs JavaScript.",
    },
    lt: {
        title: "Skaičiai žodžiais",
        formDescription: "Vienas dešimtainis skaičius: kairėje sveikoji dalis, tada dešimtainis kablelis, dešinėje trupmeninė dalis. Kiekviena dalis rodoma skaitmenimis viršuje ir lietuviškais žodžiais apačioje; rašant viename lauke, perrašomas kitas.",
        modeLabel: "Rašyti kaip",
        modeNumber: "skaičių",
        modeAmount: "pinigų sumą",
        currencyLabel: "Valiuta",
        caseLabel: "Linksnis",
        nominative: "vardininkas",
        genitive: "kilmininkas",
        dative: "naudininkas",
        accusative: "galininkas",
        instrumental: "įnagininkas",
        locative: "vietininkas",
        vocative: "šauksmininkas",
        genderLabel: "Giminė",
        masculine: "vyriškoji",
        feminine: "moteriškoji",
        kindLabel: "Rūšis",
        cardinal: "kiekinis (du)",
        ordinal: "kelintinis (antras)",
        pluralOnly: "dauginis (dveji)",
        collective: "kuopinis (dvejetas)",
        definite: "įvardžiuotinis (antrasis)",
        plural: "daugiskaita (antri)",
        runningLabel: "Skaičiai tekste",
        runningDescription: "Lietuviški sakiniai su skaičiais: skaičiai sakomi žodžiais tokiu linksniu, kokio reikia sakiniui (kalbos sintezei), arba skaitvardžiai rašomi skaitmenimis (subtitrams ir paieškai).",
        runningToWords: "skaičiai žodžiais",
        runningToDigits: "skaitvardžiai skaitmenimis",
        runningText: "Tekstas",
        runningResult: "Tekstas su paverstais skaičiais",
        runningHint: "Kalbėjau su 3 mokiniais.",
        wholeLabel: "Visas skaičius žodžiais",
        wholeAmountLabel: "Suma žodžiais",
        copy: "Kopijuoti žodžius",
        copied: "Nukopijuota",
        copyFailed: "Naršyklė neleido nukopijuoti žodžių; pažymėkite ir nukopijuokite juos",
        integerDigits: "Sveikoji dalis skaitmenimis",
        integerWords: "Sveikoji dalis žodžiais",
        fractionDigits: "Trupmeninė dalis skaitmenimis",
        fractionWords: "Trupmeninė dalis žodžiais",
        integerDigitsDescription: `Skaitmenys prieš dešimtainį kablelį, ne daugiau kaip ${MAX_INTEGER_DIGITS}. Rašant čia, skaičius lietuviškais žodžiais užrašomas lauke apačioje.`,
        integerWordsDescription: "Sveikoji dalis lietuviškais žodžiais. Rašant čia žodžius, jų skaitmenys užrašomi lauke viršuje.",
        fractionDigitsDescription: `Skaitmenys po dešimtainio kablelio, ne daugiau kaip ${MAX_FRACTION_DIGITS}. Rašant čia, trupmena lietuviškais žodžiais užrašoma lauke apačioje.`,
        fractionWordsDescription: "Skaitmenys po dešimtainio kablelio kaip trupmena lietuviškais žodžiais. Rašant čia žodžius, jų skaitmenys užrašomi lauke viršuje.",
        integerPart: "Sveikoji dalis",
        fractionPart: "Trupmeninė dalis",
        digitsHint: "Skaitmenys",
        wordsHint: "Žodžiai",
        onlyDigits: "Čia rašomi tik skaitmenys",
        atMost: (n) => `Skaitmenų čia telpa ne daugiau kaip ${n}`,
        noSign: "Čia be ženklo: skaitmenų laukuose skaičius rašomas be + ar −",
        zerosOnly: "Nuliai po kablelio nieko nepriduria, todėl žodžiais nerašomi",
        commonFraction: "Paprastoji trupmena netelpa į skaitmenų laukus: juose rašomas dešimtainis skaičius",
        ordinalNoAmount: "Kelintinis skaitvardis nėra pinigų suma: pasirinkite rašyti skaičių",
        nothingToCopy: "Nėra žodžių, kuriuos būtų galima nukopijuoti",
        noscript: "Šiam puslapiui reikia JavaScript.",
    },
};

// Lithuanian when the browser's first language is, English otherwise.
const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
const language = /^lt\b/i.test(languages[0]) ? "lt" : "en";
const text = TEXTS[language];
document.documentElement.lang = language;

const $ = (id) => document.getElementById(id);

// Each part's column from the template: its fields get the ids PART-digits and
// PART-words, their notes and descriptions, and the accessible names of the window.
for (const part of ["integer", "fraction"]) {
    const column = $("column").content.firstElementChild.cloneNode(true);
    for (const kind of ["digits", "words"]) {
        const field = column.querySelector(`.${kind}`);
        const id = `${part}-${kind}`;
        const name = part + kind[0].toUpperCase() + kind.slice(1); // integerDigits...
        field.id = id;
        column.querySelector(`.${kind}-note`).id = `${id}-note`;
        const description = document.createElement("span");
        description.id = `${id}-description`;
        description.textContent = text[`${name}Description`];
        $("descriptions").append(description);
        field.setAttribute("aria-label", text[name]);
        field.setAttribute("aria-describedby", `${id}-description ${id}-note`);
        field.placeholder = text[`${kind}Hint`]; // the window's grey hints
    }
    const label = column.querySelector(".column-label");
    label.id = `${part}-label`;
    label.textContent = text[`${part}Part`];
    const comma = $("columns").querySelector(".comma");
    if (part === "integer") comma.before(column);
    else comma.after(column);
}

const mode = $("mode"), currency = $("currency"), grammaticalCase = $("case"), gender = $("gender");
const kind = $("kind"), definite = $("definite"), plural = $("plural");
const wholeWords = $("whole-words"), wholeNote = $("whole-note");
const copyButton = $("copy"), copyNote = $("copy-note");

// The form chosen for the integer's numeral: an amount's numerals agree with its
// currency, so it takes only a case; definite and plural belong to ordinals.
function form() {
    if (mode.value === "amount") return { case: grammaticalCase.value };
    const ordinal = kind.value === "ordinal";
    return { case: grammaticalCase.value, gender: gender.value, kind: kind.value,
             definite: ordinal && definite.checked, plural: ordinal && plural.checked };
}

// A column: its digit field, its word area, and how each is turned into the other. Both
// fields show the same number, or one of them is empty and the note at the word area
// says why: `refused` is "words" when the words typed name no number (the digits are
// emptied, the words kept), "digits" when the digits have no words in the chosen form
// (the words are emptied), null when the fields agree.
const columns = {
    integer: {
        digits: $("integer-digits"), words: $("integer-words"), maxDigits: MAX_INTEGER_DIGITS,
        toWords: (digits) => Dervolis.words(digits, form()),
        toDigits: (words) => Dervolis.integerDigits(words),
        refused: null,
    },
    fraction: {
        digits: $("fraction-digits"), words: $("fraction-words"), maxDigits: MAX_FRACTION_DIGITS,
        toWords: (digits) => Dervolis.fractionWords(digits, { case: grammaticalCase.value }),
        toDigits: (words) => Dervolis.fractionDigits(words),
        refused: null,
    },
};

for (const element of document.querySelectorAll("[data-text]"))
    element.textContent = text[element.dataset.text];
document.title = `Dervolis: ${text.title}`;
for (const code of Dervolis.currencies()) currency.add(new Option(code, code));
// Each choice of a form: the name the library takes, and its text's key.
const FORM_CHOICES = {
    case: ["nominative", "genitive", "dative", "accusative", "instrumental", "locative", "vocative"],
    gender: ["masculine", "feminine"],
    kind: ["cardinal", "ordinal", "plural-only", "collective"],
};
for (const [id, names] of Object.entries(FORM_CHOICES))
    for (const name of names)
        $(id).add(new Option(text[name.replace(/-(.)/, (_, c) => c.toUpperCase())], name));

function note(field, message) {
    $(`${field.id}-note`).textContent = message || "";
}

// A refusal of the core, for a note in the page's language.
function refusal(error) {
    if (!(error instanceof Dervolis.NumberError)) throw error;
    return error.messageIn(language);
}

// The time from the last key pressed in a digit field to its words written, and to
// the start of the frame that shows them, in milliseconds, for the benchmark.
const timing = { keyDown: NaN, keystrokeToWords: NaN, keystrokeToFrame: NaN };
window.DervolisPage = { timing };

// The digits put into words; digits without words in the chosen form empty the word area.
function writeWords(column) {
    const digits = column.digits.value;
    column.refused = null;
    note(column.words);
    try {
        column.words.value = digits === "" ? "" : column.toWords(digits);
        if (digits !== "" && column.words.value === "") note(column.words, text.zerosOnly); // "00"
    } catch (error) {
        column.words.value = "";
        column.refused = "digits";
        note(column.words, refusal(error));
    }
}

// The words read into digits; words that name no number (or one too long) empty the digits.
function writeDigits(column) {
    note(column.digits); // the digits are rewritten: a refused edit of theirs is past
    note(column.words);
    column.refused = null;
    const words = column.words.value;
    let digits = "", why = "";
    if (words.trim() !== "") {
        try {
            digits = column.toDigits(words);
            if (digits.length > column.maxDigits) why = text.atMost(column.maxDigits);
        } catch (error) {
            why = refusal(error);
        }
    }
    if (why) {
        digits = "";
        column.refused = "words";
        note(column.words, why);
    }
    column.digits.value = digits;
}

// The whole number in words below the columns, when both columns agree; Copy copies it.
function writeWhole() {
    const integer = columns.integer.digits.value, fraction = columns.fraction.digits.value;
    const amount = mode.value === "amount";
    $("whole-label").textContent = amount ? text.wholeAmountLabel : text.wholeLabel;
    copyNote.textContent = "";
    wholeNote.textContent = "";
    wholeWords.value = "";
    // A column whose fields disagree has its note; the whole would name another number.
    if (!columns.integer.refused && !columns.fraction.refused && (integer !== "" || fraction !== "")) {
        const written = (integer || "0") + (fraction ? "," + fraction : "");
        try {
            wholeWords.value = amount
                ? Dervolis.amount(written, { currency: currency.value, case: grammaticalCase.value })
                : Dervolis.words(written, form());
        } catch (error) {
            wholeNote.textContent = refusal(error);
        }
    }
    copyButton.disabled = wholeWords.value === "";
}

function fits(column, digits) {
    if (digits.length <= column.maxDigits) return true;
    note(column.digits, text.atMost(column.maxDigits));
    return false;
}

function changed(column) {
    writeWords(column);
    writeWhole();
}

// A digit ordinal ("2026-ųjų") pasted: its digits go into the integer field, the fraction
// field empties, and the form choices take the form its ending names.
function pasteOrdinal(field, written) {
    if (mode.value === "amount") {
        note(field, text.ordinalNoAmount);
        return;
    }
    let read;
    try {
        read = Dervolis.read(Dervolis.words(written));
    } catch (error) {
        note(field, refusal(error));
        return;
    }
    // The ending may leave the gender open (-ųjų): the chosen gender stays when it can.
    const chosen = read.forms.find((f) => f.gender === gender.value) ?? read.forms[0];
    grammaticalCase.value = chosen.case;
    gender.value = chosen.gender;
    kind.value = chosen.kind;
    definite.checked = chosen.definite;
    plural.checked = chosen.plural;
    columns.integer.digits.value = read.digits;
    columns.fraction.digits.value = "";
    for (const column of Object.values(columns)) column.refused = null; // both from the digits now
    rewriteAll();
}

// A text pasted or dropped into a digit field, as the window's paste takes it: digits go in
// where they are put; a number as people write it ("1 234,56") fills both digit fields when
// it has a decimal separator; a digit ordinal sets the form; a sign, a common fraction and
// text that is no written number are refused with the reason.
function paste(column, pasted) {
    const field = column.digits;
    const trimmed = pasted.trim();
    if (trimmed === "") return;
    if (/^[0-9]+$/.test(trimmed)) {
        const value = replaceSelection(field, trimmed);
        if (!fits(column, value)) return;
        field.value = value;
        changed(column);
        return;
    }
    try {
        Dervolis.words(trimmed);
    } catch (error) {
        note(field, refusal(error));
        return;
    }
    if (/^[+\-−]/.test(trimmed)) {
        note(field, text.noSign);
        return;
    }
    if (trimmed.includes("/")) {
        note(field, text.commonFraction);
        return;
    }
    if (/\p{L}/u.test(trimmed)) {
        pasteOrdinal(field, trimmed);
        return;
    }
    const bare = trimmed.replace(/[^0-9,.]/g, ""); // the groups' separators go
    const separator = bare.search(/[,.]/);
    if (separator < 0) {
        const value = replaceSelection(field, bare);
        if (!fits(column, value)) return;
        field.value = value;
        changed(column);
        return;
    }
    const integer = bare.slice(0, separator), fraction = bare.slice(separator + 1);
    if (!fits(columns.integer, integer) || !fits(columns.fraction, fraction)) return;
    columns.integer.digits.value = integer;
    columns.fraction.digits.value = fraction;
    changed(columns.integer);
    changed(columns.fraction);
}

function replaceSelection(field, inserted) {
    const start = field.selectionStart, end = field.selectionEnd;
    return field.value.slice(0, start) + inserted + field.value.slice(end);
}

// Digit fields take digits alone: a typed comma or point goes on to the fraction field, a
// pasted written number is taken as the window takes it, anything else is refused with a
// note and the field kept as it was. A refusal's note stays while the user types digits on
// after it (the "5" after a refused "-"), and goes at any other change of the field.
function guardDigits(column, event) {
    const field = column.digits;
    if (!event.inputType.startsWith("insert")) {
        note(field);
        return;
    }
    const inserted = event.data !== null ? event.data
        : event.dataTransfer ? event.dataTransfer.getData("text/plain") : "";
    const typed = event.inputType === "insertText";
    if (typed && /^[0-9]+$/.test(inserted)) {
        if (!fits(column, replaceSelection(field, inserted))) event.preventDefault();
        return;
    }
    if (event.inputType === "insertCompositionText") return; // not cancelable; read on input
    event.preventDefault();
    note(field);
    if (typed && column === columns.integer && /^[,.]$/.test(inserted)) {
        const after = field.value.slice(field.selectionEnd);
        field.value = field.value.slice(0, field.selectionStart);
        changed(column);
        const fraction = columns.fraction.digits;
        if (after !== "") {
            fraction.value = after.slice(0, MAX_FRACTION_DIGITS);
            changed(columns.fraction);
        }
        fraction.focus();
        fraction.setSelectionRange(fraction.value.length, fraction.value.length);
        return;
    }
    if (typed && [...inserted].length === 1) {
        note(field, /^[+\-−]$/.test(inserted) ? text.noSign : text.onlyDigits);
        return;
    }
    paste(column, inserted);
}

for (const column of Object.values(columns)) {
    column.digits.addEventListener("beforeinput", (event) => guardDigits(column, event));
    column.digits.addEventListener("keydown", (event) => {
        timing.keyDown = event.timeStamp;
    });
    column.digits.addEventListener("input", () => {
        changed(column);
        const keyDown = timing.keyDown;
        timing.keystrokeToWords = performance.now() - keyDown;
        requestAnimationFrame(() => {
            timing.keystrokeToFrame = performance.now() - keyDown;
        });
    });
    column.words.addEventListener("input", () => {
        writeDigits(column);
        writeWhole();
    });
}

// After a change of the form: each column's words written again from its digits, but words
// that name no number are kept as typed (and read again), never replaced by nothing.
function rewriteAll() {
    // An amount's numbers agree with its currency's nouns: no gender or kind to choose.
    $("currency-choice").hidden = mode.value !== "amount";
    for (const choice of document.querySelectorAll(".number-only")) choice.hidden = mode.value === "amount";
    for (const choice of document.querySelectorAll(".ordinal-only"))
        choice.hidden = mode.value === "amount" || kind.value !== "ordinal";
    for (const column of Object.values(columns)) {
        if (column.refused === "words") writeDigits(column);
        else writeWords(column);
    }
    writeWhole();
}
for (const choice of [mode, currency, grammaticalCase, gender, kind, definite, plural])
    choice.addEventListener("change", rewriteAll);

copyButton.addEventListener("click", async () => {
    const words = wholeWords.value;
    if (words === "") {
        copyNote.textContent = text.nothingToCopy;
        return;
    }
    try {
        await navigator.clipboard.writeText(words);
        copyNote.textContent = text.copied;
    } catch {
        copyNote.textContent = text.copyFailed;
    }
});

// Running text, converted whole as it is typed: numbers said in words, or number words
// written in digits. The text functions take any text and never throw.
const runningText = $("running-text"), runningResult = $("running-result");
runningText.placeholder = text.runningHint;
function convertRunningText() {
    const toWords = document.querySelector("input[name=direction]:checked").value === "words";
    runningResult.value = toWords ? Dervolis.textWords(runningText.value) : Dervolis.textDigits(runningText.value);
}
runningText.addEventListener("input", convertRunningText);
for (const direction of document.querySelectorAll("input[name=direction]"))
    direction.addEventListener("change", convertRunningText);

rewriteAll();
convertRunningText();
})();
