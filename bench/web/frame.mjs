// The browser's frame on a phone (800x360 CSS at a pixel ratio of 3, software WebGL): the game with
// its automatic render scale, once settled, against the bare page (bare.html) drawing every pixel
// and drawing the scene's own pixel count, each for the same real time. Prints two rows of the
// bench table (figure|reference|project|ratio|aim|met) and appends them to ROWS when given.
// node bench/web/frame.mjs URL SECONDS [ROWS]
import { appendFileSync, readFileSync } from "node:fs";
import { launch, waitForFirstFrame } from "../../tests/web/browser.mjs";

const [url, secondsText, rowsFile] = process.argv.slice(2);
const seconds = Number(secondsText);
const settleSeconds = 25;
const bare = readFileSync(new URL("./bare.html", import.meta.url), "utf8");

async function perSecond(page, count) {
  const before = await page.evaluate(count);
  const started = Date.now();
  await page.waitForTimeout(seconds * 1000);
  return ((await page.evaluate(count)) - before) / ((Date.now() - started) / 1000);
}

async function barePage(context, scale) {
  const page = await context.newPage();
  try {
    await page.setContent(bare);
    await page.evaluate((s) => window.startBare(s), scale);
    await page.waitForTimeout(2000);
    return await perSecond(page, () => window.bareFrames);
  } finally {
    await page.close();
  }
}

const { context, close } = await launch({ width: 800, height: 360, scale: 3 });
let game = NaN, scale = 1, full = NaN, same = NaN, lowest = false;
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.waitForTimeout(settleSeconds * 1000);
  game = await perSecond(page, () => Module.ccall("ob_probe_frames", "number", [], []));
  scale = await page.evaluate(() => Module.ccall("ob_probe_scene_scale", "number", [], []));
  lowest = (await page.evaluate(() => Module.ccall("ob_probe_scene_scale_lowest", "number", [], []))) === 1;
  await page.close();
  full = await barePage(context, 1);
  same = await barePage(context, scale);
} finally {
  await close();
}

const pixels = Math.round(2400 * scale) * Math.round(1080 * scale);
const fps = (v) => (Number.isFinite(v) ? `${v.toFixed(1)} fps` : "n/a");
const row = (figure, reference, ratio, aim) =>
  [figure, reference, `${fps(game)}, scene ${(scale * 100).toFixed(0)} % (${pixels} px${lowest ? ", no lower step worth taking" : ""})`, Number.isFinite(ratio) ? `${ratio.toFixed(2)}x` : "nan",
   `>= ${aim}x`, Number.isFinite(ratio) ? (ratio >= aim ? "met" : "NOT met") : "not measured"].join("|");
const rows = [
  row("browser frame, pixel ratio 3, automatic scale", `${fps(full)} bare page, 2592000 px`, game / full, 2),
  row("browser frame, same pixels as the scene", `${fps(same)} bare page, ${pixels} px`, game / same, 0.9),
];
for (const r of rows) console.log("  " + r);
if (rowsFile) appendFileSync(rowsFile, rows.join("\n") + "\n");
