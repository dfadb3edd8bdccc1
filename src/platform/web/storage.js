// The player's data folder (platform/web/browser.h) lives in the browser's IndexedDB. It is read in whole before the
// game starts, and written back after each file that the game has replaced and whenever the page is hidden.
(function () {
  var folder = '/data';
  // Written back only once it has been read: storing an empty folder over a save that failed to load would lose it.
  var loaded = false, storing = false, again = false, waiting = [];
  // A store that the browser refused since the game last asked (storage.cpp tells the grown-up).
  var refused = false;

  function tell(callbacks) {
    callbacks.forEach(function (callback) { callback(); });
  }

  Module.isDataFolderKept = function () { return loaded; };
  Module.takeStoreFailure = function () {
    var was = refused;
    refused = false;
    return was;
  };

  // Calls `done`, if given, once everything written so far is stored.
  Module.storeDataFolder = function (done) {
    if (done) waiting.push(done);
    if (!loaded) return tell(waiting.splice(0));
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    var served = waiting.splice(0);
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) {
        err('The save could not be stored in the browser: ' + error);
        refused = true;
      }
      tell(served);
      if (again) {
        again = false;
        Module.storeDataFolder();
      }
    });
  };

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('data folder');
    FS.syncfs(true, function (error) {
      if (error) {
        err('The browser keeps no save for this page: ' + error);
      } else {
        loaded = true;
      }
      removeRunDependency('data folder');
    });
    addEventListener('pagehide', function () { Module.storeDataFolder(); });
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.storeDataFolder();
    });
  });
})();
