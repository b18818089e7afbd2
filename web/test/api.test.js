// SPDX-License-Identifier: MIT
// What the package adds to the core's conversions: JavaScript's types at its
// edge (strings, bigint, refused numbers, options objects), NumberError, and
// the shapes of its results. The conversions themselves: shared-table.test.js.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import dervolisDefault, * as dervolis from "../dist/dervolis.js";
import { sameText } from "./support.js";

describe("numbers", () => {
    test("a bigint is its decimal digits, a negative one and one beyond 2^53 too", () => {
        sameText(dervolis.words(12n), "Dvylika");
        sameText(dervolis.words(-3n), "Minus trys");
        sameText(dervolis.words(2n ** 64n), dervolis.words("18446744073709551616"));
        sameText(dervolis.amount(1000000n, { omitZeroCents: true }), "Vienas milijonas eurų");
    });

    for (const [name, value] of [["an integer", 12], ["a fraction", 0.1], ["beyond 2^53", 2 ** 53 + 2]]) {
        test(`a number (${name}) is refused as inexact, naming what to pass instead`, () => {
            for (const call of [() => dervolis.words(value), () => dervolis.amount(value)])
                assert.throws(call, (error) => error instanceof TypeError &&
                    /not a number: a JavaScript number is inexact/.test(error.message) &&
                    /as a string \("12,05"\) or a bigint \(12n\)/.test(error.message));
        });
    }

    test("fraction digits are refused as a bigint or a number, which lose their leading zeros", () => {
        for (const value of [5n, 5])
            assert.throws(() => dervolis.fractionWords(value), /the zeros at the start of a fraction count/);
    });

    test("text arguments of another type are refused by type", () => {
        for (const [call, name] of [[() => dervolis.digits(203), "the words must be a string, not a number"],
                                    [() => dervolis.words(null), "must be a string or a bigint, not null"],
                                    [() => dervolis.readAmount(["penki eurai"]), "not an array"],
                                    [() => dervolis.integerDigits(), "must be a string, not undefined"]])
            assert.throws(call, (error) => error instanceof TypeError && error.message.includes(name), name);
    });

    test("a lone surrogate, which has no UTF-8, is refused by its place", () => {
        assert.throws(() => dervolis.digits("du\uD800"), {
            name: "TypeError", message: "the words holds a lone surrogate U+D800 at index 2, which is no character",
        });
        sameText(dervolis.words("1\u{1F600}".slice(0, 1)), "Vienas"); // a whole pair is a character
    });
});

describe("options", () => {
    test("unknown options are refused naming the known ones", () => {
        assert.throws(() => dervolis.words("1", { feminin: true }),
            { name: "TypeError", message: 'words() has no option "feminin" (its options: feminine, lowercase, case, gender, kind, definite, plural)' });
    });

    test("an option of the wrong type is refused", () => {
        assert.throws(() => dervolis.words("1", { feminine: "yes" }),
            { name: "TypeError", message: "the option feminine of words() must be a boolean, not a string" });
        assert.throws(() => dervolis.amount("1", { currency: 978 }), /currency of amount\(\) must be a string/);
        assert.throws(() => dervolis.digits("du", "point"), /options of digits\(\) must be an object/);
    });

    test("the names of a form are strings, null or undefined for the default", () => {
        sameText(dervolis.words("12", { case: null, gender: undefined, kind: null }), "Dvylika");
        sameText(dervolis.amount("2", { case: "naudininkas", currency: "NOK" }), "Dviem Norvegijos kronoms nuliui erių");
        assert.throws(() => dervolis.words("12", { case: 2 }),
            { name: "TypeError", message: "the option case of words() must be a string, not a number" });
        assert.throws(() => dervolis.fractionWords("5", { kind: "ordinal" }), /fractionWords\(\) has no option "kind"/);
        assert.throws(() => dervolis.words("12", { case: "" }), dervolis.NumberError);
    });

    test("an option left undefined takes its default", () => {
        sameText(dervolis.amount("1", { currency: undefined }), "Vienas euras nulis centų");
    });

    test("without a currency an amount is in the one written with it, else in euros", () => {
        sameText(dervolis.amount("12 USD"), "Dvylika JAV dolerių nulis centų");
        sameText(dervolis.amount("€12"), "Dvylika eurų nulis centų");
        sameText(dervolis.amount("12"), "Dvylika eurų nulis centų");
    });

    // Options that say opposite things are refused, never settled by one of them silently.
    for (const [name, call] of [
        ["feminine with masculine", () => dervolis.words("21", { feminine: true, gender: "masculine" })],
        ["feminine with m", () => dervolis.words("21", { feminine: true, gender: "m" })],
        ["feminine with vyriškoji, an ordinal", () => dervolis.words("2", { feminine: true, gender: "Vyriškoji", kind: "ordinal" })],
    ]) {
        test(`options that disagree are refused: ${name}`, () => {
            assert.throws(call, (error) => error instanceof TypeError &&
                /^words\(\) was given feminine: true and gender: ".*", which disagree; give one of them$/.test(error.message));
        });
    }

    test("options that agree are taken, and a digit ordinal with a form of its own is refused", () => {
        sameText(dervolis.words("21", { feminine: true, gender: "feminine" }), "Dvidešimt viena");
        sameText(dervolis.words("21", { feminine: true, case: "dative" }), "Dvidešimt vienai");
        assert.throws(() => dervolis.words("2026-ųjų", { kind: "ordinal" }), dervolis.NumberError);
    });
});

describe("lenient reading", () => {
    // Words that the strict reading refuses and the window's reading takes; words that name
    // no number are refused by both.
    for (const [name, call, wordsRead, lenientDigits] of [
        ["a hundred twice", "integerDigits", "šimtas šimtas", "100"],
        ["groups out of order", "integerDigits", "du šimtai du šimtai", "200200"],
        ["a numerator beyond its denominator", "fractionDigits", "dvylika dešimtųjų", "12"],
        ["no number word", "integerDigits", "kažkas", null],
    ]) {
        test(`${call}: ${name}`, () => {
            for (const strict of [undefined, { lenient: false }])
                assert.throws(() => dervolis[call](wordsRead, strict), dervolis.NumberError);
            if (lenientDigits === null)
                assert.throws(() => dervolis[call](wordsRead, { lenient: true }), dervolis.NumberError);
            else sameText(dervolis[call](wordsRead, { lenient: true }), lenientDigits);
        });
    }
});

describe("read and ordinalDigits", () => {
    // Each form read writes the words back: the forms are what words() takes.
    for (const [name, wordsRead, digitsRead, formsAtLeast] of [
        ["a dative", "dviem", "2", 4],
        ["a definite ordinal plural", "du tūkstančiai dvidešimt šeštųjų", "2026", 2],
        ["a collective", "penketas", "5", 1],
        ["decimal words in a case", "nuliui sveikų penkioms dešimtosioms", "0,5", 1],
    ]) {
        test(`read gives the digits and every form, each writing the words back: ${name}`, () => {
            const read = dervolis.read(wordsRead);
            sameText(read.digits, digitsRead);
            assert.ok(read.forms.length >= formsAtLeast, JSON.stringify(read.forms));
            for (const form of read.forms) {
                assert.deepEqual(Object.keys(form), ["case", "gender", "kind", "definite", "plural"]);
                sameText(dervolis.words(read.digits, { ...form, lowercase: true }), wordsRead);
            }
        });
    }

    test("read names the dative and its genders and the instrumental", () => {
        const forms = dervolis.read("dviem").forms.map((f) => `${f.kind} ${f.gender} ${f.case}`);
        for (const form of ["cardinal masculine dative", "cardinal feminine dative", "cardinal masculine instrumental"])
            assert.ok(forms.includes(form), `${form} in ${forms.join(", ")}`);
    });

    test("ordinalDigits writes the ending that words() reads back", () => {
        sameText(dervolis.ordinalDigits("du tūkstančiai dvidešimt šeštųjų"), "2026-ųjų");
        sameText(dervolis.words(dervolis.ordinalDigits("trečioji"), { lowercase: true }), "trečioji");
    });

    for (const [name, call, refused] of [
        ["read, words whose forms disagree", () => dervolis.read("dviejų tūkstančiai"), "dviejų tūkstančiai"],
        ["read, no number word", () => dervolis.read("du obuoliai"), "du obuoliai"],
        ["ordinalDigits, a cardinal", () => dervolis.ordinalDigits("trys"), "trys"],
    ]) {
        test(`a refusal carries the text refused: ${name}`, () => {
            assert.throws(call, (error) => error instanceof dervolis.NumberError && error.text === refused);
        });
    }

    test("their arguments are strings", () => {
        assert.throws(() => dervolis.read(2n), { name: "TypeError", message: "the words must be a string, not a bigint" });
        assert.throws(() => dervolis.ordinalDigits(), { name: "TypeError", message: "the words must be a string, not undefined" });
    });
});

describe("errors and results", () => {
    test("NumberError is an Error with the library's message", () => {
        try {
            dervolis.words("12a");
            assert.fail("no NumberError");
        } catch (error) {
            assert.ok(error instanceof dervolis.NumberError);
            assert.ok(error instanceof Error);
            assert.equal(error.name, "NumberError");
            sameText(error.message, "\"12a\": 'a' at column 3 is not a digit");
            assert.match(error.stack, /NumberError: "12a"/);
        }
    });

    for (const [name, call, text, column] of [
        ["a letter", () => dervolis.words("12a"), "12a", 3],
        ["a word", () => dervolis.digits("du šimtai kažkas"), "du šimtai kažkas", 11],
        ["a bigint", () => dervolis.amount(10n ** 200n), "1" + "0".repeat(200), null],
        ["a quote holding \"at column\"", () => dervolis.words('"at column 9"x'), '"at column 9"x', 1],
    ]) {
        test(`NumberError carries the text refused and the column named: ${name}`, () => {
            assert.throws(call, (error) => {
                assert.ok(error instanceof dervolis.NumberError);
                assert.equal(error.text, text);
                assert.equal(error.column, column);
                return true;
            });
        });
    }

    // The English message, and its wording from the core's catalogue in Lithuanian; a refusal
    // that the catalogue does not word yet stays English.
    for (const [name, call, lithuanian] of [
        ["a word", () => dervolis.digits("du kažkas"), "„du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis"],
        ["a character", () => dervolis.words("12a"), "„12a“: „a“ (stulpelis 3) nėra skaitmuo"],
        ["words out of order", () => dervolis.integerDigits("du trys"), "„du trys“: „du“ (stulpelis 1) negali būti prieš „trys“"],
        ["no digits", () => dervolis.words("-"), "„-“: nėra skaitmenų"],
        ["a form the number has not", () => dervolis.words("0", { kind: "ordinal" }), "„0“: nulis neturi kelintinio skaitvardžio"],
        ["forms that disagree", () => dervolis.integerDigits("dviejų tūkstantis"),
         "„dviejų tūkstantis“: „tūkstantis“ po „dviejų“ turėtų būti „tūkstančių“"],
        ["an amount", () => dervolis.amount("12,345"),
         "„12,345“: sumoje po dešimtainio skyriklio gali būti ne daugiau kaip du skaitmenys"],
        ["a case name, not in the catalogue yet", () => dervolis.words("1", { case: "kažkas" }), null],
    ]) {
        test(`messageIn words a refusal in Lithuanian: ${name}`, () => {
            assert.throws(call, (error) => {
                assert.ok(error instanceof dervolis.NumberError);
                sameText(error.messageIn("lt"), lithuanian ?? error.message);
                for (const language of ["en", "de", undefined]) sameText(error.messageIn(language), error.message);
                return true;
            });
        });
    }

    test("a refusal leaves the package working", () => {
        assert.throws(() => dervolis.digits("du šimtai kažkas"), dervolis.NumberError);
        sameText(dervolis.digits("du šimtai trys"), "203");
    });

    test("readAmount gives the amount and the currency by name", () => {
        assert.deepEqual(dervolis.readAmount("penki eurai dešimt centų"), { amount: "5,10", currency: "EUR" });
    });

    test("currencies are codes, EUR first, and each writes an amount", () => {
        const codes = dervolis.currencies();
        assert.equal(codes[0], "EUR");
        for (const code of codes) assert.match(dervolis.amount("1", { currency: code }), /^Vien/);
    });

    test("the version is the project's", () => {
        const project = readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8");
        assert.equal(dervolis.version, project.match(/project\(dervolis VERSION ([0-9.]+)/)[1]);
        assert.equal(dervolis.version, JSON.parse(readFileSync(new URL("../package.json", import.meta.url))).version);
    });

    test("the tarball holds the entry points and what every script of the package runs", () => {
        const web = fileURLToPath(new URL("..", import.meta.url));
        const packed = JSON.parse(execFileSync("npm", ["pack", "--dry-run", "--json", "--silent"], {
            cwd: web, encoding: "utf8",
            env: { ...process.env, npm_config_update_notifier: "false", npm_config_audit: "false" },
        }));
        const files = new Set(packed[0].files.map((f) => f.path));
        const shipped = (path) => {
            const bare = path.replace(/^\.\//, "").replace(/\/$/, "");
            return files.has(bare) || [...files].some((f) => f.startsWith(`${bare}/`));
        };
        const manifest = JSON.parse(readFileSync(new URL("../package.json", import.meta.url)));
        for (const path of [manifest.main, manifest.types, ...Object.values(manifest.exports["."])])
            assert.ok(shipped(path), `${path} is not in the tarball`);
        for (const [name, command] of Object.entries(manifest.scripts ?? {}))
            for (const path of command.split(/\s+/).filter((word) => word.includes("/")))
                assert.ok(shipped(path), `the script ${name} runs ${path}, which is not in the tarball`);
    });

    test("the default export holds the named ones, and the types declare each", () => {
        const types = readFileSync(new URL("../dist/dervolis.d.ts", import.meta.url), "utf8");
        for (const [name, value] of Object.entries(dervolis).filter(([n]) => n !== "default")) {
            assert.equal(dervolisDefault[name], value, name);
            assert.match(types, new RegExp(`export (class|function|const) ${name}\\b`), name);
        }
    });
});
