// SPDX-License-Identifier: MIT
// Assembles web/dist/ from the WebAssembly core's loader (which holds the module):
//   node build.mjs CORE.js DIST
// dervolis.js        the package's ES module: core, src/api.js, the exports
// dervolis.d.ts      its types
// dervolis-page.js   the same as a classic script defining the global Dervolis,
//                    which the page loads (file:// pages cannot load modules)
// index.html, page.js, page.css   the page
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [corePath, dist] = process.argv.slice(2);
if (!corePath || !dist) {
    console.error("usage: node build.mjs CORE.js DIST");
    process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const read = (path) => readFileSync(path, "utf8");
const core = read(corePath);
const api = read(join(here, "src", "api.js"));
// The names that src/api.js gathers in `dervolis`, exported one by one.
const names = api.match(/const dervolis = \{([^}]*)\}/)[1].split(",").map((n) => n.trim()).filter(Boolean);
const banner = "// SPDX-License-Identifier: MIT\n// Dervolis: numbers between digits and Lithuanian words. Built by build.mjs; do not edit.\n";

mkdirSync(dist, { recursive: true });
writeFileSync(join(dist, "dervolis.js"),
    `${banner}${core}\n${api}\nexport { ${names.join(", ")} };\nexport default dervolis;\n`);
writeFileSync(join(dist, "dervolis-page.js"),
    `${banner}var Dervolis = (function () {\n"use strict";\n${core}\n${api}\nreturn dervolis;\n})();\n`);
copyFileSync(join(here, "src", "dervolis.d.ts"), join(dist, "dervolis.d.ts"));
for (const file of ["page.js", "page.css"]) copyFileSync(join(here, "src", file), join(dist, file));
copyFileSync(join(here, "index.html"), join(dist, "index.html"));
