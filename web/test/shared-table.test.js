// SPDX-License-Identifier: MIT
// The conversions of tests/data/conversions.tsv through the package: the C++
// library's test reads the same file, so both give the same results and refusals.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import * as dervolis from "../dist/dervolis.js";
import { sameText } from "./support.js";

const table = new URL("../../tests/data/conversions.tsv", import.meta.url);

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
            const [name, call, options = "", input = "", result = "", refusal = ""] = line.split("\t");
            const chosen = {};
            for (const option of options.split(",").filter(Boolean)) {
                const [key, value] = option.split("=");
                chosen[key] = value === undefined ? true : value;
            }
            return { name, call, options: chosen, input: unescaped(input), result: unescaped(result),
                     refusal: unescaped(refusal) };
        });
}

/** The row's call through the package; "amount currency" for readAmount. */
function call(row) {
    const options = Object.keys(row.options).length ? row.options : undefined;
    switch (row.call) {
    case "integerDigits":
    case "fractionDigits":
        return dervolis[row.call](row.input);
    case "readAmount": {
        const read = dervolis.readAmount(row.input, options);
        return `${read.amount} ${read.currency}`;
    }
    default:
        assert.ok(typeof dervolis[row.call] === "function", `no function ${row.call}`);
        return dervolis[row.call](row.input, options);
    }
}

const all = rows();

test("the shared table has rows", () => assert.ok(all.length > 0));

for (const row of all) {
    test(row.name, () => {
        if (row.refusal === "") {
            sameText(call(row), row.result);
        } else {
            assert.throws(() => call(row), (error) => {
                assert.ok(error instanceof dervolis.NumberError, `${error}`);
                sameText(error.message, row.refusal);
                return true;
            });
        }
    });
}
