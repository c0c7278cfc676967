// The progress a player kept on the page before its saves became one IndexedDB record per key:
// the desktop store's SQLite file in the IndexedDB database through which Emscripten's IDBFS kept
// the data folder "/libsdl/orbital-bloom". The files are made by the desktop store itself, copied
// while it ran (prefs_earlier_page_files), and planted as IDBFS kept them. The page carries every
// value over once, keeps what it saved since, leaves the earlier database as it was, and says
// once when the earlier file is damaged; it fetches the file's reader only where there is one.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, newProfile, waitForFirstFrame, watchConsole } from "./browser.mjs";
import { storedRecords } from "./saves.mjs";

const earlierDatabase = "/libsdl/orbital-bloom";
const earlierFile = earlierDatabase + "/preferences.db";
const expect = (condition, message) => {
  if (!condition) throw new Error(message);
};

// What the earlier page saved: the first half is in the database file, the rest in its WAL.
const earlierValues = [
  ["int", "planetgreen", 40],
  ["real", "planetgreenpercent", 0.8],
  ["int", "firstEnemyAwake", 1],
  ["int", "dificulty", 1],
  ["int", "unlockLaser", 1],
  ["text", "planetToLoad", "planetgreen"],
  ["int", "firstGeneric", 1],
  ["int", "firstTime", 1],
  ["int", "planeticelock", 1],
  ["real", "planeticepercent", 0.25],
  ["int", "notAKeyOfTheGame", 3],
];
// What this page saved already, before it knew of the earlier file: it stays.
const savedSince = { planetgreen: 2 };

function earlierFiles() {
  const tool = process.env.OB_EARLIER_PAGE_FILES;
  expect(tool, "OB_EARLIER_PAGE_FILES names the native build's prefs_earlier_page_files (scripts/web/test.sh)");
  const folder = mkdtempSync(join(tmpdir(), "orbital-bloom-earlier-"));
  try {
    execFileSync(tool, [folder, ...earlierValues.map(([type, key, value]) => `${type}:${key}=${value}`)]);
    const files = {};
    for (const suffix of ["", "-wal", "-shm"]) files[earlierFile + suffix] = [...readFileSync(join(folder, "preferences.db" + suffix))];
    return files;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// On the page's origin, before the game runs: the earlier page's IDBFS database with `files`
// (path -> bytes), and records of the current page (`records`, key -> integer) if any.
function plant(page, files, records) {
  return page.evaluate(([database, files, records]) => {
    const opened = (name, version, upgrade) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(name, version);
        request.onupgradeneeded = () => upgrade(request.result);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    const written = (db, store, entries) =>
      new Promise((resolve, reject) => {
        const transaction = db.transaction(store, "readwrite");
        for (const [key, value] of entries) transaction.objectStore(store).put(value, key);
        transaction.oncomplete = () => resolve(db.close());
        transaction.onabort = () => reject(transaction.error);
      });
    const idbfs = opened(database, 21, (db) => db.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp"));
    const files$ = idbfs.then((db) =>
      written(db, "FILE_DATA", Object.entries(files).map(([path, bytes]) =>
        [path, { timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes) }])));
    if (!records) return files$;
    // The current page's database as its first version made it.
    const current = opened("orbital-bloom", 1, (db) => ["preferences", "aside"].forEach((name) => db.createObjectStore(name)));
    return Promise.all([files$, current.then((db) =>
      written(db, "preferences", Object.entries(records).map(([key, value]) => [key, { t: 0, v: value }])))]);
  }, [earlierDatabase, files, records]);
}

// Every record of the earlier database, path -> bytes, as the page left it.
const earlierRecords = (page) =>
  page.evaluate((database) => new Promise((resolve, reject) => {
    const request = indexedDB.open(database);
    request.onsuccess = () => {
      const store = request.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const keys = store.getAllKeys();
      const values = store.getAll();
      store.transaction.oncomplete = () => {
        request.result.close();
        resolve(Object.fromEntries(keys.result.map((key, i) => [key, [...values.result[i].contents]])));
      };
    };
    request.onerror = () => reject(request.error);
  }), earlierDatabase);

const carriedNote = (page) =>
  page.evaluate((file) => new Promise((resolve) => {
    const request = indexedDB.open("orbital-bloom");
    request.onsuccess = () => {
      const read = request.result.transaction("carried").objectStore("carried").get(file);
      read.onsuccess = () => resolve(read.result ? read.result.outcome : null);
    };
  }), earlierFile);

const databases = (page) => page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name).sort());

// One visit of the game on `profile`; `before(page)` runs on the origin first. Gives what the
// page said of the earlier progress and what it holds after.
async function visit(base, profile, log, before = null) {
  const browser = await launch({ width: 480, height: 270, profile });
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = watchConsole(page, log);
    const said = [];
    page.on("console", (message) => /kept before/.test(message.text()) && said.push(message.text()));
    const readerFetched = [];
    page.on("request", (request) => /earlier-saves\./.test(request.url()) && readerFetched.push(request.url()));
    // A blank page of the origin, where the game does not start.
    const blank = new URL("blank-page-of-the-origin", base).href;
    await page.route(blank, (route) => route.fulfill({ contentType: "text/html", body: '<link rel="icon" href="data:,">' }));
    await page.goto(blank);
    if (before) await before(page);
    await page.goto(new URL("?scene=Game&mute", base).href);
    await waitForFirstFrame(page);
    expect(errors.length === 0, errors.join("\n"));
    const names = await databases(page);
    // (Opened where it is missing, the earlier database would be made.)
    const earlier = names.includes(earlierDatabase) ? await earlierRecords(page) : null;
    return { said, records: await storedRecords(page), earlier, note: await carriedNote(page), databases: names, readerFetched };
  } finally {
    await browser.close();
  }
}

const sorted = (files) => files && Object.entries(files).sort(([a], [b]) => (a < b ? -1 : 1));
const sameBytes = (a, b) => JSON.stringify(sorted(a)) === JSON.stringify(sorted(b));

async function carriedOnce(base, log) {
  const profile = newProfile();
  try {
    const files = earlierFiles();
    const first = await visit(base, profile, log, (page) => plant(page, files, savedSince));
    const expected = { ...savedSince };
    let carried = 0;
    for (const [type, key, value] of earlierValues) {
      if (key === "notAKeyOfTheGame" || key in expected) continue;
      expected[key] = type === "real" ? Math.fround(value) : value;
      carried++;
    }
    const wrong = Object.keys({ ...expected, ...first.records }).filter((key) => expected[key] !== first.records[key]);
    expect(wrong.length === 0, "after the carry-over: " + wrong.map((k) => `${k} ${first.records[k]}, not ${expected[k]}`).join("; "));
    expect(first.said.length === 1 && new RegExp(`${carried} values carried, 1 kept as saved since, 1 left out`).test(first.said[0]), "the page said: " + first.said.join(" | "));
    expect(first.note === "carried", `the carry-over was noted as ${first.note}`);
    expect(sameBytes(first.earlier, files), "the earlier database was changed");

    // A value gone since (as an import without it would leave the saves) is not carried again.
    const second = await visit(base, profile, log, (page) => page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open("orbital-bloom");
      request.onsuccess = () => {
        const transaction = request.result.transaction("preferences", "readwrite");
        transaction.objectStore("preferences").delete("firstTime");
        transaction.oncomplete = () => resolve(request.result.close());
      };
    })));
    expect(!("firstTime" in second.records), "a value was carried over a second time");
    expect(first.readerFetched.length === 2 && second.readerFetched.length === 0, "the reader of earlier saves was fetched: " +
      `${first.readerFetched.length} files on the first visit, ${second.readerFetched.length} on the second`);
    expect(second.said.length === 0, "the second visit said: " + second.said.join(" | "));
    return `${carried} values carried over, ${Object.keys(savedSince).length} kept, the earlier database unchanged; not again on the next visit`;
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

async function damagedLeftAlone(base, log) {
  const profile = newProfile();
  try {
    const files = earlierFiles();
    files[earlierFile] = [...Buffer.from("planetgreen=40\n".repeat(600))];
    const first = await visit(base, profile, log, (page) => plant(page, files, null));
    expect(Object.keys(first.records).length === 0, "a damaged file gave values: " + JSON.stringify(first.records));
    expect(first.said.length === 1 && /is damaged/.test(first.said[0]), "the page said: " + first.said.join(" | "));
    expect(sameBytes(first.earlier, files), "the damaged earlier database was changed");
    const second = await visit(base, profile, log);
    expect(second.said.length === 0, "the damage was said again: " + second.said.join(" | "));
    return "a damaged earlier file is said once and left as it was";
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

async function nothingEarlier(base, log) {
  const profile = newProfile();
  try {
    const visited = await visit(base, profile, log);
    expect(visited.note === "none", `a profile without earlier progress was noted as ${visited.note}`);
    expect(visited.databases.join() === "orbital-bloom", "databases after looking: " + visited.databases.join(", "));
    expect(visited.readerFetched.length === 0, "the reader of earlier saves was fetched: " + visited.readerFetched.join(", "));
    return "where there is none, looking for it makes no database and fetches no reader";
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

export function earlierProgressCarriedOver(base, log) {
  return Promise.all([carriedOnce(base, log), damagedLeftAlone(base, log), nothingEarlier(base, log)]);
}
