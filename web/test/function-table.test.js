// SPDX-License-Identifier: MIT
// The README's table of the functions in each interface, its JavaScript column
// against the package: each call it shows exists and takes the options it names,
// and each function the package exports has a row. (The other columns are
// checked by the C++, Python and converter tests.)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import * as dervolis from "../dist/dervolis.js";

const COLUMNS = ["what it does", "C++ (`dervolis::`)", "Python (`dervolis.`)", "JavaScript (`dervolis`)",
    "`dervolis-convert`"];
const JAVASCRIPT = COLUMNS.indexOf("JavaScript (`dervolis`)");

/** The table's rows as arrays of cells; null when the README has no such table. */
function table() {
    const lines = readFileSync(new URL("../../README.md", import.meta.url), "utf8").split("\n");
    const start = lines.indexOf(`| ${COLUMNS.join(" | ")} |`);
    if (start < 0) return null;
    const rows = [];
    for (const line of lines.slice(start + 2)) {
        if (!line.startsWith("|")) break;
        const cells = line.replace(/^\||\|$/g, "").split(" | ").map((cell) => cell.trim());
        assert.equal(cells.length, COLUMNS.length, line);
        rows.push(cells);
    }
    return rows;
}

const rows = table();
const skip = rows === null && "the README has no function table";

/** A cell's code, or null for "—", an interface without the function. */
function code(cell) {
    if (cell === "—") return null;
    const found = /^`([^`]+)`$/.exec(cell);
    assert.ok(found, `a cell is one piece of code or —: ${cell}`);
    return found[1];
}

/** The options a function takes, as its refusal of an unknown one lists them. */
function optionsOf(name) {
    try {
        dervolis[name]("1", { "no such option": true });
    } catch (error) {
        const listed = /\(its options: ([^)]*)\)/.exec(error.message);
        if (error instanceof TypeError && listed) return listed[1].split(", ");
    }
    return [];
}

const calls = (rows ?? []).map((row) => [row[0], code(row[JAVASCRIPT])]).filter(([, call]) => call !== null);

for (const [what, call] of calls) {
    test(`the package has ${call}: ${what}`, { skip }, () => {
        const name = /^[A-Za-z]+/.exec(call)[0];
        assert.ok(name in dervolis, `no export ${name}`);
        if (name === "version") return assert.equal(typeof dervolis.version, "string");
        assert.equal(typeof dervolis[name], "function", name);
        const named = [...call.matchAll(/([A-Za-z]+): /g)].map((m) => m[1]);
        const taken = optionsOf(name);
        for (const option of named) assert.ok(taken.includes(option), `${name}() takes no ${option} (${taken})`);
    });
}

test("every function the package exports has a row", { skip }, () => {
    const listed = new Set(calls.map(([, call]) => /^[A-Za-z]+/.exec(call)[0]));
    const exported = Object.keys(dervolis).filter((name) => name !== "default" && name !== "NumberError");
    assert.deepEqual(exported.filter((name) => !listed.has(name)), []);
});
