// A picture of the browser build as a phone shows it: 2400x1080 pixels at a pixel ratio of 3,
// landscape, after some seconds of an autoplayed game, and after the steps given, each half a
// second apart: a key of the keyboard ("Escape", "ArrowDown"), a tap on a named interface
// element ("tap:SoundTab") or more seconds of play ("wait:10").
// node scripts/web/screenshot.mjs URL FILE [SECONDS] [STEP...]
import { writeFileSync } from "node:fs";
import { element, launch, waitForFirstFrame } from "../../tests/web/browser.mjs";

const [url, file, secondsText = "25", ...steps] = process.argv.slice(2);
const { context, close } = await launch({ width: 800, height: 360, scale: 3 });
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.waitForTimeout(Number(secondsText) * 1000);
  for (const step of steps) {
    if (step.startsWith("wait:")) {
      await page.waitForTimeout(Number(step.slice(5)) * 1000);
    } else if (step.startsWith("tap:")) {
      const found = await element(page, step.slice(4));
      if (!found || !found.shown) throw new Error(`screenshot: no ${step.slice(4)} shown to tap`);
      await page.touchscreen.tap(found.cx, found.cy);
    } else {
      await page.keyboard.press(step);
    }
    await page.waitForTimeout(500);
  }
  writeFileSync(file, await page.screenshot());
  console.log(`web: ${file} (${await page.evaluate(() => `${innerWidth}x${innerHeight} at ${devicePixelRatio}`)})`);
} finally {
  await close();
}
