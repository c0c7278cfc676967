// A picture of the browser build as a phone shows it: 2400x1080 pixels at a pixel ratio of 3,
// landscape, after some seconds of an autoplayed game.
// node scripts/web/screenshot.mjs URL FILE [SECONDS]
import { writeFileSync } from "node:fs";
import { launch, waitForFirstFrame } from "../../tests/web/browser.mjs";

const [url, file, secondsText = "25"] = process.argv.slice(2);
const { context, close } = await launch({ width: 800, height: 360, scale: 3 });
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.waitForTimeout(Number(secondsText) * 1000);
  writeFileSync(file, await page.screenshot());
  console.log(`web: ${file} (${await page.evaluate(() => `${innerWidth}x${innerHeight} at ${devicePixelRatio}`)})`);
} finally {
  await close();
}
