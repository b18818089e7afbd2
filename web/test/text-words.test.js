// SPDX-License-Identifier: MIT
// textWords and explainTextWords: the sentences of tests/data/text_words.tsv (the C++
// library's and the Python module's tests read the same file), the rule of each number,
// indices into the string, and lone surrogates kept where they were.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import * as dervolis from "../dist/dervolis.js";
import { sameText } from "./support.js";

const table = new URL("../../tests/data/text_words.tsv", import.meta.url);

/** A cell's text with \uXXXX, \UXXXXXXXX, \t and \\ replaced. */
function unescaped(cell) {
    return cell.replace(/\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)/g, (_, escape) => {
        if (escape === "t") return "\t";
        if (escape.length > 1) return String.fromCodePoint(parseInt(escape.slice(1), 16));
        return escape;
    });
}

const rows = readFileSync(table, "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => {
        const [name, text = "", said = "", why = ""] = line.split("\t");
        return { name, text: unescaped(text), said: unescaped(said), why: unescaped(why) };
    });

for (const row of rows) {
    test(row.name, () => {
        sameText(dervolis.textWords(row.text), row.said);
        const found = dervolis.explainTextWords(row.text);
        sameText(found.map((number) => number.why).join(" | "), row.why);
        let rebuilt = "";
        let copied = 0;
        for (const number of found) {
            assert.equal(row.text.slice(number.begin, number.end), number.written);
            rebuilt += row.text.slice(copied, number.begin) + number.result;
            copied = number.end;
        }
        sameText(rebuilt + row.text.slice(copied), row.said);
    });
}

test("lone surrogates are kept where they were", () => {
    sameText(dervolis.textWords("\uD800 5 km \uDC00"), "\uD800 penki kilometrai \uDC00");
    const [number] = dervolis.explainTextWords("\uD800ąž 5 km");
    assert.equal(number.begin, 4);
    assert.equal(number.written, "5 km");
});

test("a text must be a string", () => {
    assert.throws(() => dervolis.textWords(5), TypeError);
    assert.throws(() => dervolis.explainTextWords(null), TypeError);
});
