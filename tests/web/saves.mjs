// The page's saves, as a phone player meets them: a kill stays whether the tab is closed, the
// browser is closed or its process is killed right after; a second tab is told the game is open
// and takes it over with every kill of both tabs; progress exported as a file comes back whole in
// a fresh browser, and a damaged file changes nothing.
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserProcess, launch, newProfile, savedInt, until, waitForFirstFrame, watchConsole } from "./browser.mjs";

const planet = "planetgreen";
// Small pages: several browsers play at once, and the kills come from the autoplayer.
const small = { width: 480, height: 270 };
const expect = (condition, message) => {
  if (!condition) throw new Error(message);
};

// Calls `kill(progress)` in the page's frame after the one whose commit saved a kill: the frame
// that wrote it is over and on the screen, and nothing more is waited for.
async function watchKills(page, onKill) {
  await page.exposeBinding("obKillShown", (_, progress) => onKill(progress));
  await page.addInitScript((key) => {
    let last = null;
    const watch = () => {
      if (window.orbitalBloom && window.orbitalBloom.started) {
        const progress = Module.ccall("ob_probe_saved_int", "number", ["string", "number"], [key, 0]);
        if (last !== null && progress > last) requestAnimationFrame(() => window.obKillShown(progress));
        last = progress;
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }, planet);
}

// Opens the page on `profile` and gives the progress it read from the browser's storage.
async function progressOnVisit(base, profile, log) {
  const browser = await launch({ ...small, profile });
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = watchConsole(page, log);
    await page.goto(new URL("?scene=Game&mute", base).href);
    await waitForFirstFrame(page);
    expect(errors.length === 0, errors.join("\n"));
    return await savedInt(page, planet, 0);
  } finally {
    await browser.close();
  }
}

// One ending of a visit right after a kill; the next visit must have the kill.
async function killThenEnd(base, ending, log) {
  const profile = newProfile();
  try {
    const browser = await launch({ ...small, profile });
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const pid = browserProcess(profile);
    const music = [];
    page.on("request", (request) => /\/music\//.test(request.url()) && music.push(request.url()));
    let shownKill;
    const shown = new Promise((resolve) => (shownKill = resolve));
    await watchKills(page, shownKill);
    await page.goto(new URL("?scene=Game&seed=11&autoplay&mute", base).href);
    const killed = await Promise.race([shown, new Promise((_, fail) => setTimeout(() => fail(new Error("no kill within 90 s")), 90000))]);
    if (ending.delay) await new Promise((resolve) => setTimeout(resolve, ending.delay));
    if (ending.kind === "tab") {
      await page.close();
      await browser.close();
    } else if (ending.kind === "browser") {
      await browser.close();
    } else {
      process.kill(pid, "SIGKILL");
      await browser.close();
    }
    const kept = await progressOnVisit(base, profile, log);
    expect(kept >= killed, `${ending.name}: progress ${kept} on the next visit, ${killed} at the kill`);
    expect(music.length === 0, `${ending.name}: music fetched with the sound off: ${music.join(", ")}`);
    return `${ending.name}: ${killed} -> ${kept}`;
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

export const endings = [
  { name: "tab closed", kind: "tab" },
  { name: "browser closed", kind: "browser" },
  { name: "browser killed at 0 ms", kind: "kill", delay: 0 },
  { name: "browser killed at 100 ms", kind: "kill", delay: 100 },
  { name: "browser killed at 500 ms", kind: "kill", delay: 500 },
];

export function killsSurviveEveryEnding(base, log) {
  return Promise.all(endings.map((ending) => killThenEnd(base, ending, log)));
}

async function nextKill(page) {
  const before = await savedInt(page, planet, 0);
  return until("a kill", async () => {
    const now = await savedInt(page, planet, 0);
    return now > before && now;
  }, 90000, 200);
}

const messageShown = (page) => page.isVisible("#message");
const messageText = (page) => page.textContent("#message-text");

// Tab A plays; tab B is told and takes over with A's kills; B's kill is there when A takes back.
export async function secondTabTakesOver(base, log) {
  const browser = await launch({ ...small });
  try {
    const url = new URL("?scene=Game&seed=11&autoplay&mute", base).href;
    const first = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = watchConsole(first, log);
    await first.goto(url);
    await waitForFirstFrame(first);
    const killsOfFirst = await nextKill(first);

    const second = await browser.context.newPage();
    errors.push(...watchConsole(second, log));
    await second.goto(url);
    await until("the second tab to say the game is open", () => messageShown(second), 10000);
    expect(/already open in another tab/.test(await messageText(second)), `second tab says: ${await messageText(second)}`);
    expect(!(await second.evaluate(() => window.orbitalBloom.started)), "the second tab started a game of its own");

    await second.click("#message-button");
    await waitForFirstFrame(second);
    await until("the first tab to stop", () => messageShown(first), 10000);
    expect(/now plays in another tab/.test(await messageText(first)), `first tab says: ${await messageText(first)}`);
    const frames = () => first.evaluate(() => Module.ccall("ob_probe_frames", "number", [], []));
    const stoppedAt = await frames();
    expect((await savedInt(second, planet, 0)) >= killsOfFirst, "the second tab lost the first tab's kills");
    const killsOfSecond = await nextKill(second);
    expect((await frames()) === stoppedAt, "the first tab played on after handing over");

    await first.click("#message-button");
    await waitForFirstFrame(first);
    await until("the second tab to stop", () => messageShown(second), 10000);
    const back = await savedInt(first, planet, 0);
    expect(back >= killsOfSecond, `back in the first tab: ${back}, the second tab had ${killsOfSecond}`);
    expect(errors.length === 0, errors.join("\n"));
    return `first tab ${killsOfFirst}, second tab ${killsOfSecond}, first tab again ${back}`;
  } finally {
    await browser.close();
  }
}

// The saved records as the page's storage holds them, key -> value.
export const storedRecords = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("orbital-bloom");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const read = open.result.transaction("preferences").objectStore("preferences");
          const keys = read.getAllKeys();
          const values = read.getAll();
          read.transaction.oncomplete = () => {
            open.result.close();
            resolve(Object.fromEntries(keys.result.map((key, i) => [key, values.result[i].v])));
          };
        };
      })
  );

// Opens the settings on the page of progress and presses one of its buttons by touch, as a
// player would.
async function pressInSettings(page, fingers, element, name) {
  const open = await element(page, "SettingsPanel");
  if (!open || !open.shown) {
    const gear = await element(page, "SettingsButton");
    await fingers.tap(gear.cx, gear.cy);
  }
  await until("the settings' General tab", async () => (await element(page, "GeneralTab"))?.shown, 5000);
  await page.waitForTimeout(600); // the panel drops into place
  if (!(await element(page, "GeneralPage"))?.shown) {
    const tab = await element(page, "GeneralTab");
    await fingers.tap(tab.cx, tab.cy);
  }
  const button = await until(`the ${name} button`, async () => {
    const found = await element(page, name);
    return found && found.shown && found;
  }, 5000);
  const settled = await element(page, name);
  await fingers.tap(settled.cx, settled.cy);
  return button;
}

// Export on the playing page, then in a fresh browser a damaged import and the real one.
export async function exportThenImport(page, fingers, element, makeFingers, base, log) {
  const download = page.waitForEvent("download", { timeout: 10000 });
  await pressInSettings(page, fingers, element, "ExportProgress");
  const file = join(tmpdir(), `orbital-bloom-export-${process.pid}.txt`);
  const damaged = file.replace(".txt", "-damaged.txt");
  try {
    await (await download).saveAs(file);
    const exported = await storedRecords(page);
    const text = readFileSync(file, "utf8");
    for (const key of Object.keys(exported)) expect(new RegExp(`^\\w+ ${key} `, "m").test(text), `the file lacks ${key}`);
    writeFileSync(damaged, text.replace(/^(int planetgreen )(\d+)/m, (_, head, n) => head + (Number(n) + 50)));

    const fresh = await launch({ width: 1280, height: 720 });
    try {
      const other = fresh.context.pages()[0] ?? (await fresh.context.newPage());
      const errors = watchConsole(other, log);
      await other.goto(new URL("?scene=Game&seed=3", base).href);
      await waitForFirstFrame(other);
      const otherFingers = await makeFingers(fresh.context, other);
      const before = await storedRecords(other);
      for (const [chosen, outcome] of [[damaged, "refused"], [file, "imported"]]) {
        const chooser = other.waitForEvent("filechooser", { timeout: 10000 });
        await pressInSettings(other, otherFingers, element, "ImportProgress");
        await (await chooser).setFiles(chosen);
        if (outcome === "refused") {
          await other.waitForTimeout(1000);
          const after = await storedRecords(other);
          expect(JSON.stringify(after) === JSON.stringify(before), "a damaged file changed the saves");
        } else {
          await until("the import", async () => JSON.stringify(await storedRecords(other)) === JSON.stringify(exported), 10000);
        }
      }
      // The replaced progress is kept aside in the page's storage.
      const aside = await other.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open("orbital-bloom");
        open.onsuccess = () => {
          const count = open.result.transaction("aside").objectStore("aside").count();
          count.onsuccess = () => resolve(count.result);
        };
      }));
      expect(aside === 1, `${aside} copies of the replaced progress kept aside`);
      expect(errors.filter((e) => !/not imported/.test(e)).length === 0, errors.join("\n"));
      return `${Object.keys(exported).length} keys exported and imported`;
    } finally {
      await fresh.close();
    }
  } finally {
    rmSync(file, { force: true });
    rmSync(damaged, { force: true });
  }
}

// After the first kill of a played game: the page asked the browser to keep its storage and, if
// it was refused, said so once; with the sound on, only the tracks that played were fetched: the
// menu's, which plays until the game starts (headless Chromium lets sound play from the start),
// and the game's first track, nothing ahead of it.
export async function afterTheFirstKill(page, music) {
  await until("the page to hear of the kill", () => page.evaluate(() => window.orbitalBloom.events.includes("progress")), 5000);
  const kept = await until("the browser's answer", () => page.evaluate(async () => {
    if (await navigator.storage.persisted()) return "kept for good";
    return localStorage.getItem("orbital-bloom-persist-refused") === "1" && "refused";
  }), 5000);
  if (kept === "refused") {
    expect(/may clear the saved progress/.test(await page.textContent("#notice")), "the refusal was not said");
  }
  const tracks = new Set(music.map((url) => url.split("/").pop().replace(/\.[0-9a-f]{10}\.ogg$/, "")));
  const games = [...tracks].filter((track) => track !== "track0");
  expect(games.length === 1 && music.length === tracks.size, `with the sound on, music fetched: ${music.join(", ") || "none"}`);
  return `storage ${kept}; music fetched: ${[...tracks].join(", ")}`;
}
