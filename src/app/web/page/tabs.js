// One tab plays at a time, so that two tabs never count kills on their own and overwrite each
// other: the tab that plays holds a lock (Web Locks); another tab of the game says so and offers
// to play there, which asks the playing tab (BroadcastChannel) to stop and save, and starts once
// the lock comes free, reading everything the first tab saved. Also asks the browser to keep the
// saves for good at the first kill.
"use strict";

window.orbitalBloomTabs = (function () {
  const lockName = "orbital-bloom-game";
  const takeOverKey = "orbital-bloom-take-over";
  const refusedKey = "orbital-bloom-persist-refused";
  const say = window.orbitalBloomTexts.say;
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("orbital-bloom-tabs") : null;
  let release = null; // lets the held lock go
  let stopGame = null; // (saved) => stops the game here and calls saved once its saves are written

  function hold(play) {
    play();
    return new Promise((resolve) => (release = resolve));
  }

  function storage(action) {
    try {
      return action(window.sessionStorage, window.localStorage);
    } catch {
      return null; // storage refused (a private window): nothing to remember
    }
  }

  // `play` starts the game once this tab may; `ask(text, button, onPress)` shows a cover.
  function start(play, ask) {
    if (!navigator.locks) {
      play(); // no locks in this browser: the game plays as it did before
      return;
    }
    const takingOver = storage((session) => {
      const asked = session.getItem(takeOverKey) === "1";
      session.removeItem(takeOverKey);
      return asked;
    });
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (lock) return hold(play);
      if (takingOver) takeOver(play, ask);
      else
        ask(say("otherTab"), say("playHere"), () => takeOver(play, ask));
      return null;
    });
  }

  function takeOver(play, ask) {
    ask(say("moving"), null, null);
    if (channel) channel.postMessage({ type: "hand-over" });
    const slow = setTimeout(() => ask(say("noAnswer"), null, null), 5000);
    navigator.locks.request(lockName, (lock) => {
      clearTimeout(slow);
      return hold(play);
    });
  }

  // The game here stops for good once another tab asks; its last saves are written first.
  function whenAsked(stop, ask) {
    stopGame = stop;
    if (!channel) return;
    channel.onmessage = (event) => {
      if (!event.data || event.data.type !== "hand-over" || !release || !stopGame) return;
      const stopping = stopGame;
      stopGame = null;
      stopping(() => {
        release();
        release = null;
        ask(say("movedAway"), say("playHere"), () => {
          storage((session) => session.setItem(takeOverKey, "1"));
          location.reload();
        });
      });
    };
  }

  // At the first kill: the browser may otherwise clear the saves when it runs short of space.
  async function keepSaves(notice) {
    if (!navigator.storage || !navigator.storage.persist) return;
    if (await navigator.storage.persisted()) return;
    if (storage((session, local) => local.getItem(refusedKey))) return;
    if (await navigator.storage.persist()) return;
    storage((session, local) => local.setItem(refusedKey, "1"));
    notice(say("mayClear"), 10);
  }

  return { start, whenAsked, keepSaves };
})();
