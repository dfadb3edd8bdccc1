// What the browser tests share: the built page served on loopback, and Debian's Chromium as a phone, 412 x 915 at a
// pixel ratio of 2.6 with touch, in which the game is played by touch and its save is read from IndexedDB.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {before, after} = require('node:test');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '..', '..');
const BUILD = path.resolve(process.env.TOLLIMO_WEB_BUILD || path.join(ROOT, 'build', 'web'));
const SHOTS = path.join(BUILD, 'shots');
const SAVE_FILE = '08b0666c-2dd4-4d47-84d6-4d61af34e9e9';
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.json': 'application/json', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

/**
 * Serves a folder, the build's unless said, on a free port of loopback. `handle(request, response)` may answer first.
 * `extraScripts()` may give playthroughs made by the test, {name: Lua text}, beside those of the folders.
 */
async function serve(handle, folder = BUILD, extraScripts = () => ({})) {
  // An address as long as a browser takes (2 MB), as a link of megabytes of settings: Node.js refuses more than 16 kB.
  const server = http.createServer({maxHeaderSize: 4 << 20}, (request, response) => {
    if (handle && handle(request, response)) return;
    if (scripts(request, response, extraScripts())) return;
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.address_ = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

const SCRIPT_FOLDERS = [path.join(ROOT, 'tests', 'playthroughs'), __dirname];

/** The Lua scripts for the playthroughs' page: /scripts/ lists them, and /scripts/NAME is one. */
function scripts(request, response, extra) {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  // A page of the same origin that runs nothing, from which a test can lay out the storage before the game starts.
  if (name === '/blank.html') {
    response.writeHead(200, {'Content-Type': 'text/html'}).end('<!doctype html><title>blank</title>');
    return true;
  }
  if (name === '/playtest.html') {
    response.writeHead(200, {'Content-Type': 'text/html'}).end(fs.readFileSync(path.join(__dirname, 'playtest.html')));
    return true;
  }
  if (!name.startsWith('/scripts/')) return false;
  const listing = [];
  for (const folder of SCRIPT_FOLDERS) {
    for (const entry of fs.readdirSync(folder, {recursive: true})) {
      if (entry.endsWith('.lua') && !entry.includes('node_modules')) listing.push({entry, file: path.join(folder, entry)});
    }
  }
  const wanted = name.slice('/scripts/'.length);
  if (!wanted) {
    const names = [...listing.map((s) => s.entry), ...Object.keys(extra)];
    response.writeHead(200, {'Content-Type': 'application/json'}).end(JSON.stringify(names));
    return true;
  }
  const found = listing.find((s) => s.entry === wanted);
  if (Object.hasOwn(extra, wanted)) response.writeHead(200, {'Content-Type': 'text/plain'}).end(extra[wanted]);
  else if (!found) response.writeHead(404).end();
  else response.writeHead(200, {'Content-Type': 'text/plain'}).end(fs.readFileSync(found.file));
  return true;
}

/**
 * Runs a Lua script of the playthroughs in the browser build's playtest program, as the desktop's ctest does. Returns
 * what it printed; throws with its log when it fails. Its shots go to the shots folder, under the script's name.
 * `prepare(page)` may set the page up before it loads.
 */
async function playthrough(browser, server, script, seconds = 600, prepare = async () => {}) {
  const page = await phone(browser);
  try {
    await prepare(page);
    await page.goto(`${server.address_}playtest.html?script=${encodeURIComponent(script)}`);
    await page.waitForFunction(() => window.tollimoPage && ['ended', 'failed'].includes(window.tollimoPage.state),
                               {timeout: seconds * 1000, polling: 500});
    const result = await page.evaluate(() => window.tollimoPage);
    const shots = await page.evaluate(() => FS.readdir('/shots').filter((n) => n.endsWith('.png')).map(
        (n) => [n, Array.from(FS.readFile('/shots/' + n))]));
    const folder = path.join(SHOTS, path.basename(script, '.lua'));
    fs.mkdirSync(folder, {recursive: true});
    for (const [name, bytes] of shots) fs.writeFileSync(path.join(folder, name), Buffer.from(bytes));
    if (result.state !== 'ended') throw new Error(`${script} failed: ${result.problem}\n${page.log.join('\n')}`);
    return result.log;
  } finally {
    await page.close();
  }
}

/**
 * Where places.lua finds the buttons that the tests touch, from 0 to 1 from the bottom left, as this build's playtest
 * finds them in a context of its own: {name: {x, y}}.
 */
async function places(browser, server) {
  const context = await browser.createBrowserContext();
  try {
    const found = {};
    for (const line of await playthrough(context, server, 'places.lua')) {
      const [word, name, x, y] = line.split(' ');
      if (word === 'place') found[name] = {x: Number(x), y: Number(y)};
    }
    return found;
  } finally {
    await context.close();
  }
}

/** Where the first run asks to be tapped, and the game's seconds since the tap before, as this build's playtest finds them. */
async function firstRunPoints(browser, server) {
  const context = await browser.createBrowserContext();
  try {
    const log = await playthrough(context, server, 'first_run_aims.lua');
    return log.filter((line) => line.startsWith('point ')).map((line) => {
      const [, what, x, y, after] = line.split(' ');
      return {what, x: Number(x), y: Number(y), after: Number(after)};
    });
  } finally {
    await context.close();
  }
}

/** Debian's Chromium without a screen, drawing WebGL in software, with a profile of its own that `close` removes. */
async function chromium(extraArguments = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
      // Root may not use the sandbox.
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
      ...extraArguments,
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

async function phone(browser) {
  // A browser or one of its contexts.
  const page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile ' +
      'Safari/537.36',
    viewport: {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true, isLandscape: false},
  });
  // What the console shows, and apart, what it shows as errors.
  page.log = [];
  page.errors = [];
  page.on('console', (message) => {
    page.log.push(message.text());
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', (error) => {
    page.log.push(`page error: ${error.message}`);
    page.errors.push(error.message);
  });
  return page;
}

/**
 * From now on, looks into the page through the DevTools protocol as no person's gesture: puppeteer's own evaluate
 * counts as one, and lets the page do what only a person's touch allows, such as start the sound. `page.look(fn,
 * ...args)` then runs `fn` in the page, as the helpers here do, and gives what it returns, or its promise's value.
 */
async function withoutGestures(page) {
  const session = await page.createCDPSession();
  page.look = async (fn, ...args) => {
    const {result, exceptionDetails} = await session.send('Runtime.evaluate', {
      expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true, userGesture: false,
    });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  };
  return page;
}

/** Runs `fn` in the page, as no gesture once `withoutGestures` has been called on it. */
function look(page, fn, ...args) {
  return page.look ? page.look(fn, ...args) : page.evaluate(fn, ...args);
}

/** Opens the game, unless the address is null, and waits until it runs; fails with what the page says otherwise. */
async function open(page, address, timeout = 120000) {
  if (address) await page.goto(address);
  const state = await eventually(() => look(page, () => window.tollimoPage && window.tollimoPage.state !== 'loading' &&
                                                       window.tollimoPage), 'the game started or failed', timeout / 1000);
  if (state.state !== 'running') throw new Error(`the game did not start: ${state.problem}\n${page.log.join('\n')}`);
}

/**
 * Waits until the game is in a room with no loading screen over it, as the desktop's playthroughs wait after their
 * launch: a page's house is built once its pack has come, a while after the game's first frame, and until then the
 * splash takes no touch and a pause has nothing of the house's to store.
 */
async function inARoom(page, seconds = 120) {
  await eventually(() => look(page, () => window.Module && Module.gameInARoom === true), 'the game in a room', seconds);
}

/** Where the game is, in the page's pixels: in portrait at 9 by 16, centred in the canvas that covers the screen. */
async function gameBox(page) {
  return look(page, () => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const width = Math.min(r.width, (r.height * 9) / 16), height = (width * 16) / 9;
    return {left: r.left + (r.width - width) / 2, top: r.top + (r.height - height) / 2, width, height};
  });
}

/** A point of the game, from 0 to 1 from its bottom left as in the playthroughs, in the page's pixels. */
async function onCanvas(page, x, y) {
  const box = await gameBox(page);
  return {x: box.left + x * box.width, y: box.top + (1 - y) * box.height};
}

async function tap(page, x, y) {
  const at = await onCanvas(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

async function shot(page, name) {
  fs.mkdirSync(SHOTS, {recursive: true});
  await page.screenshot({path: path.join(SHOTS, `${name}.png`)});
}

/** The record that the browser has stored of a file of the data folder, not what the game holds in memory. */
async function record(page, name) {
  return look(page, (file) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const read = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      read.onsuccess = () => {
        database.close();
        const found = read.result;
        resolve(found && found.contents ? {time: found.timestamp.getTime(), bytes: Array.from(found.contents)} : null);
      };
      read.onerror = () => reject(read.error);
    };
  }), `/data/${name}`);
}

/**
 * Gives the browser's storage for the page's origin these files of the data folder ({name: bytes}) before the game's
 * first start. The page must be of that origin, and the game not yet started. The storage's layout is that of the
 * page's file system: one store of files by their paths.
 */
async function placeFiles(page, files) {
  await look(page, (entries) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction('FILE_DATA', 'readwrite');
      for (const [name, bytes] of Object.entries(entries)) {
        transaction.objectStore('FILE_DATA').put(
            {timestamp: new Date(), mode: 0o100600, contents: new Uint8Array(bytes)}, `/data/${name}`);
      }
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
    };
  }), Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Array.from(bytes)])));
}

/** The bytes of a file as the browser has stored them, or null. */
async function stored(page, name) {
  const found = await record(page, name);
  return found && Buffer.from(found.bytes);
}

function unscramble(text) {
  return text.replace(/[!-~]/g, (c) => String.fromCharCode(33 + ((c.charCodeAt(0) - 33 + 47) % 94)));
}

/** The save as the browser has stored it, or null. */
async function storedSave(page) {
  const bytes = await stored(page, SAVE_FILE);
  return bytes && JSON.parse(unscramble(bytes.toString('utf8')));
}

/** Polls `attempt` until it gives something true, for at most `seconds`. */
async function eventually(attempt, what, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const result = await attempt();
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`never happened: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

/**
 * Waits until the game's clock has moved on by `seconds`, however slowly the browser draws. The game steps once in
 * each of the browser's frames, by the time since the one before but by no more than a third of a second, and so does
 * this count of the page's own frames.
 */
async function gameSleep(page, seconds) {
  const until = await look(page, (wait) => {
    if (window.gameSeconds === undefined) {
      window.gameSeconds = 0;
      let last = performance.now();
      const frame = (now) => {
        window.gameSeconds += Math.min((now - last) / 1000, 1 / 3);
        last = now;
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    }
    return window.gameSeconds + wait;
  }, seconds);
  await eventually(() => look(page, (end) => window.gameSeconds >= end, until), `${seconds} seconds of the game`,
                   60 + seconds * 20);
}

/** Serves the build and starts Chromium before a file's tests, and stops both after them: {server, browser}. */
function forTheseTests() {
  const held = {};
  before(async () => {
    held.server = await serve();
    held.browser = await chromium();
  });
  after(async () => {
    await held.browser.close();
    held.server.close();
  });
  return held;
}

module.exports = {
  BUILD, ROOT, SAVE_FILE, SHOTS, chromium, eventually, firstRunPoints, forTheseTests, gameBox, gameSleep, inARoom, look,
  onCanvas, open, phone, placeFiles, places, playthrough, record, serve, shot, sleep, stored, storedSave, tap,
  unscramble, withoutGestures,
};
