// Makes the page a game that a tablet keeps: the worker that holds its files (service_worker.js) is registered here.
// A new build's worker may take over at any moment; a page still loading then starts again on the new build, so that
// its files are never of two builds, and a game in play goes on as it is, its files all in memory.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;
  var kept = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    var page = window.tollimoPage;
    if (kept && page && page.state === 'loading') location.reload();
  });
  // Once the game has its files: a first visit downloads them for the game first, and for the worker after.
  var waiting = setInterval(function () {
    if (window.tollimoPage && window.tollimoPage.state === 'loading') return;
    clearInterval(waiting);
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // Asks for a new build at every start; with no network, nothing comes, and the kept one plays.
      return registration.update().catch(function () {});
    }, function (error) {
      console.warn('tollimo: this page will not be kept for playing offline: ' + (error.message || error));
    });
  }, 500);
})();
