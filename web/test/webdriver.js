// SPDX-License-Identifier: MIT
// A small WebDriver client for Debian's chromedriver and headless chromium, over
// fetch: what the page's test and benchmark need, with nothing downloaded.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
export const CHROMEDRIVER = process.env.CHROMEDRIVER || "/usr/bin/chromedriver";

/** Why the browser cannot be driven here, or "" when it can. */
export function missingBrowser() {
    const missing = [CHROMIUM, CHROMEDRIVER].filter((path) => !existsSync(path));
    return missing.length ? `${missing.join(" and ")} missing (Debian packages chromium, chromium-driver)` : "";
}

// The flags under which Chromium runs headless here without reaching the network.
const FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];

export const KEY = { control: "\uE009", release: "\uE000", backspace: "\uE003" };

/** A port that the system has just found free on the loopback interface. */
function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.on("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

/**
 * chromedriver listening on a free port, and its base URL. Another program may take the port
 * between our look and chromedriver's bind; then chromedriver exits and another port is tried.
 */
async function startDriver() {
    for (let attempt = 1; ; ++attempt) {
        const port = await freePort();
        const driver = spawn(CHROMEDRIVER, [`--port=${port}`], { stdio: "ignore" });
        let exited = false;
        driver.on("exit", () => { exited = true; });
        const base = `http://127.0.0.1:${port}`;
        for (let tries = 0; !exited; ++tries) {
            try {
                const response = await fetch(`${base}/status`);
                if ((await response.json()).value.ready) return { driver, base };
            } catch (error) {
                if (tries > 200) {
                    driver.kill();
                    throw new Error(`chromedriver did not start: ${error.message}`);
                }
            }
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        if (attempt === 5) throw new Error("chromedriver exited at start five times");
    }
}

/** A browser session: starts chromedriver and Chromium with a new empty profile. */
export async function startBrowser({ language = "lt", width = 1000, height = 800 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "dervolis-chromium-"));
    const { driver, base } = await startDriver();
    const request = async (method, path, body) => {
        const response = await fetch(base + path, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(answer.value).slice(0, 500)}`);
        return answer.value;
    };
    const session = await request("POST", "/session", {
        capabilities: { alwaysMatch: { browserName: "chrome", "goog:chromeOptions": {
            binary: CHROMIUM,
            args: [...FLAGS, `--user-data-dir=${profile}`, `--lang=${language}`,
                   `--window-size=${width},${height}`],
            prefs: { "intl.accept_languages": language },
        } } },
    });
    const s = `/session/${session.sessionId}`;
    const browser = {
        open: (url) => request("POST", `${s}/url`, { url }),
        run: (script, ...args) => request("POST", `${s}/execute/sync`, { script, args }),
        find: async (css) => Object.values(await request("POST", `${s}/element`, { using: "css selector", value: css }))[0],
        type: async (css, text) => request("POST", `${s}/element/${await browser.find(css)}/value`, { text }),
        click: async (css) => request("POST", `${s}/element/${await browser.find(css)}/click`, {}),
        value: (css) => browser.run("return document.querySelector(arguments[0]).value", css),
        text: (css) => browser.run("return document.querySelector(arguments[0]).textContent", css),
        label: async (css) => request("GET", `${s}/element/${await browser.find(css)}/computedlabel`),
        /** A DevTools protocol command, through chromedriver. */
        cdp: (cmd, params = {}) => request("POST", `${s}/goog/cdp/execute`, { cmd, params }),
        resize: (w, h) => request("POST", `${s}/window/rect`, { width: w, height: h }),
        screenshot: async () => Buffer.from(await request("GET", `${s}/screenshot`), "base64"),
        async close() {
            try {
                await request("DELETE", s);
            } finally {
                driver.kill();
                rmSync(profile, { recursive: true, force: true });
            }
        },
    };
    return browser;
}
