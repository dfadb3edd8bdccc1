// Makes the page a game that a tablet keeps: the worker that holds its files (service_worker.js) is registered here.
// Every file of one page is of one build. A new build's worker waits while a page of the build before is open, and a
// page that starts asks a waiting one to take over before it fetches anything of its own (tollimoBuildChosen, which
// the loader waits for): it does unless another page of the game is open, and the page then starts again whole, on
// the new build. A game in play goes on as it is, with the files of its own build.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;
  var kept = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    var page = window.tollimoPage;
    if (kept && (!page || page.state === 'loading')) location.reload();
  });

  window.tollimoBuildChosen = navigator.serviceWorker.getRegistration().then(function (registration) {
    var waiting = registration && registration.waiting;
    if (!kept || !waiting) return;
    return new Promise(function (resolve) {
      // A worker may have to be started first. One that does not answer in time, as one that has gone, leaves the
      // page on the build that it has, and does not take over after it.
      var SECONDS = 10;
      var late = setTimeout(resolve, (SECONDS + 1) * 1000);
      navigator.serviceWorker.addEventListener('message', function (event) {
        if (!event.data || !('tookOver' in event.data)) return;
        clearTimeout(late);
        // Taken over, the page fetches nothing more: it starts again on the new build once its worker is in charge,
        // however long the one before takes to let go.
        if (!event.data.tookOver) resolve();
      });
      navigator.serviceWorker.startMessages();
      waiting.postMessage({takeOverBefore: Date.now() + SECONDS * 1000});
    });
  }).catch(function () {});

  // Once the game has its files: a first visit downloads them for the game first, and for the worker after.
  var waiting = setInterval(function () {
    if (window.tollimoPage && window.tollimoPage.state === 'loading') return;
    clearInterval(waiting);
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // Asks for a new build at every start; with no network, nothing comes, and the kept one plays. A worker that
      // register() is installing has just been fetched, and is the newest.
      if (registration.installing) return;
      return registration.update().catch(function () {});
    }, function (error) {
      console.warn('tollimo: this page will not be kept for playing offline: ' + (error.message || error));
    });
  }, 500);
})();
