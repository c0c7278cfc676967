// Debian's Chromium, headless, driven through playwright-core (never a browser of its own), and
// the page's questions to the game.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

export function findChromium() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("Debian's chromium is not installed (bash scripts/setup.sh installs it)");
}

// A fresh profile folder, for a browser that is to be opened again on it (launch's `profile`).
export const newProfile = () => mkdtempSync(join(tmpdir(), "orbital-bloom-chromium-"));

// The process id of the browser (not one of its helpers) running on `profile`.
export function browserProcess(profile) {
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const args = readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
      if (args.includes(`--user-data-dir=${profile}`) && !args.some((a) => a.startsWith("--type="))) return Number(pid);
    } catch {}
  }
  throw new Error(`no browser runs on ${profile}`);
}

// Software WebGL (SwiftShader) stands in for a graphics card; nothing reaches the network. A
// given `profile` is kept when the browser closes, for the next launch on it. `args` are further
// switches of Chromium's own.
export async function launch({ width = 1280, height = 720, scale = 1, touch = true, locale = "en-GB", profile = null, args: more = [] } = {}) {
  const keep = profile !== null;
  profile ??= newProfile();
  const args = ["--disable-gpu", "--enable-unsafe-swiftshader", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--autoplay-policy=user-gesture-required", ...more];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args,
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch, isMobile: false, locale,
  });
  const close = async () => {
    await context.close().catch(() => {});
    if (!keep) rmSync(profile, { recursive: true, force: true });
  };
  return { context, close, profile };
}

// Everything the page says on its console, with what counts as an error kept apart.
export function watchConsole(page, log = () => {}) {
  const errors = [];
  page.on("console", (message) => {
    log(`console.${message.type()}: ${message.text()}`);
    // Chromium's own note that it let a touch through uncancelled while its main thread was busy
    // (software WebGL here) is about the browser's scheduling, not a fault of the page.
    const intervention = message.text().startsWith("Ignored attempt to cancel a touch");
    if (message.type() === "error" && !intervention) errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push("page error: " + error.message));
  // A download still running when the page reloads is cut off by the reload, not failed.
  page.on("requestfailed", (request) => {
    const reason = request.failure()?.errorText ?? "";
    if (reason !== "net::ERR_ABORTED") errors.push(`request failed (${reason}): ${request.url()}`);
  });
  page.on("response", (response) => response.status() >= 400 && errors.push(`${response.status()} for ${response.url()}`));
  return errors;
}

export async function waitForFirstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.orbitalBloom && window.orbitalBloom.firstFrameAt !== null, null, { timeout });
  return page.evaluate(() => window.orbitalBloom.firstFrameAt);
}

// {x, y, width, height, shown} in CSS pixels of an interface element of the game, or null.
export async function element(page, name) {
  const text = await page.evaluate((n) => Module.ccall("ob_probe_element", "string", ["string"], [n]), name);
  if (!text) return null;
  const [x, y, width, height, shown] = text.split(" ").map(Number);
  return { x, y, width, height, shown: shown === 1, cx: x + width / 2, cy: y + height / 2 };
}

export const playerHeight = (page) => page.evaluate(() => Module.ccall("ob_probe_player_height", "number", [], []));
export const savedInt = (page, key, fallback = -1) =>
  page.evaluate(([k, f]) => Module.ccall("ob_probe_saved_int", "number", ["string", "number"], [k, f]), [key, fallback]);
export const language = (page) => page.evaluate(() => Module.ccall("ob_probe_language", "string", [], []));
export const sceneName = (page) => page.evaluate(() => Module.ccall("ob_probe_scene", "string", [], []));

// Polls `check` until it gives something truthy; the game runs meanwhile.
export async function until(what, check, timeout = 30000, every = 100) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, every));
  }
}
