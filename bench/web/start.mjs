// Page start on a phone's network: what is downloaded before the first frame, and how soon the
// first frame comes on a first visit and on a second one (from the service worker's store; the
// Game scene, then the page's own address, which opens on the splash), over a 4G-like line made
// by the server itself (150 ms before each answer, 5 Mbit/s), so that the service worker's own
// fetches are as slow as the page's; and how soon a frame's saves are
// confirmed written (an upper bound: the confirmation waits for the page's busy main thread).
// Prints bench table rows ("figure|reference|project|ratio|aim|met") on stdout; a benchmark, it
// never fails on a figure.
// node bench/web/start.mjs SITE PORT
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { serveSite } from "../../scripts/web/serve.mjs";
import { launch, until, waitForFirstFrame } from "../../tests/web/browser.mjs";

const [site, portText] = process.argv.slice(2);
const port = Number(portText);
const line = { latencyMs: 150, bytesPerSecond: (5 * 1000 * 1000) / 8 };
const server = await serveSite(site, { port, throttle: line });
const url = `http://localhost:${port}/?scene=Game&mute`;

const { context, close } = await launch({ width: 800, height: 360 });
let bytes = 0, cold = NaN, warm = NaN, warmSplash = NaN, commits = [];
try {
  const page = context.pages()[0] ?? (await context.newPage());
  const session = await context.newCDPSession(page);
  await session.send("Network.enable");
  let counting = true;
  session.on("Network.loadingFinished", (event) => {
    if (counting) bytes += event.encodedDataLength;
  });
  await page.goto(url);
  cold = await waitForFirstFrame(page, 120000);
  counting = false;
  await until("the service worker", () => page.evaluate(() => !!navigator.serviceWorker.controller), 60000);
  // Let the worker finish storing the files, then a new visit in a new tab.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(3000);
  const second = await context.newPage();
  await page.close();
  await second.goto(url);
  warm = await waitForFirstFrame(second, 120000);
  const times = await second.evaluate(() => ({ page: performance.getEntriesByType("navigation")[0].responseEnd, ...window.orbitalBloom.times }));
  console.error("page start, second visit (ms from the request): " + Object.entries(times).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(", "));
  // The page's own address, as a player opens it: the splash, which loads the game behind it.
  await second.goto(`http://localhost:${port}/?mute`);
  warmSplash = await waitForFirstFrame(second, 120000);
  // A game played by itself for a while: how soon each frame's saves are written.
  await second.goto(`http://localhost:${port}/?scene=Game&seed=11&autoplay&mute`);
  await waitForFirstFrame(second, 120000);
  await second.waitForTimeout(40000);
  commits = await second.evaluate(() => (Module.obStore.commitTimes || []).slice().sort((a, b) => a - b));
} finally {
  await close();
  server.close();
}

// What the page loads before its first frame: not the worker, nor the reader of earlier saves.
const versioned = readdirSync(site).filter((n) => /\.(html|css|js|wasm|data)$/.test(n) && n !== "sw.js" && !n.startsWith("earlier-saves."));
const raw = versioned.reduce((sum, n) => sum + statSync(join(site, n)).size, 0);
const mb = (b) => (b / 1e6).toFixed(2) + " MB";
const met = (ok) => (Number.isNaN(ok) ? "not measured" : ok ? "met" : "NOT met");
console.log(`page start: bytes before the first frame|${mb(raw)} unpacked|${mb(bytes)} as served|${(bytes / raw).toFixed(2)}x|<= 1.3 MB|${met(bytes <= 1.3e6)}`);
const at = (share) => (commits.length ? commits[Math.min(commits.length - 1, Math.floor(share * commits.length))] : NaN);
const p99 = at(0.99);
console.log(`page saves: a frame's commit confirmed (p99 of ${commits.length}, autoplay)|${at(0.5).toFixed(1)} ms median|${p99.toFixed(1)} ms|-|<= 1000 ms|${met(p99 <= 1000)}`);
console.log(`page start: first frame, first visit (4G-like)|-|${(cold / 1000).toFixed(2)} s|-|-|-`);
console.log(`page start: first frame, second visit (4G-like)|${(cold / 1000).toFixed(2)} s first visit|${(warm / 1000).toFixed(2)} s|${(warm / cold).toFixed(2)}x|<= 0.5 s|${met(warm <= 500)}`);
console.log(`page start: first frame, second visit of the page's address (splash)|-|${(warmSplash / 1000).toFixed(2)} s|-|-|-`);

