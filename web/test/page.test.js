// SPDX-License-Identifier: MIT
// The page in headless Chromium, as a user types into it: digits to words and
// back, the comma that moves on to the fraction, forms, the copy of the whole
// number, refusals and their notes, pastes, the accessible names, a phone's
// width. Screenshots of both widths go to web/dist/screenshots/. Skipped when
// Chromium is not installed.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { after, before, beforeEach, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { sameText } from "./support.js";
import { KEY, missingBrowser, startBrowser } from "./webdriver.js";

const page = new URL("../dist/index.html", import.meta.url);
const screenshots = fileURLToPath(new URL("../dist/screenshots/", import.meta.url));
const skip = missingBrowser() || (!existsSync(page) && "web/dist/index.html is not built (scripts/web)");

const NO_SIGN = "Čia be ženklo: skaitmenų laukuose skaičius rašomas be + ar −";
const ONLY_DIGITS = "Čia rašomi tik skaitmenys";

describe("the page in Chromium", { skip }, () => {
    let browser;
    before(async () => {
        browser = await startBrowser({ language: "lt" });
    });
    after(() => browser?.close());

    // The page as it opens, with the copy button's clipboard kept where a test can read it
    // (the browser's own stays for the pastes).
    async function openPage() {
        await browser.open(pathToFileURL(fileURLToPath(page)).href);
        await browser.cdp("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
        await browser.run("window.copied = []; window.clipboardWrite = navigator.clipboard.writeText.bind(navigator.clipboard);" +
            "navigator.clipboard.writeText = async (t) => { window.copied.push(t); };");
    }

    const retype = (css, text) => browser.type(css, `${KEY.control}a${KEY.release}${KEY.backspace}${text}`);
    const choose = (css, value) => browser.run(
        "const c = document.querySelector(arguments[0]); c.value = arguments[1]; c.dispatchEvent(new Event('change'));",
        css, value);
    // A paste by the user: the text put on the clipboard, the field's text selected, Ctrl+V.
    async function paste(css, pasted) {
        await browser.run("return window.clipboardWrite(arguments[0])", pasted);
        await browser.run("const field = document.querySelector(arguments[0]); field.focus(); field.select();", css);
        await browser.type(css, `${KEY.control}v${KEY.release}`);
    }
    // Every field and note of the page at once, for a whole picture in one assertion.
    const fields = () => browser.run(`
        const value = (id) => document.getElementById(id).value;
        const note = (id) => document.getElementById(id).textContent;
        return { integerDigits: value("integer-digits"), integerWords: value("integer-words"),
                 fractionDigits: value("fraction-digits"), fractionWords: value("fraction-words"),
                 integerDigitsNote: note("integer-digits-note"), integerWordsNote: note("integer-words-note"),
                 fractionDigitsNote: note("fraction-digits-note"), fractionWordsNote: note("fraction-words-note"),
                 whole: document.getElementById("whole-words").value, wholeNote: note("whole-note"),
                 copyDisabled: document.getElementById("copy").disabled };`);

    // The window's rule: the two fields of a column show the same number, or one of them is
    // empty and the note at the word area says why. Checked with the package's own reading.
    async function assertColumnsAgree() {
        const problems = await browser.run(`
            const problems = [];
            for (const part of ["integer", "fraction"]) {
                const digits = document.getElementById(part + "-digits").value;
                const words = document.getElementById(part + "-words").value;
                const note = document.getElementById(part + "-words-note").textContent;
                if (digits === "" && words === "") continue;
                if (digits === "" || words === "") {
                    if (note === "") problems.push(part + ": one field empty without a note");
                    continue;
                }
                const read = part === "integer" ? Dervolis.read(words).digits : Dervolis.fractionDigits(words);
                const shown = part === "integer" ? digits.replace(/^0+(?=.)/, "") : digits;
                if (read !== shown) problems.push(part + ": " + digits + " beside words of " + read);
            }
            return problems;`);
        assert.deepEqual(problems, []);
    }

    describe("typing", () => {
        before(openPage);

        test("12,05 typed into the integer digits: the comma moves on to the fraction", async () => {
            await browser.type("#integer-digits", "12,05");
            const now = await fields();
            sameText(now.integerDigits, "12");
            sameText(now.fractionDigits, "05");
            sameText(now.integerWords, "Dvylika");
            sameText(now.fractionWords, "Penkios šimtosios");
            sameText(now.whole, "Dvylika sveikų penkios šimtosios");
        });

        test("the copy button copies the whole number in words", async () => {
            await browser.click("#copy");
            assert.deepEqual(await browser.run("return window.copied"), ["Dvylika sveikų penkios šimtosios"]);
            sameText(await browser.text("#copy-note"), "Nukopijuota");
            mkdirSync(screenshots, { recursive: true });
            writeFileSync(`${screenshots}page.png`, await browser.screenshot());
        });

        test("words typed into the word areas give their digits", async () => {
            await retype("#integer-words", "du šimtai trys");
            sameText(await browser.value("#integer-digits"), "203");
            await retype("#fraction-words", "TRYS TUKSTANTOSIOS");
            sameText(await browser.value("#fraction-digits"), "003");
            sameText(await browser.text("#whole-words"), "Du šimtai trys sveiki trys tūkstantosios");
            await retype("#integer-words", "dvylika");
            sameText(await browser.value("#integer-digits"), "12");
        });

        test("the genitive puts both columns and the whole number into the genitive", async () => {
            await choose("#case", "genitive");
            const now = await fields();
            sameText(now.integerWords, "Dvylikos");
            sameText(now.fractionWords, "Trijų tūkstantųjų");
            sameText(now.whole, "Dvylikos sveikų trijų tūkstantųjų");
        });

        test("an ordinal, definite and plural, for the integer alone", async () => {
            await retype("#fraction-digits", "");
            await choose("#kind", "ordinal");
            await browser.click("#definite");
            sameText(await browser.value("#integer-words"), "Dvyliktojo");
            await choose("#case", "nominative");
            await browser.click("#plural");
            sameText(await browser.value("#integer-words"), "Dvyliktieji");
            await browser.click("#definite");
            await browser.click("#plural");
            await choose("#kind", "cardinal");
            assert.equal(await browser.run("return document.querySelector('#definite').closest('label').hidden"), true);
        });

        test("a letter typed into a digit field is refused with a note", async () => {
            await retype("#integer-digits", "12");
            await browser.type("#integer-digits", "a");
            sameText(await browser.value("#integer-digits"), "12");
            sameText(await browser.text("#integer-digits-note"), ONLY_DIGITS);
        });

        test("the feminine gender and the amount mode with a currency", async () => {
            await retype("#integer-digits", "21");
            await retype("#fraction-digits", "01");
            await choose("#gender", "feminine");
            sameText(await browser.value("#integer-words"), "Dvidešimt viena");
            await choose("#mode", "amount");
            await choose("#currency", "USD");
            sameText(await browser.text("#whole-words"), "Dvidešimt vienas JAV doleris vienas centas");
            await choose("#case", "dative");
            sameText(await browser.text("#whole-words"), "Dvidešimt vienam JAV doleriui vienam centui");
            await choose("#case", "nominative");
            sameText(await browser.text("#whole-label"), "Suma žodžiais");
        });
    });

    // Each row starts from the page as it opens, and ends with the picture it must leave.
    // A note of the core's is only asked to be there: its wording is the core's.
    const SOME_NOTE = Symbol("some note");
    describe("the two fields of a column always show the same number, or a note says why", () => {
        beforeEach(openPage);

        for (const { name, steps, expect } of [
            {
                name: "collective, 5 then 5: the words empty with the reason, nothing to copy",
                steps: async () => {
                    await choose("#kind", "collective");
                    await browser.type("#integer-digits", "5");
                    sameText(await browser.value("#integer-words"), "Penketas");
                    await browser.type("#integer-digits", "5");
                },
                expect: { integerDigits: "55", integerWords: "", integerWordsNote: SOME_NOTE, whole: "", copyDisabled: true },
            },
            {
                name: "collective 55 back to cardinal: the words come back and the note goes",
                steps: async () => {
                    await choose("#kind", "collective");
                    await browser.type("#integer-digits", "55");
                    await choose("#kind", "cardinal");
                },
                expect: { integerDigits: "55", integerWords: "Penkiasdešimt penki", integerWordsNote: "",
                          whole: "Penkiasdešimt penki", copyDisabled: false },
            },
            {
                name: "ordinal, 0: zero has no ordinal, so no words and a note",
                steps: async () => {
                    await choose("#kind", "ordinal");
                    await browser.type("#integer-digits", "0");
                },
                expect: { integerDigits: "0", integerWords: "", integerWordsNote: "„0“: nulis neturi kelintinio skaitvardžio",
                          whole: "", copyDisabled: true },
            },
            {
                name: "words whose forms disagree: the core's reason in Lithuanian, naming the form wanted",
                steps: () => browser.type("#integer-words", "dviejų tūkstantis"),
                expect: { integerDigits: "", integerWords: "dviejų tūkstantis",
                          integerWordsNote: "„dviejų tūkstantis“: „tūkstantis“ po „dviejų“ turėtų būti „tūkstančių“",
                          whole: "", copyDisabled: true },
            },
            {
                name: "du trys typed as words: the digits empty, the words kept, nothing to copy",
                steps: () => browser.type("#integer-words", "du trys"),
                expect: { integerDigits: "", integerWords: "du trys",
                          integerWordsNote: "„du trys“: „du“ (stulpelis 1) negali būti prieš „trys“", whole: "", copyDisabled: true },
            },
            {
                name: "words that name no number beside a fraction: no whole number of another value",
                steps: async () => {
                    await browser.type("#fraction-digits", "05");
                    await browser.type("#integer-words", "dvylika obuolių");
                },
                expect: { integerDigits: "", fractionWords: "Penkios šimtosios",
                          integerWordsNote: "„dvylika obuolių“: „obuolių“ (stulpelis 9) nėra skaitvardis",
                          whole: "", copyDisabled: true },
            },
            {
                name: "unreadable words survive a change of case, and read again once mended",
                steps: async () => {
                    await browser.type("#integer-words", "du trys");
                    await choose("#case", "genitive");
                    sameText(await browser.value("#integer-words"), "du trys");
                    await retype("#integer-words", "du");
                },
                expect: { integerDigits: "2", integerWords: "du", integerWordsNote: "", whole: "Dviejų", copyDisabled: false },
            },
            {
                name: "fraction digits of zeros: no words, and a note says so",
                steps: () => browser.type("#integer-digits", "7,00"),
                expect: { fractionDigits: "00", fractionWords: "",
                          fractionWordsNote: "Nuliai po kablelio nieko nepriduria, todėl žodžiais nerašomi",
                          whole: "Septyni", copyDisabled: false },
            },
            {
                name: "a whole number without the form: a fraction with a collective",
                steps: async () => {
                    await choose("#kind", "collective");
                    await browser.type("#integer-digits", "5,5");
                },
                expect: { integerWords: "Penketas", fractionWords: "Penkios dešimtosios", whole: "", wholeNote: SOME_NOTE,
                          copyDisabled: true },
            },
        ]) {
            test(name, async () => {
                await steps();
                const now = await fields();
                for (const [field, wanted] of Object.entries(expect)) {
                    if (wanted === SOME_NOTE) assert.notEqual(now[field], "", `${field} has no note`);
                    else if (typeof wanted === "boolean") assert.equal(now[field], wanted, field);
                    else sameText(now[field], wanted);
                }
                await assertColumnsAgree();
            });
        }

        test("the copy button with nothing to copy is disabled and copies nothing", async () => {
            assert.equal(await browser.run("return document.getElementById('copy').disabled"), true);
            await browser.run("document.getElementById('copy').disabled = false");
            await browser.click("#copy");
            assert.deepEqual(await browser.run("return window.copied"), []);
            sameText(await browser.text("#copy-note"), "Nėra žodžių, kuriuos būtų galima nukopijuoti");
        });
    });

    describe("a note goes when its cause goes", () => {
        beforeEach(openPage);

        test("the limit of digits: its note goes when the field is emptied", async () => {
            await browser.run("const f = document.getElementById('fraction-digits'); f.value = '1'.repeat(185); f.dispatchEvent(new Event('input'));");
            await browser.type("#fraction-digits", "1");
            sameText(await browser.text("#fraction-digits-note"), "Skaitmenų čia telpa ne daugiau kaip 185");
            await retype("#fraction-digits", "");
            const now = await fields();
            sameText(now.fractionDigits, "");
            sameText(now.fractionDigitsNote, "");
        });

        test("-5 typed: the sign's note stays beside the 5, and goes at the next other change", async () => {
            await browser.type("#integer-digits", "-5");
            let now = await fields();
            sameText(now.integerDigits, "5");
            sameText(now.integerDigitsNote, NO_SIGN);
            await browser.type("#integer-digits", "0");
            sameText(await browser.text("#integer-digits-note"), NO_SIGN);
            await browser.type("#integer-digits", KEY.backspace);
            now = await fields();
            sameText(now.integerDigits, "5");
            sameText(now.integerDigitsNote, "");
        });

        test("a refused edit's note goes when the words rewrite the digits", async () => {
            await browser.type("#integer-digits", "1a");
            sameText(await browser.text("#integer-digits-note"), ONLY_DIGITS);
            await retype("#integer-words", "trys");
            sameText(await browser.text("#integer-digits-note"), "");
        });
    });

    describe("a paste into a digit field is taken as the window takes it", () => {
        beforeEach(openPage);

        for (const { name, before = async () => {}, pasted, into = "#integer-digits", expect } of [
            { name: "a written number fills both digit fields", pasted: "1 234,56",
              expect: { integerDigits: "1234", fractionDigits: "56", whole: "Vienas tūkstantis du šimtai trisdešimt keturi sveiki penkiasdešimt šešios šimtosios" } },
            { name: "a written number pasted into the fraction field fills both too", pasted: "1 234,56", into: "#fraction-digits",
              expect: { integerDigits: "1234", fractionDigits: "56" } },
            { name: "grouped digits without a separator go in where they are put", pasted: "1 234",
              expect: { integerDigits: "1234", integerWords: "Vienas tūkstantis du šimtai trisdešimt keturi" } },
            { name: "a sign is refused with the reason", pasted: "-5",
              expect: { integerDigits: "", integerDigitsNote: NO_SIGN } },
            { name: "a common fraction is refused with the reason", pasted: "2/3",
              expect: { integerDigits: "", integerDigitsNote: "Paprastoji trupmena netelpa į skaitmenų laukus: juose rašomas dešimtainis skaičius" } },
            { name: "text that is no number is refused with the core's reason, in Lithuanian", pasted: "12a",
              expect: { integerDigits: "", integerDigitsNote: "„12a“: „a“ (stulpelis 3) nėra skaitmuo" } },
            { name: "a digit ordinal gives its digits and the form its ending names", pasted: "2026-ųjų", into: "#fraction-digits",
              expect: { integerDigits: "2026", fractionDigits: "", integerWords: "Du tūkstančiai dvidešimt šeštųjų",
                        whole: "Du tūkstančiai dvidešimt šeštųjų", integerDigitsNote: "", fractionDigitsNote: "" } },
            { name: "a digit ordinal beside fraction words that name no number: both columns from the paste",
              before: () => browser.type("#fraction-words", "du obuoliai"), pasted: "3-iasis",
              expect: { integerDigits: "3", fractionDigits: "", fractionWords: "", fractionWordsNote: "", whole: "Trečiasis" } },
        ]) {
            test(name, async () => {
                await before();
                await paste(into, pasted);
                const now = await fields();
                for (const [field, wanted] of Object.entries(expect)) {
                    if (wanted === SOME_NOTE) assert.notEqual(now[field], "", `${field} has no note`);
                    else sameText(now[field], wanted);
                }
                await assertColumnsAgree();
            });
        }

        // The gender chosen before the paste, the ordinal pasted, the form's choices after it.
        for (const [before, pasted, form, words] of [
            ["feminine", "2026-ųjų", ["genitive", "feminine", "ordinal", true, true], "Du tūkstančiai dvidešimt šeštųjų"],
            ["masculine", "2026-ųjų", ["genitive", "masculine", "ordinal", true, true], "Du tūkstančiai dvidešimt šeštųjų"],
            ["feminine", "3-iasis", ["nominative", "masculine", "ordinal", true, false], "Trečiasis"],
            ["masculine", "3-ioji", ["nominative", "feminine", "ordinal", true, false], "Trečioji"],
        ]) {
            test(`a digit ordinal sets the form's choices: ${pasted} after ${before}`, async () => {
                await choose("#gender", before);
                await paste("#integer-digits", pasted);
                const chosen = await browser.run(
                    "return ['case', 'gender', 'kind'].map(id => document.getElementById(id).value)" +
                    ".concat(['definite', 'plural'].map(id => document.getElementById(id).checked))");
                assert.deepEqual(chosen, form);
                sameText(await browser.value("#integer-words"), words);
                sameText(await browser.text("#whole-words"), words);
            });
        }

        test("a digit ordinal is no amount: refused in the amount mode", async () => {
            await choose("#mode", "amount");
            await paste("#integer-digits", "2026-ųjų");
            const now = await fields();
            sameText(now.integerDigits, "");
            sameText(now.integerDigitsNote, "Kelintinis skaitvardis nėra pinigų suma: pasirinkite rašyti skaičių");
        });
    });

    describe("labels, names and widths", () => {
        before(openPage);

        test("each field has the accessible name of the window's field, and a visible hint, in Lithuanian", async () => {
            for (const [css, name, hint] of [
                ["#integer-digits", "Sveikoji dalis skaitmenimis", "Skaitmenys"],
                ["#integer-words", "Sveikoji dalis žodžiais", "Žodžiai"],
                ["#fraction-digits", "Trupmeninė dalis skaitmenimis", "Skaitmenys"],
                ["#fraction-words", "Trupmeninė dalis žodžiais", "Žodžiai"],
            ]) {
                sameText(await browser.label(css), name);
                sameText(await browser.run("return document.querySelector(arguments[0]).placeholder", css), hint);
            }
            sameText(await browser.text("#integer-label"), "Sveikoji dalis");
            sameText(await browser.text("#fraction-label"), "Trupmeninė dalis");
            assert.equal(await browser.run("return document.documentElement.lang"), "lt");
        });

        test("at a phone's width (375 px) the comma sits between the columns and nothing is wider than the screen", async () => {
            await browser.cdp("Emulation.setDeviceMetricsOverride", { width: 375, height: 812, deviceScaleFactor: 1, mobile: true });
            try {
                await browser.type("#integer-digits", "1234,56");
                const overflow = await browser.run("return document.documentElement.scrollWidth - window.innerWidth");
                assert.ok(overflow <= 0, `${overflow} px wider than the window`);
                const [integer, comma, fraction] = await browser.run(
                    "return ['#integer-digits', '.comma', '#fraction-digits'].map(s => document.querySelector(s).getBoundingClientRect().toJSON())");
                assert.ok(integer.right <= comma.left && comma.right <= fraction.left,
                    `the comma (${comma.left}–${comma.right}) is not between the digit fields (${integer.right}, ${fraction.left})`);
                assert.ok(comma.top < integer.bottom && comma.bottom > integer.top, "the comma is beside the digit fields");
                writeFileSync(`${screenshots}page-phone.png`, await browser.screenshot());
            } finally {
                await browser.cdp("Emulation.clearDeviceMetricsOverride");
            }
        });
    });

    describe("running text is converted as it is typed, both ways", () => {
        before(openPage);

        for (const [direction, typed, converted] of [
            ["words", "Kalbėjau su 3 mokiniais.", "Kalbėjau su trimis mokiniais."],
            ["words", "Jai 32 metai.", "Jai trisdešimt dveji metai."],
            ["digits", "su dvidešimčia vaikų", "su 20 vaikų"],
            ["digits", "trečiąją vietą", "3-iąją vietą"],
        ]) {
            test(`${direction}: ${typed}`, async () => {
                await browser.click(`input[name=direction][value=${direction}]`);
                await retype("#running-text", typed);
                sameText(await browser.text("#running-result"), converted);
            });
        }

        test("a change of direction converts the text again", async () => {
            await retype("#running-text", "su 20 vaikų");
            await browser.click("input[name=direction][value=words]");
            sameText(await browser.text("#running-result"), "su dvidešimčia vaikų");
            sameText(await browser.label("#running-text"), "Tekstas");
        });
    });

    test("under an English browser the page and its accessible names are English", async () => {
        const userAgent = await browser.run("return navigator.userAgent");
        await browser.cdp("Network.setUserAgentOverride", { userAgent, acceptLanguage: "en-GB,en" });
        await openPage();
        assert.equal(await browser.run("return document.documentElement.lang"), "en");
        sameText(await browser.label("#integer-digits"), "Integer part in digits");
        sameText(await browser.text("#whole-label"), "The whole number in words");
        sameText(await browser.run("return document.querySelector('#integer-words').placeholder"), "Words");
        await browser.type("#fraction-digits", "5");
        sameText(await browser.value("#fraction-words"), "Penkios dešimtosios");
        await browser.type("#integer-words", "du kažkas");
        sameText(await browser.text("#integer-words-note"), '"du kažkas": "kažkas" at column 4 is not a number word');
    });
});
