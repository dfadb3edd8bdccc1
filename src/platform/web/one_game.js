// One game at a time: the save belongs to the first page of the game that is open in this browser, which holds a
// lock on it for as long as it lives. Any other page decides, before the game starts, that it keeps nothing: the game
// plays there, and says so (one_game.cpp), but it never stores its folder over the first one's save. It waits for the
// lock all the while, and as soon as the first page goes, it starts again from the save that the first one left.
(function () {
  var LOCK = 'tollimo-save';
  // A browser without locks cannot tell, and keeps each page's writes, as it always did.
  var only = true;
  Module.isTheOnlyGame = function () { return only; };

  // Held until the page goes.
  function hold() { return new Promise(function () {}); }

  function waitForTheFirstToGo() {
    navigator.locks.request(LOCK, function () {
      // What this page holds in memory was never stored and is older than the save: it must not be stored now either
      // (`only` stays false), and the page starts again, reading the save. The lock goes with the page, and the new one
      // takes it at once, unless another page was quicker, which then keeps the save as the first did.
      out('tollimo: the other page of the game has closed: starting again with its save');
      location.reload();
      return hold();
    }).catch(function (error) {
      err('tollimo: the lock on the save was not given: ' + error);
    });
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    // storage.js's, defined by now: the one way the data folder reaches the browser's storage.
    var store = Module.storeDataFolder;
    Module.storeDataFolder = function (done) {
      if (only) return store(done);
      if (done) done();
    };
    if (!navigator.locks) return;
    addRunDependency('one game');
    navigator.locks.request(LOCK, {ifAvailable: true}, function (lock) {
      only = Boolean(lock);
      removeRunDependency('one game');
      if (lock) return hold();
      waitForTheFirstToGo();
    }).catch(function (error) {
      err('The browser could not say whether the game is open elsewhere: ' + error);
      removeRunDependency('one game');
    });
  });

  // The worker asks which page keeps the save, to bring that one forward when a reminder is tapped
  // (service_worker.js).
  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener('message', function (event) {
      if (event.data && event.data.keepsTheSave && event.ports[0]) event.ports[0].postMessage(only);
    });
  }
})();
