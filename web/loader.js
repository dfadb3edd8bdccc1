// Shows Tollimo and a progress bar at once, compiles the game while it downloads, gives it the packs of files that
// its first frame needs, and starts it on the canvas; then fetches the other packs, in the order that the game is
// likely to need them, while it plays. The page passes no options: the game reads them from the address.
// window.tollimoPage tells how far it has come, and `kept` once every pack is kept for playing offline.
(function () {
  'use strict';
  var page = (window.tollimoPage = {state: 'loading', problem: '', log: [], kept: false});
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

  // The bar fills with the bytes of what the first frame waits for: the program and the packs of the start.
  var received = {}, expected = {};
  function showProgress() {
    var got = 0, all = 0;
    for (var name in expected) {
      got += Math.min(received[name] || 0, expected[name]);
      all += expected[name];
    }
    filled.style.width = (all ? Math.min(1, got / all) * 100 : 2) + '%';
  }

  // Every file that the page fetches is named by a digest of its bytes, and so never changes: one cache keeps them for
  // every build, shared with the worker (service_worker.js), which serves them from there when there is no network.
  // A file is fetched once, by whichever of the two asks first, and a new build fetches only the files that changed.
  var FILES = 'tollimo-files';
  function cached(name) {
    if (!window.caches) return Promise.resolve(null);
    return caches.open(FILES).then(function (cache) { return cache.match(name); }).catch(function () { return null; });
  }
  // The 16 hexadecimal digits of the digest in a file's name (packs/home.0123456789abcdef.pack), or null: the
  // playthroughs' programs go by their plain names.
  function digestIn(name) {
    var found = /\.([0-9a-f]{16})\.[a-z]+$/.exec(name);
    return found && found[1];
  }
  // Whether the bytes are those that the name's digest says, as a first SHA-256's first 8 bytes. What else answers,
  // as a captive portal's page of a network not yet signed in to, is not the file, and kept it would be served at every
  // later start in its place.
  function hasItsDigest(name, bytes) {
    var digest = digestIn(name);
    if (!digest || !window.crypto || !crypto.subtle) return Promise.resolve(true);
    return crypto.subtle.digest('SHA-256', bytes).then(function (whole) {
      var hex = Array.prototype.map.call(new Uint8Array(whole, 0, 8), function (byte) {
        return (byte < 16 ? '0' : '') + byte.toString(16);
      }).join('');
      return hex === digest;
    });
  }
  function keep(name, response) {
    if (!window.caches) return Promise.resolve();
    var kept = response.clone();
    return response.arrayBuffer().then(function (bytes) { return hasItsDigest(name, bytes); }).then(function (its) {
      if (!its) {
        kept.body && kept.body.cancel();
        throw new Error('what came is not that file');
      }
      return caches.open(FILES).then(function (cache) { return cache.put(name, kept); });
    });
  }
  function counted(name, response) {
    // What the bar does not wait for is not counted: a pack fetched while the game plays costs it nothing.
    if (!(name in expected) || !response.body || !window.TransformStream) return response;
    var counter = new TransformStream({
      transform: function (chunk, controller) {
        received[name] = (received[name] || 0) + chunk.length;
        showProgress();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), {headers: response.headers});
  }
  // A response for the file, from the cache or from the network, whose body counts towards the bar as it is read.
  // What comes from the network is kept as it comes: `keeping[name]` is done once it is.
  var keeping = {};
  function open(name) {
    return cached(name).then(function (kept) {
      keeping[name] = Promise.resolve();
      if (kept) return counted(name, kept);
      return fetch(name).then(function (response) {
        if (!response.ok) throw new Error(name + ' is missing (' + response.status + ')');
        keeping[name] = keep(name, response.clone()).catch(function (error) {
          console.warn('tollimo: ' + name + ' is not kept for playing offline: ' + (error.message || error));
        });
        return counted(name, response);
      });
    });
  }

  // What the page's build is made of (tools/web/page.py): the program, its wasm, and the packs in the order that
  // they are fetched. The playthroughs' page has none, and runs other programs of the same build, by their plain
  // names.
  function build() {
    var described = document.getElementById('build');
    if (described) return Promise.resolve(JSON.parse(described.textContent));
    return fetch('build.json', {cache: 'no-store'}).then(function (response) { return response.json(); });
  }

  var program = window.tollimoProgram || 'tollimo';
  // Nothing is fetched before the page knows that its build is the one to run (home.js).
  Promise.resolve(window.tollimoBuildChosen).then(build).then(function (made) {
    var named = window.tollimoProgram ? {js: program + '.js', wasm: program + '.wasm'} : made.program;
    var packs = made.packs.map(function (pack) {
      return {group: pack.group, file: pack.file, bytes: pack.bytes, state: 'waiting', files: null};
    });
    // A program that plays a script to its end has every file before it starts; the game, only those of its start.
    var first = packs.filter(function (pack) { return window.tollimoEnds || pack.group === 'start'; });
    expected[named.wasm] = made.wasmBytes || 0;
    first.forEach(function (pack) { expected[pack.file] = pack.bytes; });
    showProgress();

    var wasm = open(named.wasm).then(function (response) {
      if (WebAssembly.compileStreaming) {
        return WebAssembly.compileStreaming(new Response(response.body, {headers: {'Content-Type': 'application/wasm'}}));
      }
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
    var shelf = window.tollimoPacks = packsOf(made.folder, packs, open);
    var firstPacks = Promise.all(first.map(shelf.fetch));
    wasm.catch(fail);
    firstPacks.catch(fail);
    // Once the program and the start have come, the network is idle while the processor starts the program: the packs
    // that the house waits for are asked for then, and given to it once it can take them.
    Promise.all([wasm, firstPacks]).then(function () { shelf.ask('home'); }).catch(function () {});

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
        wasm.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { started(instance, module); });
        }).catch(fail);
        return {};
      },
      tollimoPacks: shelf,
      onAbort: fail,
      onExit: function (code) {
        page.exitCode = code;
        if (code) return fail(page.log[page.log.length - 1] || 'It stopped with ' + code + '.');
        page.state = 'ended';
      },
      preRun: [function () {
        // The packs of the start go into the file system before main() runs.
        addRunDependency('packs');
        firstPacks.then(function (buffers) {
          buffers.forEach(function (bytes, i) { shelf.install(first[i], bytes); });
          shelf.begin();
          // The house's packs are on their way while main() builds the splash, which has the network to spare.
          shelf.fetchTheRest();
          removeRunDependency('packs');
        }).catch(fail);
      }].concat(window.tollimoPreRun ? [window.tollimoPreRun] : []),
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
    // The program's script runs once the loading picture is on the screen: run at once, it would hold up that paint.
    requestAnimationFrame(function () {
      setTimeout(function () {
        var script = document.createElement('script');
        script.src = named.js;
        script.onerror = function () { fail(named.js + ' is missing'); };
        // Kept too, from the browser's cache where the host lets it keep the script, and so is the page's own.
        script.onload = function () {
          [named.js].concat(made.script && !window.tollimoProgram ? [made.script] : []).forEach(function (name) {
            open(name).catch(function () {});
          });
        };
        document.body.appendChild(script);
      }, 0);
    });
  }).catch(function (error) { fail(error.message || error); });

  /**
   * The packs of the build: each holds files of one group (a room, an activity, a festival), and is written into the
   * program's file system once it has arrived. The game asks, through `state`, for the files of a room before it
   * opens it: their groups are fetched before anything else, and it waits until they are all in.
   */
  function packsOf(folder, packs, open) {
    var groupOf = {}, byGroup = {}, queue = [], busy = 0, asked = {};
    // Two at a time: one arrives while the next is asked for.
    var AT_ONCE = 2, RETRY_SECONDS = 10;

    // Given to the game as soon as its bytes are here: on a slow processor, writing it into the cache takes a while,
    // which the house need not wait for, nor the next pack. Only `kept` waits for that (checkKept).
    // Bytes that are not the pack, whether from the network or kept before they were checked, are a pack that failed
    // to come: not kept, and asked for again.
    function fetchPack(pack) {
      pack.state = 'coming';
      return open(pack.file).then(function (response) { return response.arrayBuffer(); }).then(function (bytes) {
        return hasItsDigest(pack.file, bytes).then(function (its) {
          if (its) return bytes;
          if (window.caches) {
            caches.open(FILES).then(function (cache) { return cache.delete(pack.file); }).catch(function () {});
          }
          throw new Error(pack.file + ' is not the pack that its name says');
        });
      }).catch(function (error) {
        pack.state = 'failed';
        throw error;
      });
    }

    function install(pack, buffer) {
      var bytes = new Uint8Array(buffer);
      var length = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
      var table = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
      var at = 4 + length;
      table.forEach(function (entry) {
        var path = folder + '/' + entry[0];
        Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        Module.FS.writeFile(path, bytes.subarray(at, at + entry[1]));
        at += entry[1];
      });
      pack.state = 'here';
    }

    function groupHere(group) {
      return byGroup[group].every(function (pack) { return pack.state === 'here'; });
    }

    function checkKept() {
      if (page.kept || !packs.every(function (pack) { return pack.state === 'here'; })) return;
      Promise.all(packs.map(function (pack) { return keeping[pack.file]; })).then(function () {
        if (page.kept) return;
        page.kept = true;
        page.keptAt = performance.now();
      });
    }

    function next() {
      while (busy < AT_ONCE && queue.length) {
        var pack = queue.shift();
        if (pack.state !== 'waiting' && !pack.asked) continue;
        busy += 1;
        var coming = pack.asked || fetchPack(pack);
        pack.asked = null;
        coming.then(function (buffer) {
          install(this, buffer);
        }.bind(pack)).catch(function () {}).then(function () {
          busy -= 1;
          checkKept();
          next();
        });
      }
    }

    // The packs that failed are tried again, at the back of the queue, when the network comes back, and now and then.
    function retry() {
      packs.forEach(function (pack) {
        if (pack.state !== 'failed') return;
        pack.state = 'waiting';
        queue.push(pack);
      });
      next();
    }

    return {
      fetch: fetchPack,
      install: install,
      // Fetches the packs of a group before the program can take them; fetchTheRest gives it them.
      ask: function (group) {
        packs.forEach(function (pack) {
          if (pack.group !== group || pack.state !== 'waiting') return;
          pack.asked = fetchPack(pack);
          pack.asked.catch(function () {});
        });
      },
      // Once the start is in the file system: which pack holds each later file.
      begin: function () {
        var listing = JSON.parse(Module.FS.readFile(folder + '/packs.json', {encoding: 'utf8'}));
        var files = {};
        listing.packs.forEach(function (listed) { files[listed.file] = listed.files; });
        packs.forEach(function (pack) {
          (byGroup[pack.group] = byGroup[pack.group] || []).push(pack);
          pack.files = files[pack.file] || [];
          pack.files.forEach(function (name) { groupOf[name] = pack.group; });
        });
      },
      fetchTheRest: function () {
        packs.forEach(function (pack) { if (pack.state === 'waiting' || pack.asked) queue.push(pack); });
        addEventListener('online', retry);
        setInterval(retry, RETRY_SECONDS * 1000);
        checkKept();
        next();
      },
      // 0 once every file is here with the rest of its group, 1 while they are coming, which moves their groups to
      // the front of the queue, and 2 when one of them failed to come; asked again after that, it is fetched again.
      state: function (names) {
        var wanted = {}, coming = false, failed = false;
        asked = wanted;
        names.forEach(function (name) {
          var group = groupOf[name];
          if (group && !groupHere(group)) wanted[group] = true;
        });
        Object.keys(wanted).forEach(function (group) {
          byGroup[group].forEach(function (pack) {
            // A failure is told once; asked again, the pack is fetched again.
            if (pack.state === 'failed' && !pack.told) {
              failed = pack.told = true;
              return;
            }
            if (pack.state === 'failed') {
              pack.state = 'waiting';
              pack.told = false;
            }
            if (pack.state === 'waiting') queue.unshift(pack);
            if (pack.state !== 'here') coming = true;
          });
        });
        next();
        if (failed) this.unreachable += 1;
        return failed ? 2 : coming ? 1 : 0;
      },
      // Whether every file is here with the rest of its group; the groups of those that are not are fetched first. A
      // failure is left for `state` to tell.
      here: function (names) {
        var here = true;
        names.forEach(function (name) {
          var group = groupOf[name];
          if (!group || groupHere(group)) return;
          here = false;
          byGroup[group].forEach(function (pack) { if (pack.state === 'waiting') queue.unshift(pack); });
        });
        next();
        return here;
      },
      // Whether every file is here with the rest of its group, asking for none: what the game reads ahead of its need
      // leaves the packs to come in their order.
      has: function (names) {
        return names.every(function (name) { return !groupOf[name] || groupHere(groupOf[name]); });
      },
      // What the game last asked for and waits for, by group; and how often it was told that some could not come.
      waitingFor: function () {
        return Object.keys(asked).filter(function (group) { return !groupHere(group); });
      },
      unreachable: 0,
      // Each pack's state, by its file: waiting, coming, here or failed.
      states: function () {
        var found = {};
        packs.forEach(function (pack) { found[pack.file] = pack.state; });
        return found;
      },
      // The files under a folder that have not arrived yet, by their paths under it.
      coming: function (under) {
        var found = [];
        packs.forEach(function (pack) {
          if (pack.state === 'here' || !pack.files) return;
          pack.files.forEach(function (name) {
            if (name.indexOf(under + '/') === 0) found.push(name.slice(under.length + 1));
          });
        });
        return found;
      },
    };
  }
})();
