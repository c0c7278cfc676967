// The page's service worker: a second visit starts from what the first one stored, online or
// not. Every file but the page, the manifest and this worker has its content's hash in its name,
// so a stored file is never stale; the page itself comes from the network when it answers, so a
// new build's first visit gets the new page, which names only new files. A new version waits
// until no tab runs the old one, then takes over and drops the old files: no tab ever mixes
// the two. Music is stored as it is fetched, and kept across versions that share a track.
"use strict";

const VERSION = "{{version}}";
const PRECACHE = {{precache}};
const MUSIC = {{music}};
const CACHE = "orbital-bloom-" + VERSION;
const PREFIX = "orbital-bloom-";
// A network that does not answer within this long gives way to the stored page.
const PAGE_TIMEOUT_MS = 3000;
const VERSIONED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      await cache.addAll(PRECACHE);
      for (const name of await caches.keys()) {
        if (name === CACHE || !name.startsWith(PREFIX)) continue;
        const old = await caches.open(name);
        for (const track of MUSIC) {
          const kept = await old.match(track);
          if (kept) await cache.put(track, kept);
        }
      }
    })()
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) if (name !== CACHE && name.startsWith(PREFIX)) await caches.delete(name);
      // The page's request starts while the worker itself starts.
      if (self.registration.navigationPreload) await self.registration.navigationPreload.enable();
      await self.clients.claim();
    })()
  );
});

async function page(request, preloaded) {
  try {
    const answer = await Promise.race([
      preloaded.then((response) => response || fetch(request)),
      new Promise((_, reject) => setTimeout(() => reject(new Error("slow")), PAGE_TIMEOUT_MS)),
    ]);
    if (answer.ok) return answer;
    throw new Error(String(answer.status));
  } catch (error) {
    const cache = await caches.open(CACHE);
    const stored = await cache.match("./");
    if (stored) return stored;
    throw error;
  }
}

async function file(request) {
  const stored = await caches.match(request);
  if (stored) return stored;
  const answer = await fetch(request);
  if (answer.ok && VERSIONED.test(new URL(request.url).pathname)) {
    const cache = await caches.open(CACHE);
    await cache.put(request, answer.clone());
  }
  return answer;
}

async function unversioned(request) {
  try {
    return await fetch(request);
  } catch (error) {
    const stored = await caches.match(request, { ignoreSearch: true });
    if (stored) return stored;
    throw error;
  }
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const address = new URL(request.url);
  if (request.method !== "GET" || address.origin !== self.location.origin) return;
  if (request.mode === "navigate") event.respondWith(page(request, event.preloadResponse || Promise.resolve(null)));
  else if (VERSIONED.test(address.pathname)) event.respondWith(file(request));
  else if (!address.pathname.endsWith("/sw.js")) event.respondWith(unversioned(request));
});
