// The browser half of bench/web/run.sh: loads the page, times its first frame, counts the
// engine's frames for a while of real time, and lists the download's sizes.
// node bench/web/fps.mjs URL SECONDS SITE
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { launch, waitForFirstFrame } from "../../tests/web/browser.mjs";

const [url, secondsText, site] = process.argv.slice(2);
const seconds = Number(secondsText);
const { context, close } = await launch({ width: 1280, height: 720 });
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  const firstFrame = await waitForFirstFrame(page);
  const frames = () => page.evaluate(() => Module.ccall("ob_probe_frames", "number", [], []));
  const before = await frames();
  const started = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const counted = (await frames()) - before;
  const elapsed = (Date.now() - started) / 1000;
  console.log(`  first frame ${firstFrame.toFixed(0)} ms after the page was asked for`);
  console.log(`  ${counted} frames in ${elapsed.toFixed(1)} s of real time, ${(counted / elapsed).toFixed(1)} frames per second`);
} finally {
  await close();
}

const kib = (bytes) => (bytes / 1024).toFixed(0) + " KiB";
let total = 0, totalGz = 0;
console.log("  download before the first frame (file, size, brotli as served):");
for (const name of readdirSync(site).filter((n) => /\.(html|css|js|wasm|data)$/.test(n) && n !== "sw.js").sort()) {
  const bytes = readFileSync(join(site, name));
  const gz = statSync(join(site, name + ".br")).size;
  total += bytes.length;
  totalGz += gz;
  console.log(`    ${name.padEnd(32)} ${kib(bytes.length).padStart(9)} ${kib(gz).padStart(9)}`);
}
console.log(`    ${"together".padEnd(32)} ${kib(total).padStart(9)} ${kib(totalGz).padStart(9)}`);
const music = join(site, "assets", "music");
const tracks = readdirSync(music).map((n) => statSync(join(music, n)).size);
console.log(`  music, fetched when about to play: ${tracks.length} tracks, ${kib(tracks.reduce((a, b) => a + b, 0))}`);
