// The player's data folder (platform/web/browser.h) lives in the browser's IndexedDB. It is read in whole before the
// game starts, and written back after each file that the game has replaced and whenever the page is hidden.
//
// A write-back is one transaction, begun in the same turn as the write, holding every entry that changed since the
// one before (and every later write of that turn): a page that closes a moment after still commits it, or leaves the
// records before it whole. The records are those of the page's file system, one for each file and folder keyed by its
// path, so that the folder is read back at the next start through the same mount.
(function () {
  var folder = '/data';
  var FILES = 'FILE_DATA';
  // Open from the first read for as long as the page lives; null where the browser keeps nothing for the page.
  var database = null;
  // What the browser holds of each entry, as far as this page knows: its time and its node, since a replaced file is
  // a new node that may have been written within the same millisecond as the one before.
  var stored = {};
  // Matches no entry, so that it is written (or removed) again.
  var UNKNOWN = {time: NaN, node: 0};
  // A store that the browser refused since the game last asked (storage.cpp tells the grown-up).
  var refused = false;

  Module.isDataFolderKept = function () { return database !== null; };
  Module.takeStoreFailure = function () {
    var was = refused;
    refused = false;
    return was;
  };

  function entries() {
    var found = {}, folders = [folder];
    while (folders.length) {
      var parent = folders.pop();
      FS.readdir(parent).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = PATH.join2(parent, name), status = FS.stat(path);
        found[path] = {time: status.mtime.getTime(), node: status.ino, mode: status.mode};
        if (FS.isDir(status.mode)) folders.push(path);
      });
    }
    return found;
  }

  function record(path, entry) {
    var kept = {timestamp: new Date(entry.time), mode: entry.mode};
    // A copy of the file's own length: the memory behind it in the page may be larger, and would be stored whole.
    if (!FS.isDir(entry.mode)) kept.contents = FS.readFile(path);
    return kept;
  }

  function failed(error) {
    err('The save could not be stored in the browser: ' + error);
    refused = true;
  }

  // The write-back of this turn, which takes every later write of the same turn, and is committed as soon as the
  // turn's own code is done: on a page closed then, the browser commits it, or leaves the records before it whole.
  var turn = null;
  // The newest write-back that the browser has not ended, which it ends after every one before it.
  var newest = null;

  function begin() {
    var transaction = database.transaction([FILES], 'readwrite');
    var writing = {files: transaction.objectStore(FILES), changed: [], gone: [], callbacks: []}, reason = null;
    function end(error) {
      if (error) {
        failed(error);
        // The browser may hold the old entry or none: the next write-back writes these again.
        writing.changed.forEach(function (change) {
          if (stored[change[0]] === change[1]) stored[change[0]] = UNKNOWN;
        });
        writing.gone.forEach(function (path) {
          if (!stored[path]) stored[path] = UNKNOWN;
        });
      }
      if (turn === writing) turn = null;
      if (newest === writing) newest = null;
      writing.callbacks.forEach(function (callback) { callback(); });
    }
    transaction.oncomplete = function () { end(null); };
    transaction.onabort = function () { end(transaction.error || reason || 'the write was abandoned'); };
    queueMicrotask(function () {
      if (turn === writing) turn = null;
      // Sent now rather than once the browser has answered each of its writes.
      try {
        if (transaction.commit) transaction.commit();
      } catch (abandoned) {
        // Already aborted, which onabort tells.
      }
    });
    writing.abort = function (why) {
      reason = reason || why;
      try {
        transaction.abort();
      } catch (ended) {
        // The browser has aborted it already, and onabort tells.
      }
    };
    return writing;
  }

  // Calls `done`, if given, once everything written so far is stored, or has failed to be.
  Module.storeDataFolder = function (done) {
    done = done || function () {};
    if (!database) return done();
    var now, changed = [], gone = [], path;
    try {
      now = entries();
      for (path in now) {
        var was = stored[path];
        if (!was || was.time !== now[path].time || was.node !== now[path].node) changed.push(path);
      }
      for (path in stored) {
        if (!now[path]) gone.push(path);
      }
      if (!changed.length && !gone.length) return newest ? newest.callbacks.push(done) : done();
      turn = turn || begin();
      newest = turn;
    } catch (error) {
      failed(error);
      return done();
    }
    var writing = turn;
    writing.callbacks.push(done);
    try {
      // The file's bytes are copied here, at once: later writes in memory do not reach this write-back.
      changed.forEach(function (path) {
        writing.files.put(record(path, now[path]), path);
        stored[path] = now[path];
        writing.changed.push([path, now[path]]);
      });
      gone.forEach(function (path) {
        writing.files.delete(path);
        delete stored[path];
        writing.gone.push(path);
      });
    } catch (error) {
      // Nothing of this turn is stored, and onabort says why.
      turn = null;
      writing.abort(error);
    }
  };

  function openDatabase(then) {
    var request;
    try {
      request = indexedDB.open(folder, IDBFS.DB_VERSION);
    } catch (error) {
      return then(error);
    }
    request.onsuccess = function () { then(null, request.result); };
    request.onerror = function (event) {
      event.preventDefault();
      then(request.error);
    };
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(folder);
    // Some private or embedded views have no IndexedDB at all, where the page's file system would stop the game: the
    // folder then lives in memory alone, and storage.cpp tells the grown-up that nothing is kept.
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      out('The browser keeps no save for this page: it has no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('data folder');
    // The mount reads the folder as it always has; the database that writes it back is opened once it is read.
    FS.syncfs(true, function (error) {
      if (error) {
        out('The browser keeps no save for this page: ' + error);
        return removeRunDependency('data folder');
      }
      openDatabase(function (error, opened) {
        if (error) {
          out('The browser keeps no save for this page: ' + error);
        } else {
          database = opened;
          stored = entries();
        }
        removeRunDependency('data folder');
      });
    });
    addEventListener('pagehide', function () { Module.storeDataFolder(); });
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.storeDataFolder();
    });
  });
})();
