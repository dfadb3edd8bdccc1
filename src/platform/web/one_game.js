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

  // The game's own letters, as the game draws them, from the font file that it has in its folder: the page names
  // none of its own, and the browser's would be another hand. Until they are read, and where they cannot be, the
  // browser's own.
  var LETTERS = 'Tollimo letters';
  function addTheGamesLetters(font) {
    try {
      var face = new FontFace(LETTERS, FS.readFile(font), {weight: '700'});
      document.fonts.add(face);
      face.load().catch(function (error) { err('tollimo: the game\'s letters could not be read: ' + error); });
    } catch (error) {
      err('tollimo: the game\'s letters could not be read: ' + error);
    }
  }

  // Once the grown-up has read why, a small sign stays at the top of the game for as long as this page keeps nothing.
  // It takes no touches: the game under it plays on.
  Module.showNothingIsKept = function (font) {
    if (document.getElementById('nothing-kept')) return;
    addTheGamesLetters(font);
    var sign = document.createElement('div');
    sign.id = 'nothing-kept';
    sign.setAttribute('role', 'status');
    sign.textContent = 'Nothing here is kept';
    sign.style.cssText = 'position:fixed;z-index:5;pointer-events:none;transform:translateX(-50%);padding:.15em .8em;' +
      'background:rgba(255,244,220,.9);color:#4A2A1A;font:700 12px/1.4 "' + LETTERS + '",sans-serif;' +
      'white-space:nowrap;box-shadow:0 1px 3px rgba(74,42,26,.35)';
    document.body.appendChild(sign);
    var canvas = document.getElementById('canvas');
    // The game is drawn at 9 by 16 in the middle of the canvas. The sign sits just above it where the screen leaves a
    // band there, as a phone's does, and otherwise at its top, above the buttons of the top bar.
    function place() {
      var box = canvas.getBoundingClientRect();
      var width = Math.min(box.width, box.height * 9 / 16), top = box.top + (box.height - width * 16 / 9) / 2;
      var size = Math.max(9, Math.min(15, width * 0.03));
      var band = top - box.top >= 2.2 * size;
      // Above the top bar it has a fortieth of the game's height.
      if (!band) size = Math.max(8, Math.min(size, width * 16 / 9 / 40 / 1.7));
      sign.style.fontSize = size + 'px';
      sign.style.left = box.left + box.width / 2 + 'px';
      sign.style.top = (band ? top - 1.8 * size : top) + 'px';
      sign.style.borderRadius = band ? '.8em' : '0 0 .8em .8em';
    }
    place();
    addEventListener('resize', place);
    if (window.ResizeObserver) new ResizeObserver(place).observe(canvas);
  };

  // The worker asks which page keeps the save, to bring that one forward when a reminder is tapped
  // (service_worker.js).
  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener('message', function (event) {
      if (event.data && event.data.keepsTheSave && event.ports[0]) event.ports[0].postMessage(only);
    });
  }
})();
