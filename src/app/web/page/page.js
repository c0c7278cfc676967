// The page around the game: checks for WebGL 2, shows a loading bar while the program (compiled
// as it streams in) and its start-up package arrive, keeps the browser's own touch gestures away
// from the game, goes full screen on the first tap, starts the sound on the first touch, tells
// the game when the page is hidden, turned to portrait (from the start too) or closed and where
// the safe area is, keeps the screen lit while a game is played, and installs the service worker
// that keeps the page for offline visits. The build names every file after its content and lists
// them in the page ("files").
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const loadingFill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  const notice = document.getElementById("notice");
  const say = window.orbitalBloomTexts.say;
  // Name -> {url, size} of every versioned file, from the build.
  const listed = document.getElementById("files");
  const versioned = listed ? JSON.parse(listed.textContent) : {};
  const url = (name) => (versioned[name] ? versioned[name].url : name);
  const files = ["orbital-bloom.js", "orbital-bloom.wasm", "orbital-bloom.data"];

  // What the game and the page did, for whoever looks (the browser test reads it).
  const state = (window.orbitalBloom = {
    events: [], times: {}, audioContexts: [], started: false, firstFrameAt: null, safeArea: null, wakeLocked: false,
  });

  // A cover over everything, with a button when `button` names one.
  function showMessage(text, button = null, onPress = null) {
    document.getElementById("message-text").textContent = text;
    const press = document.getElementById("message-button");
    press.hidden = !button;
    press.textContent = button || "";
    press.onclick = onPress;
    document.getElementById("message").hidden = false;
    loading.hidden = true;
  }

  // A notice goes after its seconds, or at the player's next touch or key, so that it never
  // stays over a screen the player opens (the settings, a hint) while it is read.
  function showNotice(text, seconds) {
    notice.textContent = text;
    notice.hidden = false;
    const hide = () => {
      notice.hidden = true;
      clearTimeout(timer);
      removeEventListener("pointerdown", hide, true);
      removeEventListener("keydown", hide, true);
    };
    const timer = setTimeout(hide, seconds * 1000);
    addEventListener("pointerdown", hide, true);
    addEventListener("keydown", hide, true);
  }

  if (!document.createElement("canvas").getContext("webgl2")) {
    showMessage(say("noWebgl"));
    return;
  }

  // Browsers hold sound until the player touches the page; every context the game's audio makes
  // is resumed on the first input that lets it, and suspended while the page is hidden.
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Tracked = class extends NativeAudioContext {
      constructor(...args) {
        super(...args);
        state.audioContexts.push(this);
      }
    };
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  }
  let pageHidden = false;
  function resumeAudio() {
    if (pageHidden) return;
    for (const context of state.audioContexts) if (context.state === "suspended") context.resume().catch(() => {});
  }
  for (const type of ["pointerup", "touchend", "click", "keydown"]) document.addEventListener(type, resumeAudio, true);

  // No browser gesture reaches the page: scrolling, pinch and double-tap zoom, pull to refresh,
  // the long-press menu, text selection (the style sheet stops most; these catch the rest).
  const stop = (event) => event.preventDefault();
  for (const type of ["touchmove", "gesturestart", "gesturechange", "dblclick", "contextmenu", "selectstart"])
    document.addEventListener(type, stop, { passive: false });

  // Full screen, in landscape, on the first tap where the browser allows it.
  function enterFullscreen(event) {
    if (event.pointerType !== "touch" || document.fullscreenElement) return;
    const root = document.documentElement;
    if (!root.requestFullscreen) return;
    root
      .requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
  document.addEventListener("pointerup", enterFullscreen, true);

  // The screen stays lit while a game is played (the game says when). Browsers let go of the lock
  // when the page is hidden, so it is asked for again when the page comes back; a refusal is not
  // asked again until then.
  let wakeWanted = false, wakeLock = null, wakeAsking = false, wakeRefused = false;
  function updateWakeLock() {
    const want = wakeWanted && !pageHidden;
    if (want && !wakeLock && !wakeAsking && !wakeRefused && navigator.wakeLock) {
      wakeAsking = true;
      navigator.wakeLock
        .request("screen")
        .then((lock) => {
          wakeLock = lock;
          lock.addEventListener("release", () => {
            if (wakeLock === lock) wakeLock = null;
            state.wakeLocked = wakeLock !== null;
          });
        })
        .catch(() => (wakeRefused = true))
        .finally(() => {
          wakeAsking = false;
          state.wakeLocked = wakeLock !== null;
          updateWakeLock();
        });
    } else if (!want && wakeLock) {
      const lock = wakeLock;
      wakeLock = null;
      state.wakeLocked = false;
      lock.release().catch(() => {});
    }
  }

  // Hidden, or turned to portrait behind the notice: the game pauses, falls silent and saves.
  const portrait = window.matchMedia("(orientation: portrait)");
  function updateHidden() {
    const hidden = document.hidden || portrait.matches;
    if (hidden === pageHidden) return;
    pageHidden = hidden;
    for (const context of state.audioContexts) {
      if (hidden && context.state === "running") context.suspend().catch(() => {});
    }
    if (!hidden) resumeAudio();
    if (state.started) Module._ob_page_hidden(hidden ? 1 : 0);
    if (!hidden) wakeRefused = false;
    updateWakeLock();
  }
  document.addEventListener("visibilitychange", updateHidden);
  portrait.addEventListener("change", updateHidden);
  window.addEventListener("pagehide", () => {
    window.orbitalBloomTexts.follow(); // a language chosen in the settings is the next visit's first
    if (state.started) Module._ob_page_closing();
  });
  // Opened in portrait, the game waits from the start as it would once turned.
  updateHidden();

  // The safe area the browser leaves around notches, rounded corners and the home bar, read from
  // the insets it gives to CSS and handed to the game's layout whenever they change.
  const insetProbe = document.createElement("div");
  insetProbe.style.cssText =
    "position: fixed; visibility: hidden; pointer-events: none; padding: env(safe-area-inset-top, 0px) " +
    "env(safe-area-inset-right, 0px) env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px);";
  document.body.appendChild(insetProbe);
  let toldInsets = "";
  function tellSafeArea() {
    if (!state.started) return;
    const style = getComputedStyle(insetProbe);
    const insets = ["Top", "Right", "Bottom", "Left"].map((side) => parseFloat(style["padding" + side]) || 0);
    if (insets.join() === toldInsets) return;
    toldInsets = insets.join();
    state.safeArea = insets;
    Module._ob_page_safe_area(...insets);
  }
  window.addEventListener("resize", tellSafeArea);
  if (screen.orientation) screen.orientation.addEventListener("change", tellSafeArea);

  // The address's parameters are the game's command line: ?scene=Main%20Menu&seed=3&mute.
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search)) {
    args.push("--" + key);
    if (value !== "") args.push(value);
  }

  function route(line) {
    if (/^\[error\]|^Aborted|^exception/i.test(line)) console.error(line);
    else if (/^\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  let handedOver = null; // called once the game stopped for another tab and its saves are written
  let stopOnStart = false; // asked to stop while still loading
  const Module = (window.Module = {
    canvas,
    arguments: args,
    locateFile: (path) => url(path),
    // Whether the browser lets the page's sound play (the game fetches no music before).
    soundRunning: () => !pageHidden && state.audioContexts.some((context) => context.state === "running"),
    print: (line) => console.log(line),
    printErr: route,
    onAbort: (what) => showMessage(say("stopped", what)),
    onGameEvent(what, text) {
      state.events.push(what);
      if (!(what in state.times)) state.times[what] = performance.now();
      if (what === "started") {
        state.started = true;
        window.orbitalBloomTexts.follow(true);
        if (stopOnStart) Module._ob_hand_over();
        if (pageHidden) Module._ob_page_hidden(1);
        tellSafeArea();
      } else if (what === "keep-awake") {
        wakeWanted = text === "1";
        updateWakeLock();
      } else if (what === "first-frame") {
        state.firstFrameAt = performance.now();
        loading.hidden = true;
        // After the first frame, so that it does not compete with the first visit's download.
        if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
      } else if (what === "progress") {
        window.orbitalBloomTabs.keepSaves(showNotice);
      } else if (what === "handed-over") {
        if (handedOver) handedOver();
      } else if (what === "memory-only") {
        // Told once the game started, in the language it settled on.
        window.orbitalBloomTexts.follow(true);
        showNotice(say("memoryOnly"), 8);
      } else if (what === "failed") {
        showMessage(say("failed", text));
      } else if (what === "ended") {
        showMessage(say("ended"));
      }
    },
  });

  // Each file is fetched with its progress shown on one bar. The program compiles while it
  // streams in; the script and the package are handed to the loader, which would otherwise fetch
  // them again without any progress.
  const received = files.map(() => 0);
  const expected = files.map((name) => (versioned[name] ? versioned[name].size : 0));
  function progress() {
    const total = expected.reduce((a, b) => a + b, 0);
    const got = received.reduce((a, b) => a + b, 0);
    const share = total > 0 ? Math.min(1, got / total) : 0;
    loadingFill.style.width = (share * 100).toFixed(1) + "%";
    loadingText.textContent = total > 0 ? say("loaded", got, total) : say("loading");
  }

  // The response's body, counted on the bar as it passes.
  async function counted(index) {
    const response = await fetch(url(files[index]));
    if (!response.ok) throw new Error(files[index] + ": " + response.status + " " + response.statusText);
    if (!response.body) return response;
    const counter = new TransformStream({
      transform(chunk, controller) {
        received[index] += chunk.length;
        if (received[index] > expected[index]) expected[index] = received[index];
        progress();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: { "Content-Type": response.headers.get("Content-Type") || "" } });
  }

  async function bytes(index) {
    return new Uint8Array(await (await counted(index)).arrayBuffer());
  }

  async function compiled() {
    const response = await counted(1);
    state.times["wasm-response"] = performance.now();
    if (WebAssembly.compileStreaming && /application\/wasm/.test(response.headers.get("Content-Type"))) {
      return WebAssembly.compileStreaming(response);
    }
    return WebAssembly.compile(await response.arrayBuffer());
  }

  function load() {
    const program = compiled();
    Module.instantiateWasm = (imports, receive) => {
      program
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => showMessage(say("notLoaded", error.message)));
      return {};
    };
    Promise.all([bytes(0), bytes(2), program])
      .then(([script, data]) => {
        state.times["compiled"] = performance.now();
        Module.getPreloadedPackage = () => data.buffer;
        const element = document.createElement("script");
        element.src = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
        document.body.appendChild(element);
      })
      .catch((error) => showMessage(say("notLoaded", error.message)));
  }

  // The game plays in one tab at a time; another tab's request stops it here once it is saved.
  window.orbitalBloomTabs.whenAsked((saved) => {
    handedOver = saved;
    if (state.started) Module._ob_hand_over();
    else stopOnStart = true;
  }, showMessage);
  window.orbitalBloomTabs.start(load, showMessage);
})();
