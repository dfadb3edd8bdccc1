// Keeps every file of the game, so that after the first visit it starts and plays with no network. Every file is kept
// once, by a digest of its bytes, in one cache that serves every build: the program and the packs carry that digest
// in their names, the page, its manifest and icons in the key they are kept under. The page itself keeps what it
// fetches there (loader.js), so that nothing is fetched twice: a first visit's worker fetches none of the game's
// files, and a new build's fetches only those that changed, and takes over once it has them all: a game in play has
// all of its own in memory already and plays on, and the next start is the new build's (home.js restarts a page that
// was still loading). The save is not here but in IndexedDB, which no worker touches.
'use strict';
const FILES = 'tollimo-files';
// Each file of this build, by its name, with the key that it is kept under.
const KEYS = @@keys@@;

const keyOf = (name) => KEYS[name];

self.addEventListener('install', (event) => {
  // 'reload' goes past the browser's HTTP cache, which may still hold the files of the build before.
  const fetchMissing = async (names) => {
    const cache = await caches.open(FILES);
    for (const name of names) {
      if (await cache.match(keyOf(name))) continue;
      const response = await fetch(new Request(name, {cache: 'reload'}));
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      await cache.put(keyOf(name), response);
    }
  };
  const names = Object.keys(KEYS);
  // On a first visit the page is fetching the game's files itself: only the page and its icons are the worker's.
  const first = !self.registration.active;
  event.waitUntil(fetchMissing(first ? names.filter((name) => KEYS[name] !== name) : names)
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // What no file of this build is kept under is of a build before, and goes.
  const wanted = new Set(Object.values(KEYS).map((key) => new URL(key, self.registration.scope).href));
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('tollimo-') && name !== FILES) await caches.delete(name);
    }
    const cache = await caches.open(FILES);
    for (const request of await cache.keys()) {
      if (!wanted.has(request.url)) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope).pathname;
  // The page is the same whatever its address asks for, as ?notification= does.
  const name = url.pathname.endsWith('/') && url.pathname === scope ? 'index.html' : url.pathname.slice(scope.length);
  const key = keyOf(name);
  if (!key) return;
  event.respondWith(caches.open(FILES).then(async (cache) => {
    const kept = await cache.match(key);
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) cache.put(key, response.clone()).catch(() => {});
    return response;
  }));
});

// Asks a page of the game whether it is the one that keeps the save (one_game.js); a page that does not answer soon,
// as one still loading, does not.
function keepsTheSave(page) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data === true);
    setTimeout(() => resolve(false), 1000);
    page.postMessage({keepsTheSave: true}, [channel.port2]);
  });
}

// A reminder that the page showed through this worker (reminders.js) brings the game to the front when tapped, and
// goes where it leads: in the page that keeps the save, where there are two, since what the other does is not kept.
// With no page of the game open, it opens one that goes there, as --notification does.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  const data = typeof event.notification.data === 'string' ? event.notification.data : '';
  event.waitUntil(self.clients.matchAll({type: 'window', includeUncontrolled: true}).then(async (pages) => {
    if (!pages.length) return self.clients.openWindow(self.registration.scope + '?notification=' + encodeURIComponent(data));
    const answers = await Promise.all(pages.map(keepsTheSave));
    const page = pages[answers.indexOf(true)] || pages[0];
    page.postMessage({tappedReminder: data});
    return page.focus();
  }));
});
