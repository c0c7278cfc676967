// The browser build, played by touch in headless Chromium: it loads without a console error,
// draws, starts a game on a tap, moves and fires with two fingers at once, saves a kill, and
// still has it after a reload. A French browser without IndexedDB gets French and progress kept
// in memory. The phone page matches its reference picture. The progress of the page's earlier
// store comes over once.
// node browser-test.mjs URL
import { changedShare, colourCount, decodePng } from "./png.mjs";
import { matchReference, shrink } from "./picture.mjs";
import { element, language, launch, playerHeight, savedInt, sceneName, until, waitForFirstFrame, watchConsole } from "./browser.mjs";
import { earlierProgressCarriedOver } from "./earlier.mjs";
import { installableAndOffline } from "./install.mjs";
import { afterTheFirstKill, exportThenImport, killsSurviveEveryEnding, secondTabTakesOver } from "./saves.mjs";
import { phoneChecks } from "./phone-test.mjs";

const base = process.argv[2] ?? "http://localhost:8080/";
const verbose = process.env.OB_WEB_VERBOSE === "1";
// The game's first planet, whose saved progress counts its kills.
const planet = "planetgreen";
// The Game scene directly, whatever scene opens the game; a seed for the same waves every run.
const gameUrl = new URL("?scene=Game&seed=7", base).href;

let passed = 0, failed = 0;
async function step(name, body) {
  const started = Date.now();
  try {
    await body();
    passed++;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.message}`);
    throw error;
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// One finger after another, as the touch screen reports them to the page.
class Fingers {
  constructor(session) {
    this.session = session;
    this.points = new Map();
  }
  async send(type) {
    const touchPoints = type === "touchEnd" ? [] : [...this.points].map(([id, p]) => ({ id, x: p.x, y: p.y }));
    await this.session.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async down(id, x, y) {
    this.points.set(id, { x, y });
    await this.send("touchStart");
  }
  async move(id, x, y) {
    this.points.set(id, { x, y });
    await this.send("touchMove");
  }
  async up(id) {
    this.points.delete(id);
    await this.send(this.points.size ? "touchMove" : "touchEnd");
  }
  async tap(x, y) {
    await this.down(99, x, y);
    await this.up(99);
  }
}

// The first meeting with each enemy kind or pickup brings a hint that slows the game until it
// is closed, as a player would close it.
async function closeHints(page, fingers) {
  const close = await element(page, "Close");
  if (close && close.shown) await fingers.tap(close.cx, close.cy);
}

const log = verbose ? console.log : () => {};
const { context, close } = await launch();
let page = context.pages()[0] ?? (await context.newPage());
const errors = watchConsole(page, log);
const music = [];
page.on("request", (request) => /\/music\//.test(request.url()) && music.push(request.url()));
let killsBefore = 0;
try {
  await step("the page loads and the first scene draws", async () => {
    await page.goto(gameUrl);
    const firstFrame = await waitForFirstFrame(page);
    console.log(`     first frame ${firstFrame.toFixed(0)} ms after the page was asked for`);
    // The scene fades in from black.
    await page.waitForTimeout(1000);
    const first = decodePng(await page.screenshot());
    await page.waitForTimeout(700);
    const later = decodePng(await page.screenshot());
    expect(colourCount(first) > 50, `the first frame is nearly blank (${colourCount(first)} colours)`);
    expect(changedShare(first, later) > 0.001, "nothing on the screen moves");
    expect((await sceneName(page)) === "Game", "the Game scene is not running");
  });

  const fingers = new Fingers(await context.newCDPSession(page));
  await step("a tap on the start control starts a game, and the sound with it", async () => {
    killsBefore = await savedInt(page, planet, 0);
    const start = await element(page, "StartButton");
    expect(start && start.shown, "no start control on the screen");
    await fingers.tap(start.cx, start.cy);
    await until("the start control to go", async () => {
      const gone = await element(page, "StartButton");
      return !(gone && gone.shown);
    }, 10000);
    const audio = await until("the sound to start", () =>
      page.evaluate(() => {
        const states = window.orbitalBloom.audioContexts.map((c) => c.state);
        return states.length > 0 && states.every((s) => s === "running") && states;
      }), 5000);
    expect(audio, "the sound did not start on the first touch");
  });

  await step("two fingers at once move the ship and fire until an enemy is destroyed and saved", async () => {
    const fire = await until("the fire button", async () => {
      await closeHints(page, fingers);
      const button = await element(page, "FireButton");
      return button && button.shown && button;
    }, 90000, 250);
    const stick = await element(page, "Joystick");
    expect(stick && stick.shown, "no joystick on the screen");
    const heightBefore = await playerHeight(page);
    // Both fingers go down together; the stick is pushed up while the fire button is held.
    await fingers.down(1, stick.cx, stick.cy);
    await fingers.down(2, fire.cx, fire.cy);
    for (let i = 1; i <= 10; i++) await fingers.move(1, stick.cx, stick.cy - (stick.height * 0.4 * i) / 10);
    await until("the ship to climb", async () => Math.abs((await playerHeight(page)) - heightBefore) > 0.05, 5000);
    await fingers.move(1, stick.cx, stick.cy);
    await fingers.up(1);
    const kills = await until("a kill to be saved", async () => {
      await closeHints(page, fingers);
      const saved = await savedInt(page, planet, 0);
      return saved > killsBefore && saved;
    }, 90000, 250);
    await fingers.up(2);
    console.log(`     ${planet} progress ${killsBefore} -> ${kills}`);
    console.log("     " + (await afterTheFirstKill(page, music)));
    killsBefore = kills;
  });

  await step("a hidden page pauses the game and silences it, and it goes on when shown", async () => {
    const frames = () => page.evaluate(() => Module.ccall("ob_probe_frames", "number", [], []));
    const setHidden = (hidden) =>
      page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    await setHidden(true);
    await page.waitForTimeout(300);
    const paused = await frames();
    await page.waitForTimeout(700);
    expect((await frames()) - paused <= 1, "the game ran on while the page was hidden");
    await until("the sound to stop", () =>
      page.evaluate(() => window.orbitalBloom.audioContexts.every((c) => c.state !== "running")), 3000);
    await setHidden(false);
    await until("the game to go on", async () => (await frames()) > paused + 5, 5000);
    await until("the sound to come back", () =>
      page.evaluate(() => window.orbitalBloom.audioContexts.every((c) => c.state === "running")), 3000);
  });

  await step("after a reload the saved progress is still there", async () => {
    // Every kill is written as its frame ends: nothing to wait for.
    await page.reload();
    await waitForFirstFrame(page);
    const saved = await savedInt(page, planet, 0);
    expect(saved >= killsBefore, `progress ${saved} after the reload, ${killsBefore} before`);
  });

  await step("progress exported from the settings comes back whole in a fresh browser; a damaged file changes nothing", async () => {
    console.log("     " + await exportThenImport(page, fingers, element, async (ctx, p) => new Fingers(await ctx.newCDPSession(p)), base, log));
  });

  await step("no console error", async () => {
    expect(errors.length === 0, errors.join("\n"));
  });

  await step("in a French browser without IndexedDB the game and the page speak French and keep progress in memory, saying so once", async () => {
    const french = await launch({ locale: "fr-FR" });
    try {
      const bare = french.context.pages()[0] ?? (await french.context.newPage());
      const bareErrors = watchConsole(bare, verbose ? console.log : () => {});
      await bare.addInitScript(() => delete window.indexedDB);
      await bare.goto(gameUrl);
      await waitForFirstFrame(bare);
      expect((await language(bare)) === "fr", `the game speaks "${await language(bare)}"`);
      const said = await bare.evaluate(() => window.orbitalBloom.events.filter((e) => e === "memory-only").length);
      expect(said === 1, `the page told of keeping progress in memory ${said} times`);
      expect(await bare.isVisible("#notice"), "no notice on the page");
      // The page's own texts follow the game's language.
      const pageTexts = await bare.evaluate(() =>
        [document.documentElement.lang, document.querySelector("#turn p").textContent, document.getElementById("notice").textContent]);
      expect(pageTexts[0] === "fr" && pageTexts[1] === "tournez votre téléphone" && pageTexts[2].startsWith("La progression n'est conservée"),
        `the page speaks ${JSON.stringify(pageTexts)}`);
      // The player's next key or touch clears it, so it never lies over a screen opened then.
      await bare.keyboard.press("Shift");
      expect(!(await bare.isVisible("#notice")), "the notice stayed after a key");
      expect(bareErrors.length === 0, bareErrors.join("\n"));
    } finally {
      await french.close();
    }
  });
  await step("without WebGL 2 the page says so and loads nothing", async () => {
    const bare = await context.newPage();
    const bareErrors = watchConsole(bare, verbose ? console.log : () => {});
    await bare.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === "webgl2" ? null : getContext.call(this, type, ...rest);
      };
    });
    await bare.goto(gameUrl);
    await bare.waitForSelector("#message:not([hidden])", { timeout: 5000 });
    expect(/WebGL 2/.test(await bare.textContent("#message")), "the message does not name WebGL 2");
    expect(!(await bare.evaluate(() => "Module" in window)), "the game was loaded all the same");
    expect(bareErrors.length === 0, bareErrors.join("\n"));
    await bare.close();
  });
  // Several browsers at once, each on a small page: the autoplayer's kills, then the endings.
  await step("a kill survives the tab closed, the browser closed, and the browser killed 0, 100 and 500 ms after it; a second tab takes the game over with both tabs' kills", async () => {
    const [endings, tabs] = await Promise.all([killsSurviveEveryEnding(base, log), secondTabTakesOver(base, log)]);
    for (const line of [...endings, tabs]) console.log("     " + line);
  });

  await step("the progress the page kept before its saves moved is carried over once, keeping what was saved since; a damaged file is said once and left alone", async () => {
    for (const line of await earlierProgressCarriedOver(base, log)) console.log("     " + line);
  });

  await step("installable; a second visit plays offline; a new build's first visit fetches only the new build's files", async () => {
    for (const line of await installableAndOffline(log)) console.log("     " + line);
  });

  await phoneChecks(base, step, expect, verbose);

  await step("the phone page, 800x360 at a pixel ratio of 3, looks as its reference picture", async () => {
    // A screenshot time makes the game step exactly 1/60 s per animation frame, whatever the real
    // time, and draw only the last half second before it, so the same frame comes every run.
    // Frames are let through until one before that time, where the game would save its own
    // picture and end, and then held: the canvas keeps the last.
    const seconds = 30;
    const lastFrame = seconds * 60 - 1;
    const phone = await launch({ width: 800, height: 360, scale: 3 });
    try {
      const shown = phone.context.pages()[0] ?? (await phone.context.newPage());
      const phoneErrors = watchConsole(shown, verbose ? console.log : () => {});
      await shown.addInitScript((last) => {
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => request((time) => {
          let frames = 0;
          try {
            frames = window.Module?._ob_probe_frames?.() ?? 0;
          } catch {}
          if (frames >= last) window.orbitalBloomHeldAt = frames;
          else callback(time);
        });
      }, lastFrame);
      await shown.goto(new URL(`?scene=Game&seed=5&autoplay&mute&screenshot=phone.png&at=${seconds}`, base).href);
      await waitForFirstFrame(shown);
      await until("the frames to be held", () => shown.evaluate(() => window.orbitalBloomHeldAt !== undefined), 120000, 250);
      const picture = decodePng(await shown.screenshot());
      expect(picture.width === 2400 && picture.height === 1080, `the page's picture is ${picture.width}x${picture.height}`);
      const root = new URL("../..", import.meta.url).pathname;
      const output = `${root}${process.env.OB_WEB_BUILD_DIR ?? "build-web"}/pictures`;
      const update = !!process.env.OB_PICTURES_UPDATE && process.env.OB_PICTURES_UPDATE !== "0";
      console.log("     " + matchReference(shrink(picture, 6), "phone_page", `${root}tests/pictures/references`, output, update));
      expect(phoneErrors.length === 0, phoneErrors.join("\n"));
    } finally {
      await phone.close();
    }
  });
} catch {
  // The failing step has said why.
} finally {
  await close();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
