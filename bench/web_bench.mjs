// SPDX-License-Identifier: MIT
// The web build's speed (scripts/web-bench): words and digits per second in
// Node.js over bench/same_inputs.txt beside the same conversions in C++
// (dervolis-bench's same_inputs rows, read from its JSON output) and beside
// n2words, the JavaScript library for Lithuanian number words on npm (installed
// into bench/node_modules for this comparison only); then the page's time from
// a key pressed to the words written, in headless Chromium, for a 186-digit number.
//   node bench/web_bench.mjs [CPP_JSON]
import { readFileSync } from "node:fs";
import { fileURLToPath, pathToFileURL } from "node:url";
import * as dervolis from "../web/dist/dervolis.js";
import { missingBrowser, startBrowser } from "../web/test/webdriver.js";

const here = (path) => new URL(path, import.meta.url);
const numbers = readFileSync(here("same_inputs.txt"), "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"));
const sets = { short: numbers.filter((n) => n.length <= 30), long: numbers.filter((n) => n.length > 30) };

/** CPU milliseconds of this process so far (Google Benchmark's rates are per CPU second too). */
function cpuMs() {
    const { user, system } = process.cpuUsage();
    return (user + system) / 1000;
}

/** Numbers per CPU second of one run of `convert` over `inputs` for at least 0.3 s. */
function run(inputs, convert) {
    let done = 0;
    const start = cpuMs();
    let elapsed = 0;
    do {
        for (const input of inputs) convert(input);
        done += inputs.length;
        elapsed = cpuMs() - start;
    } while (elapsed < 300);
    return (done / elapsed) * 1000;
}

/** The fastest of 5 runs of each side, their runs taking turns so that the load touches all alike. */
function perSecond(sides) {
    const best = sides.map(() => 0);
    for (let round = 0; round < 5; ++round)
        sides.forEach(([inputs, convert], i) => (best[i] = Math.max(best[i], run(inputs, convert))));
    return best;
}

// n2words takes its numbers as bigint, parsed beforehand; it writes only up to 30 digits.
let toCardinal = null;
try {
    ({ toCardinal } = await import("n2words/lt-LT"));
} catch (error) {
    console.log(`n2words is not measured: ${error.message} (scripts/web-bench installs it into bench/)`);
}

const rows = [];
for (const [name, inputs] of Object.entries(sets)) {
    const words = inputs.map((n) => dervolis.words(n));
    const peer = toCardinal && name === "short" ? [[inputs.map((n) => BigInt(n)), (n) => toCardinal(n)]] : [];
    const [node, n2words] = perSecond([[inputs, (n) => dervolis.words(n)], ...peer]);
    rows.push({ what: `words, ${name}`, node, n2words, cpp: `same_inputs_words/${name}` });
    const [nodeDigits] = perSecond([[words, (w) => dervolis.digits(w)]]);
    rows.push({ what: `digits, ${name}`, node: nodeDigits, cpp: `same_inputs_digits/${name}` });
}

// The C++ figures: items_per_second of the fastest repetition, or of the only run.
const cpp = {};
if (process.argv[2]) {
    for (const b of JSON.parse(readFileSync(process.argv[2], "utf8")).benchmarks) {
        const name = b.run_name || b.name;
        if (b.aggregate_name && b.aggregate_name !== "min") continue;
        cpp[name] = Math.max(cpp[name] || 0, b.items_per_second);
    }
}

const limits = toCardinal ? [30, 31, 186].map((length) => {
    try {
        toCardinal(10n ** BigInt(length - 1));
        return `${length} digits: words`;
    } catch (error) {
        return `${length} digits: throws ${error.constructor.name}`;
    }
}) : [];

const format = (value) => (value ? `${(value / 1000).toFixed(0)}k/s` : "-");
console.log("\nNumbers per CPU second over bench/same_inputs.txt (short: 32 of each length 1..30 digits;" +
    " long: 32 of 186 digits); the fastest of 5 runs");
console.log("| conversion | Dervolis in Node.js | Dervolis in C++ | Node / C++ | n2words in Node.js |");
console.log("|---|---|---|---|---|");
for (const row of rows) {
    const c = cpp[row.cpp];
    const n2 = format(row.n2words);
    console.log(`| ${row.what} | ${format(row.node)} | ${format(c)} | ${c ? (row.node / c).toFixed(2) : "-"} | ${n2} |`);
}
if (limits.length) console.log(`\nn2words: ${limits.join("; ")}`);

// The page: a key pressed at the end of 185 digits, and Backspace after it.
const skip = missingBrowser();
if (skip) {
    console.log(`\nThe page is not measured: ${skip}`);
} else {
    const browser = await startBrowser({ language: "lt" });
    try {
        await browser.open(pathToFileURL(fileURLToPath(here("../web/dist/index.html"))).href);
        const digits185 = sets.long[0].slice(0, 185);
        await browser.run("const f = document.querySelector('#integer-digits'); f.value = arguments[0];" +
            "f.dispatchEvent(new Event('input')); f.focus(); f.setSelectionRange(185, 185);", digits185);
        const toWords = [], toFrame = [];
        for (let i = 0; i < 30; ++i) {
            await browser.type("#integer-digits", String(i % 10));
            await new Promise((resolve) => setTimeout(resolve, 50)); // the frame after it
            const timing = await browser.run("return window.DervolisPage.timing");
            toWords.push(timing.keystrokeToWords);
            toFrame.push(timing.keystrokeToFrame);
            await browser.type("#integer-digits", "\uE003"); // Backspace
        }
        const length = await browser.run("return document.querySelector('#integer-digits').value.length");
        const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
        console.log(`\nThe page in headless Chromium, a key typed making ${length + 1} digits (30 keys):`);
        console.log(`key down to words written: median ${median(toWords).toFixed(2)} ms, max ${Math.max(...toWords).toFixed(2)} ms`);
        console.log(`key down to the next frame: median ${median(toFrame).toFixed(2)} ms, max ${Math.max(...toFrame).toFixed(2)} ms`);
    } finally {
        await browser.close();
    }
}
