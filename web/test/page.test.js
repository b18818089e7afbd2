// SPDX-License-Identifier: MIT
// The page in headless Chromium, as a user types into it: digits to words and
// back, the comma that moves on to the fraction, forms, the copy of the whole
// number, refusals, the accessible names, a phone's width. Screenshots of both
// widths go to web/dist/screenshots/. Skipped when Chromium is not installed.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { sameText } from "./support.js";
import { KEY, missingBrowser, startBrowser } from "./webdriver.js";

const page = new URL("../dist/index.html", import.meta.url);
const screenshots = fileURLToPath(new URL("../dist/screenshots/", import.meta.url));
const skip = missingBrowser() || (!existsSync(page) && "web/dist/index.html is not built (scripts/web)");

describe("the page in Chromium", { skip }, () => {
    let browser;
    before(async () => {
        browser = await startBrowser({ language: "lt" });
        await browser.open(pathToFileURL(fileURLToPath(page)).href);
        // The copy button's clipboard, kept where the test can read it.
        await browser.run("window.copied = []; navigator.clipboard.writeText = async (t) => { window.copied.push(t); };");
    });
    after(() => browser?.close());

    const retype = (css, text) => browser.type(css, `${KEY.control}a${KEY.release}${KEY.backspace}${text}`);

    test("12,05 typed into the integer digits: the comma moves on to the fraction", async () => {
        await browser.type("#integer-digits", "12,05");
        sameText(await browser.value("#integer-digits"), "12");
        sameText(await browser.value("#fraction-digits"), "05");
        sameText(await browser.value("#integer-words"), "Dvylika");
        sameText(await browser.value("#fraction-words"), "Penkios šimtosios");
        sameText(await browser.text("#whole-words"), "Dvylika sveikų penkios šimtosios");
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

    const choose = (css, value) => browser.run(
        "const c = document.querySelector(arguments[0]); c.value = arguments[1]; c.dispatchEvent(new Event('change'));",
        css, value);

    test("the genitive puts both columns and the whole number into the genitive", async () => {
        await choose("#case", "genitive");
        sameText(await browser.value("#integer-words"), "Dvylikos");
        sameText(await browser.value("#fraction-words"), "Trijų tūkstantųjų");
        sameText(await browser.text("#whole-words"), "Dvylikos sveikų trijų tūkstantųjų");
    });

    test("an ordinal, definite and plural, for the integer alone", async () => {
        await retype("#fraction-digits", "");
        await choose("#kind", "ordinal");
        await browser.click("#definite");
        sameText(await browser.value("#integer-words"), "Dvyliktojo");
        await choose("#case", "nominative");
        await browser.click("#plural");
        sameText(await browser.value("#integer-words"), "Dvyliktieji");
        await choose("#kind", "cardinal");
        assert.equal(await browser.run("return document.querySelector('#definite').closest('label').hidden"), true);
    });

    test("words that name no number are refused at their field, the digits kept", async () => {
        await retype("#integer-words", "dvylika obuolių");
        sameText(await browser.value("#integer-digits"), "12");
        sameText(await browser.text("#integer-words-note"), '"dvylika obuolių": "obuolių" is not a number word');
    });

    // A paste as the browser announces it, before it changes the field.
    const paste = (css, pasted) => browser.run(
        "const field = document.querySelector(arguments[0]); const data = new DataTransfer();" +
        "data.setData('text/plain', arguments[1]); field.focus(); field.select();" +
        "field.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertFromPaste', dataTransfer: data, cancelable: true }));",
        css, pasted);

    test("a number pasted as people write it is split between the digit fields", async () => {
        await paste("#integer-digits", "1 234,56");
        sameText(await browser.value("#integer-digits"), "1234");
        sameText(await browser.value("#fraction-digits"), "56");
        await paste("#fraction-digits", "2/3");
        sameText(await browser.value("#fraction-digits"), "56");
        sameText(await browser.text("#fraction-digits-note"), "Čia rašomi tik skaitmenys");
        await paste("#integer-digits", "-5");
        sameText(await browser.value("#integer-digits"), "1234");
        sameText(await browser.text("#integer-digits-note"), "Čia be ženklo: skaitmenų laukuose skaičius rašomas be + ar −");
        await paste("#integer-digits", "12a");
        sameText(await browser.text("#integer-digits-note"), "\"12a\": 'a' at column 3 is not a digit");
    });

    test("a letter typed into a digit field is refused with a note", async () => {
        await retype("#integer-digits", "12");
        await browser.type("#integer-digits", "a");
        sameText(await browser.value("#integer-digits"), "12");
        sameText(await browser.text("#integer-digits-note"), "Čia rašomi tik skaitmenys");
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

    test("each field has the accessible name of the window's field, in Lithuanian", async () => {
        sameText(await browser.label("#integer-digits"), "Sveikoji dalis skaitmenimis");
        sameText(await browser.label("#integer-words"), "Sveikoji dalis žodžiais");
        sameText(await browser.label("#fraction-digits"), "Trupmeninė dalis skaitmenimis");
        sameText(await browser.label("#fraction-words"), "Trupmeninė dalis žodžiais");
        assert.equal(await browser.run("return document.documentElement.lang"), "lt");
    });

    test("at a phone's width the columns stack and nothing is wider than the screen", async () => {
        await browser.resize(390, 844);
        const overflow = await browser.run("return document.documentElement.scrollWidth - window.innerWidth");
        assert.ok(overflow <= 0, `${overflow} px wider than the window`);
        const [integer, fraction] = await browser.run(
            "return ['#integer-digits', '#fraction-digits'].map(s => document.querySelector(s).getBoundingClientRect().top)");
        assert.ok(fraction > integer, "the fraction column is below the integer column");
        writeFileSync(`${screenshots}page-phone.png`, await browser.screenshot());
    });

    test("under an English browser the page and its accessible names are English", async () => {
        const userAgent = await browser.run("return navigator.userAgent");
        await browser.cdp("Network.setUserAgentOverride", { userAgent, acceptLanguage: "en-GB,en" });
        await browser.open(pathToFileURL(fileURLToPath(page)).href);
        assert.equal(await browser.run("return document.documentElement.lang"), "en");
        sameText(await browser.label("#integer-digits"), "Integer part in digits");
        sameText(await browser.text("#whole-label"), "The whole number in words");
        await browser.type("#fraction-digits", "5");
        sameText(await browser.value("#fraction-words"), "Penkios dešimtosios");
    });
});
