// The page on a phone: opened in portrait it waits; at a pixel ratio of 3 on software WebGL the
// automatic render scale settles and the frames hold their aim (60 a second, unless fewer pixels
// cannot help), a display faster than 60 Hz still gets 60 frames a second, the screen is kept lit
// while a game is played; with 44 px safe-area insets every control of the game keeps inside them.
import { element, launch, until, waitForFirstFrame, watchConsole } from "./browser.mjs";

const frames = (page) => page.evaluate(() => Module.ccall("ob_probe_frames", "number", [], []));
const sceneScale = (page) => page.evaluate(() => Module.ccall("ob_probe_scene_scale", "number", [], []));

// Frames the game drew per second over `seconds`, beside the browser's own animation frames.
async function rates(page, seconds) {
  const before = await frames(page);
  const callbacks = await page.evaluate(
    (s) =>
      new Promise((resolve) => {
        let count = 0;
        const end = performance.now() + s * 1000;
        const tick = (now) => (now < end ? (count++, requestAnimationFrame(tick)) : resolve(count));
        requestAnimationFrame(tick);
      }),
    seconds
  );
  return { game: ((await frames(page)) - before) / seconds, display: callbacks / seconds };
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

export async function phoneChecks(base, step, expect, verbose) {
  const log = verbose ? console.log : () => {};
  const autoplay = new URL("?scene=Game&seed=5&autoplay&mute", base).href;

  await step("opened in portrait the game waits behind the notice, and plays once turned", async () => {
    const phone = await launch({ width: 360, height: 800, scale: 3 });
    try {
      const page = phone.context.pages()[0] ?? (await phone.context.newPage());
      const errors = watchConsole(page, log);
      await page.goto(autoplay);
      await until("the game to start", () => page.evaluate(() => window.orbitalBloom.started), 30000);
      await page.waitForTimeout(300);
      const waiting = await frames(page);
      await page.waitForTimeout(1000);
      expect((await frames(page)) - waiting <= 1, "the game ran behind the turn-your-phone notice");
      expect(await page.isVisible("#turn"), "no turn-your-phone notice");
      await page.setViewportSize({ width: 800, height: 360 });
      await until("the game to go on", async () => (await frames(page)) > waiting + 10, 10000);
      expect(errors.length === 0, errors.join("\n"));
    } finally {
      await phone.close();
    }
  });

  // Animation frames as fast as the browser can make them: a display faster than the cap.
  const unlimited = ["--disable-frame-rate-limit", "--disable-gpu-vsync", "--run-all-compositor-stages-before-draw"];
  await step("on a display faster than 60 Hz the game draws 60 frames a second", async () => {
    // A small screen, so that this machine's software WebGL can go faster than the cap.
    const small = await launch({ width: 320, height: 180, scale: 1, args: unlimited });
    try {
      const page = small.context.pages()[0] ?? (await small.context.newPage());
      await page.goto(autoplay);
      await waitForFirstFrame(page);
      await page.waitForTimeout(2000);
      const { game, display } = await rates(page, 4);
      console.log(`     ${game.toFixed(1)} fps on a display of ${display.toFixed(0)} Hz`);
      expect(game <= 61, `${game.toFixed(1)} frames a second on a display of ${display.toFixed(0)} Hz: the cap does not hold`);
      expect(display < 70 || game >= 50, `${game.toFixed(1)} frames a second on a display of ${display.toFixed(0)} Hz: frames are lost`);
    } finally {
      await small.close();
    }
  });

  const phone = await launch({ width: 800, height: 360, scale: 3, args: unlimited });
  try {
    const page = phone.context.pages()[0] ?? (await phone.context.newPage());
    const errors = watchConsole(page, log);
    const cdp = await phone.context.newCDPSession(page);

    await step("at a pixel ratio of 3 the render scale settles, frames hold their aim and the cap holds 60", async () => {
      await page.goto(autoplay);
      await waitForFirstFrame(page);
      const scales = [];
      for (let i = 0; i < 120; i++) {
        scales.push(await sceneScale(page));
        await page.waitForTimeout(250);
      }
      const changes = scales.slice(-40).filter((s, i, all) => i > 0 && s !== all[i - 1]).length;
      const { game, display } = await rates(page, 4);
      const scale = scales[scales.length - 1];
      const lowest = await page.evaluate(() => Module.ccall("ob_probe_scene_scale_lowest", "number", [], []));
      const pixels = Math.round(2400 * scale) * Math.round(1080 * scale);
      const path = scales.filter((s, i) => i === 0 || s !== scales[i - 1]).map((s) => s.toFixed(2));
      console.log(`     scene at ${(scale * 100).toFixed(0)} % (${pixels} of 2592000 pixels) after ${path.join(" ")}` +
        `${lowest ? ", no lower step worth taking" : ""}: ${game.toFixed(1)} fps on a display of ${display.toFixed(0)} Hz`);
      expect(changes <= 1, `the scale changed ${changes} times in the last 10 s: it does not settle`);
      expect(game <= 61, `${game.toFixed(1)} frames a second on a display of ${display.toFixed(0)} Hz: the cap does not hold`);
      // Holding 60 frames a second, or short of it only where fewer pixels cannot help: at the
      // smallest step, or where half the pixels made frames no faster (something else holds them).
      expect(game >= 50 || lowest, `${game.toFixed(1)} frames a second at ${scale} with lower steps left: the aim is not held`);
    });

    await step("the screen is kept lit while the game is played, and let go while hidden", async () => {
      const locks = await page.evaluate(() => "wakeLock" in navigator);
      if (!locks) {
        console.log("     this browser has no wake lock: nothing to hold");
        return;
      }
      await until("the wake lock", () => page.evaluate(() => window.orbitalBloom.wakeLocked), 10000);
      await setHidden(page, true);
      await until("the wake lock to go", async () => !(await page.evaluate(() => window.orbitalBloom.wakeLocked)), 3000);
      await setHidden(page, false);
      await until("the wake lock to come back", () => page.evaluate(() => window.orbitalBloom.wakeLocked), 5000);
    });

    await step("with 44 px safe-area insets every control keeps inside them", async () => {
      const inset = 44;
      await cdp.send("Emulation.setSafeAreaInsetsOverride", {
        insets: { top: inset, left: inset, bottom: inset, right: inset },
      });
      await page.goto(autoplay);
      await waitForFirstFrame(page);
      const reported = await until("the page to read the insets", () => page.evaluate(() => window.orbitalBloom.safeArea), 5000);
      expect(reported.every((side) => side === inset), `the page read insets of ${reported}`);
      // The autoplayer starts a game: the controls show, the fire button once an enemy wakes.
      await until("the fire button", async () => (await element(page, "FireButton"))?.shown, 60000, 250);
      const outside = [];
      for (const name of ["SettingsButton", "PreviousTrack", "NextTrack", "MusicVolume", "PlayerHearths", "Joystick", "FireButton"]) {
        const box = await element(page, name);
        expect(box && box.shown, `no ${name} on the screen`);
        const gaps = [box.x, box.y, 800 - box.x - box.width, 360 - box.y - box.height];
        if (Math.min(...gaps) < inset - 0.5) outside.push(`${name} ${gaps.map((g) => g.toFixed(0)).join("/")}`);
      }
      expect(outside.length === 0, `under the insets (left/top/right/bottom gaps in CSS px): ${outside.join(", ")}`);
      expect(errors.length === 0, errors.join("\n"));
    });
  } finally {
    await phone.close();
  }
}
