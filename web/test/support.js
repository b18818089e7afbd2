// SPDX-License-Identifier: MIT
// Text comparison for the tests: a mismatch shows both texts with their code
// points, so that "š" and "s", or a no-break space and a space, differ visibly.
import assert from "node:assert/strict";

export function codePoints(text) {
    return [...text].map((c) => "U+" + c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")).join(" ");
}

export function sameText(actual, expected) {
    if (actual === expected) return;
    assert.fail(`\n  actual:   ${JSON.stringify(actual)}\n            ${codePoints(String(actual))}` +
        `\n  expected: ${JSON.stringify(expected)}\n            ${codePoints(expected)}`);
}
