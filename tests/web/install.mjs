// The page as an installed app: Chromium finds nothing missing to install it; after a first
// visit it starts and plays with the server gone; and the first visit after a new build has
// replaced the site fetches that build's files only, never one of the old build's. Served by the
// test itself on a second port (OB_WEB_SECOND_PORT), from copies of the site (OB_WEB_SITE), so
// that the server can go away and come back as a new build.
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { serveSite } from "../../scripts/web/serve.mjs";
import { launch, until, waitForFirstFrame, watchConsole } from "./browser.mjs";

const versioned = /\.([0-9a-f]{10})\.[a-z0-9]+$/;
const expect = (condition, message) => {
  if (!condition) throw new Error(message);
};

function filesOf(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)));
}

// The same site as another build would make it: every versioned file under a new name, and the
// page, the manifest and the worker naming those (and a worker of a new version).
function nextBuild(from, to) {
  cpSync(from, to, { recursive: true });
  const renamed = new Map();
  for (const name of filesOf(to).filter((n) => versioned.test(n))) {
    const hash = name.match(versioned)[1];
    const next = name.replace(hash, createHash("sha256").update(hash).digest("hex").slice(0, 10));
    renameSync(join(to, name), join(to, next));
    renamed.set(name.split("/").pop(), next.split("/").pop());
  }
  for (const name of ["index.html", "sw.js", "manifest.webmanifest"]) {
    let text = readFileSync(join(to, name), "utf8");
    for (const [old, next] of renamed) text = text.replaceAll(old, next);
    if (name === "sw.js") text = text.replace(/const VERSION = "([0-9a-f]+)"/, 'const VERSION = "$1next"');
    writeFileSync(join(to, name), text);
    rmSync(join(to, name + ".br"), { force: true });
  }
  return new Set(renamed.values());
}

export async function installableAndOffline(log) {
  const site = process.env.OB_WEB_SITE;
  const port = Number(process.env.OB_WEB_SECOND_PORT);
  expect(site && port, "OB_WEB_SITE and OB_WEB_SECOND_PORT name the site and a free port (scripts/web/test.sh)");
  const work = mkdtempSync(join(tmpdir(), "orbital-bloom-install-"));
  const lines = [];
  let server = null;
  const stop = () =>
    new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    });
  const browser = await launch({ width: 800, height: 360 });
  try {
    cpSync(site, join(work, "old"), { recursive: true });
    const oldNames = new Set(filesOf(join(work, "old")).filter((n) => versioned.test(n)).map((n) => n.split("/").pop()));
    const newNames = nextBuild(join(work, "old"), join(work, "new"));
    server = await serveSite(join(work, "old"), { port });
    const url = `http://localhost:${port}/?scene=Game&mute`;

    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const errors = watchConsole(page, log);
    const session = await browser.context.newCDPSession(page);
    await session.send("Network.enable");
    let bytes = 0;
    let counting = true;
    session.on("Network.loadingFinished", (event) => {
      if (counting) bytes += event.encodedDataLength;
    });
    await page.goto(url);
    await waitForFirstFrame(page);
    counting = false;
    lines.push(`first visit: ${(bytes / 1024).toFixed(0)} KiB as served before the first frame`);

    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    expect(installabilityErrors.length === 0, "not installable: " + JSON.stringify(installabilityErrors));
    const { data } = await session.send("Page.getAppManifest");
    const manifest = JSON.parse(data);
    expect(manifest.display === "fullscreen" && manifest.orientation === "landscape", "manifest: " + data);
    lines.push(`manifest as Chromium reads it: "${manifest.name}", ${manifest.display}, ${manifest.orientation}, ` +
      `icons ${manifest.icons.map((i) => i.sizes + (i.purpose === "maskable" ? " maskable" : "")).join(", ")}`);
    await until("the service worker to control the page", () => page.evaluate(() => !!navigator.serviceWorker.controller), 20000);

    await stop();
    const frames = () => page.evaluate(() => Module.ccall("ob_probe_frames", "number", [], []));
    const started = Date.now();
    await page.reload();
    await waitForFirstFrame(page);
    const at = await frames();
    await until("the offline game to play on", async () => (await frames()) > at + 10, 10000);
    lines.push(`offline: first frame ${Date.now() - started} ms after the reload, and it plays`);

    server = await serveSite(join(work, "new"), { port });
    const fetched = [];
    page.on("request", (request) => fetched.push(new URL(request.url()).pathname.split("/").pop()));
    await page.reload();
    await waitForFirstFrame(page);
    const old = fetched.filter((name) => oldNames.has(name));
    const fresh = fetched.filter((name) => newNames.has(name));
    expect(old.length === 0, "the new build's first visit fetched old files: " + old.join(", "));
    expect(fresh.length >= 5, "the new build's files were not fetched: " + fetched.join(", "));
    lines.push(`new build: ${fresh.length} of its files fetched, none of the old build's`);
    expect(errors.length === 0, errors.join("\n"));
    return lines;
  } finally {
    await browser.close();
    if (server && server.listening) await stop();
    rmSync(work, { recursive: true, force: true });
  }
}
