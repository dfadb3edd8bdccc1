// One game at a time: the save belongs to the first page of the game that is open in this browser, which holds a
// lock on it for as long as it lives. Any other page decides, before the game starts, that it keeps nothing: the game
// plays there, and says so (one_game.cpp), but it never stores its folder over the first one's save.
(function () {
  // A browser without locks cannot tell, and keeps each page's writes, as it always did.
  var only = true;
  Module.isTheOnlyGame = function () { return only; };

  Module.preRun = [].concat(Module.preRun || [], function () {
    // storage.js's, defined by now: the one way the data folder reaches the browser's storage.
    var store = Module.storeDataFolder;
    Module.storeDataFolder = function (done) {
      if (only) return store(done);
      if (done) done();
    };
    if (!navigator.locks) return;
    addRunDependency('one game');
    navigator.locks.request('tollimo-save', {ifAvailable: true}, function (lock) {
      only = Boolean(lock);
      removeRunDependency('one game');
      // Held until the page goes.
      if (lock) return new Promise(function () {});
    }).catch(function (error) {
      err('The browser could not say whether the game is open elsewhere: ' + error);
      removeRunDependency('one game');
    });
  });
})();
