// Keeps every file of the game, so that after the first visit it starts and plays with no network. Every file is kept
// once, by a digest of its bytes, in one cache that serves every build: the program, the page's script and the packs
// carry that digest in their names, the page, its manifest and icons in the key they are kept under. The page itself
// keeps what it fetches there (loader.js), so that nothing is fetched twice: a first visit's worker fetches none of the
// game's files, and a new build's fetches only those that changed. A file is kept only if its bytes have the digest
// that its key names, so that a host that serves another build's file under this one's name, as one half-way through
// an update does, leaves the new build uninstalled rather than mixed. A new build's worker waits while a page of the
// build before is open, and takes over only as the next page starts, before it has fetched anything (home.js): every
// file of one page is of one build. The save is not here but in IndexedDB, which no worker touches.
'use strict';
const FILES = 'tollimo-files';
// Each file of this build, by its name, with the key that it is kept under.
const KEYS = @@keys@@;

const keyOf = (name) => KEYS[name];

// The digest that a key names: the 16 hexadecimal digits in the name (tollimo.0123456789abcdef.js) or after ?v=.
function digestOf(key) {
  const found = /[.=]([0-9a-f]{16})(\.[a-z]+)?$/.exec(key);
  return found && found[1];
}

async function hasItsDigest(key, response) {
  const bytes = await response.clone().arrayBuffer();
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  const hex = Array.from(digest.slice(0, 8), (byte) => byte.toString(16).padStart(2, '0')).join('');
  return hex === digestOf(key);
}

// The addresses that the page may be fetched at, those that the browser's HTTP cache may have it under first: the
// folder's address, and index.html?..., where a page of it is open, as one that its host served there, and then its
// name, which every host serves. What the folder's address gives on a host that does not serve the page there, as a
// listing of the folder, a 404 or another page of the host's own, is not this build's page: its digest tells.
async function pageAddresses() {
  const scope = new URL(self.registration.scope);
  const byName = new URL('index.html', scope);
  const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  const atScope = (url) => url.pathname === scope.pathname;
  const opened = pages.map((page) => new URL(page.url))
                     .filter((url) => atScope(url) || url.pathname === byName.pathname)
                     .sort((one, other) => atScope(other) - atScope(one));
  return [...new Set([...opened, byName].map((url) => url.href.replace(/#.*/, '')))];
}

self.addEventListener('install', (event) => {
  // 'no-cache' asks the host whether what the browser's HTTP cache holds is still the file, which it may not be, as
  // of the build before: a file that the page has just fetched costs a short answer and is not sent again.
  const fetchOne = async (name) => {
    let failed;
    for (const address of name === 'index.html' ? await pageAddresses() : [name]) {
      const response = await fetch(new Request(address, {cache: 'no-cache'}));
      if (!response.ok) failed = new Error(`${name}: ${response.status}`);
      else if (!(await hasItsDigest(keyOf(name), response))) failed = new Error(`${name} is not of this build`);
      // One that came by a redirect is kept as if it had not: a page opened from it would otherwise be refused by
      // the browser, which lets no redirect answer for an address opened.
      else return response.redirected ? new Response(await response.blob(), response) : response;
    }
    throw failed;
  };
  const fetchMissing = async (names) => {
    const cache = await caches.open(FILES);
    for (const name of names) {
      if (!(await cache.match(keyOf(name)))) await cache.put(keyOf(name), await fetchOne(name));
    }
  };
  const names = Object.keys(KEYS);
  // On a first visit the page is fetching the game's files itself: only the page and its icons are the worker's, and
  // with no build before it, it takes over at once.
  const first = !self.registration.active;
  event.waitUntil(fetchMissing(first ? names.filter((name) => KEYS[name] !== name) : names)
                      .then(() => first && self.skipWaiting()));
});

// A page that is starting, and has fetched nothing yet, asks the waiting build to take over: it does when no other page
// of the game is open, which it would leave with files of two builds, and the page then starts again on it.
let active = false;
self.addEventListener('message', (event) => {
  if (!event.data || !event.data.takeOverBefore) return;
  // Where the browser tells a worker its own state; a worker that is in charge already has nothing to take over.
  const waiting = self.serviceWorker ? self.serviceWorker.state === 'installed' : !active;
  event.waitUntil(self.clients.matchAll({type: 'window', includeUncontrolled: true}).then(async (pages) => {
    // A page that has stopped waiting for the answer has gone on with its own build.
    const inTime = Date.now() < event.data.takeOverBefore;
    const alone = waiting && inTime && pages.every((page) => page.id === event.source.id);
    // Told first: taking over waits until the worker before has done what it is doing, which may take a while.
    event.source.postMessage({tookOver: alone});
    if (alone) await self.skipWaiting();
  }));
});

self.addEventListener('activate', (event) => {
  active = true;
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
    if (!response.ok) return response;
    if (await hasItsDigest(key, response)) {
      cache.put(key, response.clone()).catch(() => {});
    } else if (key === name) {
      // Another build's bytes under this one's name: the page would run two builds at once.
      return Response.error();
    }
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
