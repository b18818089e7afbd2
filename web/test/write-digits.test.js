// SPDX-License-Identifier: MIT
// textDigits and explainTextDigits over the sentences of tests/data/text_digits.tsv,
// which the C++ library's and the Python module's tests read too.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import * as dervolis from "../dist/dervolis.js";
import { sameText } from "./support.js";

const table = new URL("../../tests/data/text_digits.tsv", import.meta.url);

/** A cell's text with \uXXXX, \UXXXXXXXX, \t and \\ replaced. */
function unescaped(cell) {
    return cell.replace(/\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)/g, (_, escape) => {
        if (escape === "t") return "\t";
        if (escape.length > 1) return String.fromCodePoint(parseInt(escape.slice(1), 16));
        return escape;
    });
}

function rows() {
    return readFileSync(table, "utf8").split("\n")
        .filter((line) => line !== "" && !line.startsWith("#"))
        .map((line) => {
            const [name, options, text, expected] = line.split("\t");
            const chosen = {};
            for (const option of options.split(",").filter(Boolean)) {
                if (option === "all") chosen.all = true;
                else if (option === "no-groups") chosen.group = false;
                else if (option.startsWith("min=")) chosen.min = Number(option.slice(4));
                else throw new Error(`${name}: unknown option ${option}`);
            }
            return { name, options: chosen, text: unescaped(text), expected: unescaped(expected) };
        });
}

for (const row of rows()) {
    test(row.name, () => {
        sameText(dervolis.textDigits(row.text, row.options), row.expected);
        // The numbers explained, put back where they changed the text, give the same.
        let rebuilt = "";
        let copied = 0;
        for (const n of dervolis.explainTextDigits(row.text, row.options)) {
            assert.equal(row.text.slice(n.begin, n.end), n.written);
            assert.ok(n.why.length > 0);
            rebuilt += row.text.slice(copied, n.begin) + n.result;
            copied = n.end;
        }
        sameText(rebuilt + row.text.slice(copied), row.expected);
    });
}

test("explain counts UTF-16 units", () => {
    const [found] = dervolis.explainTextDigits("Žąsų 𝄞 penki");
    assert.deepEqual([found.begin, found.end, found.written, found.result], [8, 13, "penki", "5"]);
});

test("the arguments are checked", () => {
    assert.throws(() => dervolis.textDigits(25), TypeError);
    assert.throws(() => dervolis.textDigits("du", { min: -1 }), RangeError);
    assert.throws(() => dervolis.textDigits("du", { min: 1.5 }), RangeError);
    assert.throws(() => dervolis.textDigits("du", { every: true }), TypeError);
});
