// Shows Tollimo and a progress bar at once, downloads the game with its files, and starts it on the canvas. The page
// passes no options: the game reads them from the address. window.tollimoPage tells how far it has come.
(function () {
  'use strict';
  var program = window.tollimoProgram || 'tollimo';
  var page = (window.tollimoPage = {state: 'loading', problem: '', log: []});
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var filled = document.getElementById('filled');

  // The canvas covers the screen, whatever its shape: the game sits in it in portrait, at 9 by 16, and draws the room
  // into the bars beside it. SDL sizes the canvas's pixels to the screen's from this, at each turn of the device.
  function fit() {
    canvas.style.width = innerWidth + 'px';
    canvas.style.height = innerHeight + 'px';
    canvas.style.left = canvas.style.top = '0px';
  }
  addEventListener('resize', fit);
  addEventListener('orientationchange', fit);
  fit();

  // The game reads the fingers itself: the browser must not also turn them into clicks, scrolls, zooms or menus.
  document.addEventListener('touchstart', function (event) { event.preventDefault(); }, {passive: false});
  document.addEventListener('touchmove', function (event) { event.preventDefault(); }, {passive: false});
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });

  function fail(problem) {
    if (page.state === 'failed') return;
    var started = page.state === 'running';
    page.state = 'failed';
    page.problem = String(problem);
    loading.classList.remove('gone');
    var text = document.getElementById('problem');
    text.textContent = (started ? 'Tollimo stopped. ' : 'Tollimo could not start. ') + page.problem;
    text.hidden = false;
  }

  // What goes wrong before the game runs keeps it from running, and a fault of the program in a frame ends it: the
  // page says so, rather than stand still.
  addEventListener('error', function (event) {
    if (page.state === 'loading' || event.error instanceof WebAssembly.RuntimeError) fail(event.message);
  });

  var received = {}, expected = {};
  function showProgress() {
    var got = 0, all = 0;
    for (var name in expected) {
      got += received[name] || 0;
      all += expected[name];
    }
    filled.style.width = (all ? Math.min(1, got / all) * 100 : 2) + '%';
  }

  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ' is missing (' + response.status + ')');
      expected[name] = Number(response.headers.get('Content-Length')) || 0;
      var reader = response.body.getReader(), chunks = [], size = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) {
            var bytes = new Uint8Array(size), at = 0;
            chunks.forEach(function (chunk) {
              bytes.set(chunk, at);
              at += chunk.length;
            });
            return bytes.buffer;
          }
          chunks.push(part.value);
          size += part.value.length;
          received[name] = size;
          showProgress();
          return next();
        });
      }
      return next();
    });
  }

  var wasm = download(program + '.wasm');
  // Every program of the page reads the same files.
  var data = download('tollimo.data');
  showProgress();
  Promise.all([wasm, data]).then(function (files) {
    window.Module = {
      canvas: canvas,
      arguments: window.tollimoArguments || [],
      print: function (line) {
        page.log.push(line);
        console.log(line);
      },
      printErr: function (line) {
        page.log.push(line);
        console.error(line);
      },
      instantiateWasm: function (imports, started) {
        WebAssembly.instantiate(files[0], imports).then(function (made) {
          started(made.instance, made.module);
        }, fail);
        return {};
      },
      getPreloadedPackage: function () { return files[1]; },
      onAbort: fail,
      onExit: function (code) {
        page.exitCode = code;
        if (code) return fail(page.log[page.log.length - 1] || 'It stopped with ' + code + '.');
        page.state = 'ended';
      },
      preRun: window.tollimoPreRun ? [window.tollimoPreRun] : [],
      // A program whose main() has returned has ended, unless it left the browser its frames to run.
      postRun: [function () {
        if (page.state !== 'loading') return;
        page.exitCode = typeof EXITSTATUS === 'number' ? EXITSTATUS : 0;
        if (page.exitCode) return fail(page.log[page.log.length - 1] || 'It stopped with ' + page.exitCode + '.');
        page.state = window.tollimoEnds ? 'ended' : 'running';
        page.startedAt = performance.now();
        loading.classList.add('gone');
      }],
    };
    var script = document.createElement('script');
    script.src = program + '.js';
    script.onerror = function () { fail(program + '.js is missing'); };
    document.body.appendChild(script);
  }).catch(function (error) { fail(error.message || error); });
})();
