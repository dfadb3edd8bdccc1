// Keeps every file of the game, so that after the first visit it starts and plays with no network. Each build has a
// cache of its own, named by a digest of its files. A new build is fetched in the background, and its worker takes
// over as soon as it has every file: a game in play has all of its own in memory already and plays on, and the next
// start is the new build's (home.js restarts a page that was still loading). The save is not here but in IndexedDB,
// which no worker touches.
'use strict';
const CACHE = 'tollimo-@@version@@';
const FILES = @@files@@;

self.addEventListener('install', (event) => {
  // 'reload' goes past the browser's HTTP cache, which may still hold the files of the build before.
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => cache.addAll(FILES.map((name) => new Request(name, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('tollimo-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope).pathname;
  // The page is the same whatever its address asks for, as ?notification= does.
  const name = url.pathname.endsWith('/') && url.pathname === scope ? 'index.html' : url.pathname.slice(scope.length);
  if (!FILES.includes(name)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name)).then((kept) => kept || fetch(request)));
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
