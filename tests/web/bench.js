// The browser's rows of ./check bench, measured in one run of Chromium as on a phone: the bytes of every file that the
// page loads, the time to its first picture and to its first accepted tap, Lighthouse's score for it; and, as in the
// desktop's table, the frames, logic, memory and batches of the tour beside the floor, a page on which SDL alone draws
// a background and 80 sprites, the two in turn three times, with the median of each figure and of each ratio; and the
// two again with the processor slowed as a phone's is. `node bench.js frames` gives the rows of the frames and the
// memory alone, `node bench.js slowed` or `unslowed` those of one kind alone; with TOLLIMO_BENCH_TIMINGS=DIR each
// tour's frames are kept there too, as the playtest's --timings gives them.
'use strict';
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const phone = require('./phone');
const firstVisits = require('./first_visit');
const updates = require('./update');

const FLOOR_PAGE = path.join(phone.ROOT, 'tools', 'bench', 'floor.html');
// The data folder of a player past the tutorial, whose game opens in the living room.
const PLAYER = Object.fromEntries(['08b0666c-2dd4-4d47-84d6-4d61af34e9e9', 'permissions', 'device_id'].map(
    (name) => [name, fs.readFileSync(path.join(__dirname, 'fixtures', name))]));
const LOADS = 5;
// The floor and the tour take turns so many times, so that whatever else the machine is doing weighs on both alike.
const RUNS = 3;
// The tour draws and times one frame in so many, spread evenly over it, and plays the others as the desktop's
// untimed playthroughs do: drawing all of them in software takes a browser here longer than CI has. A picture that
// a frame is the first to draw costs the next timed frame, which is one of fewer, so this errs on the slow side.
const TOUR_TIMED_EVERY = 6;
// A room's first frames, which draw what it shows for the first time: half a second of timed ones.
const FIRST_FRAMES = Math.round(30 / TOUR_TIMED_EVERY);
// How many times DevTools slows the page's processor, as a phone's is against this machine's. It slows the page's own
// thread, and not the process that draws what the page asks for.
const SLOWED = 4;
// The most megabytes that the tour's wasm heap and textures may hold at once.
const PEAK_MEMORY = 192;
// A link of so many settings, none of which the address may set: 1.8 MB of address.
const MANY_SETTINGS = 80000;

/** A row of a figure beside the floor's: so many times the floor's, against a goal of so many times. */
function row(name, figure, unit, ratio, goal) {
  const times = ratio === undefined ? '' : `${ratio.toFixed(2).padStart(8)} x`;
  const verdict = goal === undefined ? '' : `${goal.toFixed(2).padStart(8)} x  ${ratio <= goal ? 'ok' : 'MISSED'}`;
  console.log(`${name.padEnd(60)}${figure.toFixed(2).padStart(9)} ${unit.padEnd(3)}${times.padEnd(11)}${verdict}`);
}

/** A row of a figure that has a goal of its own, in its own unit. */
function absolute(name, figure, unit, goal) {
  const verdict = `${goal.toFixed(2).padStart(8)} ${unit}  ${figure <= goal ? 'ok' : 'MISSED'}`;
  console.log(`${name.padEnd(60)}${figure.toFixed(2).padStart(9)} ${unit.padEnd(3)}${''.padEnd(11)}${verdict}`);
}

/**
 * How many times the floor's figure it may be: a median frame 1.6 times, the 99th percentile four times, as a phone's
 * browser allows, and the logic as on the desktop. Memory is shown beside the floor's, but its goal is its own (192 MB
 * of heap and textures): a page pays nothing for opening its display, which the desktop's floor program does, so the
 * floor page's few megabytes are no measure of what a room may hold.
 */
function goalOf(name) {
  // A room's first frames are shown with no goal of their own: what the frames of the whole tour may be holds them.
  if (name.includes('first')) return undefined;
  if (name.startsWith('Median frame')) return 1.6;
  if (name.startsWith('99th')) return 4;
  return {'Logic per frame, mean': 0.15}[name];
}

/** Slowed, a room's median frame may be twice the floor's slowed alike; the other figures are shown beside it. */
function slowedGoalOf(name) {
  return name.startsWith('Median frame, ') && !name.includes('cut-scene') ? 2 : undefined;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
// As Python's statistics.quantiles(n=100)[-1] does for the desktop's rows.
function percentile99(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = 0.99 * (sorted.length + 1) - 1;
  const below = Math.min(sorted.length - 1, Math.max(0, Math.floor(at)));
  const above = Math.min(sorted.length - 1, below + 1);
  return sorted[below] + (sorted[above] - sorted[below]) * Math.max(0, at - below);
}

/**
 * After each of the page's frames, reads some pixels of what the game has just drawn, before the browser shows it:
 * `window.benchSample` holds the last frame's, and `window.benchWatch` (set by the benchmark) notes the first frame
 * that has left a picture that had been on screen.
 */
function watchFrames() {
  const request = window.requestAnimationFrame.bind(window);
  const sample = (points) => {
    const gl = window.GLctx;
    if (!gl) return null;
    const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    const pixel = new Uint8Array(4), found = [];
    for (const [x, y] of points) {
      gl.readPixels(Math.floor(x * gl.drawingBufferWidth), Math.floor(y * gl.drawingBufferHeight), 1, 1, gl.RGBA,
                    gl.UNSIGNED_BYTE, pixel);
      found.push(Array.from(pixel));
    }
    gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
    return found;
  };
  const near = (a, b, tolerance) => a.every((value, i) => Math.abs(value - b[i]) <= tolerance);
  const afterFrame = () => {
    const watch = window.benchWatch;
    if (!watch) return;
    const found = sample(watch.points);
    if (!found) return;
    window.benchSample = found;
    const same = found.filter((pixel, i) => near(pixel, watch.reference[i], watch.tolerance)).length;
    if (same >= watch.points.length / 2) watch.seen = true;
    else if (watch.seen && same <= watch.points.length / 4 && !watch.left) watch.left = performance.now();
  };
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    afterFrame();
  });
}

/**
 * Counts the bytes of the textures that a page's WebGL holds, as it was given them, and keeps the most that it held
 * at once in `window.benchTextures.peak`. What the page's program holds in the wasm heap is its memory's size, which
 * only grows, and so is its peak.
 */
function watchTextures() {
  const held = (window.benchTextures = {live: 0, peak: 0});
  const sizes = new Map();
  const bound = new Map();
  let unit = 0;
  const perPixel = {0x1906: 1, 0x1909: 1, 0x1903: 1, 0x190a: 2, 0x1907: 3, 0x8051: 3};
  const give = (texture, level, bytes) => {
    if (!texture) return;
    const levels = sizes.get(texture) || new Map();
    held.live += bytes - (levels.get(level) || 0);
    levels.set(level, bytes);
    sizes.set(texture, levels);
    held.peak = Math.max(held.peak, held.live);
  };
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!kind) continue;
    const gl = kind.prototype;
    const {activeTexture, bindTexture, deleteTexture, texImage2D, texStorage2D} = gl;
    gl.activeTexture = function (which) {
      unit = which;
      return activeTexture.apply(this, arguments);
    };
    gl.bindTexture = function (target, texture) {
      if (target === this.TEXTURE_2D) bound.set(unit, texture);
      return bindTexture.apply(this, arguments);
    };
    gl.deleteTexture = function (texture) {
      for (const bytes of (sizes.get(texture) || new Map()).values()) held.live -= bytes;
      sizes.delete(texture);
      return deleteTexture.apply(this, arguments);
    };
    // texImage2D(target, level, internal format, width, height, border, format, type, ...), as the program calls it.
    gl.texImage2D = function (target, level, internal, width, height, border, format) {
      if (arguments.length >= 8 && target === this.TEXTURE_2D) {
        give(bound.get(unit), level, width * height * (perPixel[format] || 4));
      }
      return texImage2D.apply(this, arguments);
    };
    if (texStorage2D) {
      gl.texStorage2D = function (target, levels, internal, width, height) {
        for (let level = 0; level < levels; ++level) {
          give(bound.get(unit), level, Math.max(1, width >> level) * Math.max(1, height >> level) *
               (perPixel[internal] || 4));
        }
        return texStorage2D.apply(this, arguments);
      };
    }
  }
}

/** In megabytes: the page's wasm heap, and the most that its textures held at once. */
async function memoryOf(page) {
  return page.evaluate(() => ({heap: window.wasmMemory.buffer.byteLength / 1e6,
                               textures: window.benchTextures.peak / 1e6}));
}

/** A phone of its own, with nothing in its cache, whose storage holds the player's data folder before the game starts. */
async function playerPhone(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  page.context_ = context;
  await page.goto(`${server.address_}blank.html`);
  await phone.placeFiles(page, PLAYER);
  await page.evaluateOnNewDocument(watchFrames);
  return page;
}

/** The files that the page's worker keeps for playing offline, and the worker. */
function offlineFiles() {
  const worker = fs.readFileSync(path.join(phone.BUILD, 'sw.js'), 'utf8');
  const kept = worker.match(/^const KEYS = (\{[^}]*\});$/m);
  if (!kept) throw new Error('sw.js names no files to keep');
  return [...Object.keys(JSON.parse(kept[1])), 'sw.js'];
}

/**
 * Runs a program of the playtest page with these arguments, and gives back the page when it has ended; closing its
 * `context_` closes it. `prepare` runs in the page before its scripts. Each run has a browser context of its own, whose
 * storage starts empty, as the data folder of the desktop's playtest does: one run's save would be the next one's.
 */
async function playtest(browser, server, words, seconds, prepare = () => {}, slowed = 1) {
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  page.context_ = context;
  await slow(page, slowed);
  await page.evaluateOnNewDocument(prepare);
  await page.goto(`${server.address_}playtest.html?args=${encodeURIComponent(JSON.stringify(words))}`);
  // The playtest plays its whole script in one task of the page, which answers nothing until it has ended.
  let result = null;
  for (const deadline = Date.now() + seconds * 1000; !result || !['ended', 'failed'].includes(result.state);) {
    if (Date.now() > deadline) throw new Error(`${words[0]} did not end in ${seconds} s`);
    await phone.sleep(1);
    result = await page.evaluate(() => window.tollimoPage || null).catch((error) => {
      if (/timed out/.test(error.message)) return null;
      throw error;
    });
  }
  if (result.state !== 'ended') {
    await context.close();
    throw new Error(`${words[0]} failed: ${result.problem}\n${page.log.join('\n')}`);
  }
  return page;
}

/** Where the kitchen's button is, from 0 to 1 from the bottom left, as the same build's playtest finds it. */
async function kitchenButton(browser, server) {
  const page = await playtest(browser, server, ['/scripts/places.lua', '--out=/shots'], 300);
  const line = page.log.find((l) => l.startsWith('place KitchenButton '));
  await page.context_.close();
  const [, , x, y] = line.split(' ');
  return {x: Number(x), y: Number(y)};
}

/**
 * The points of the screen that tell the living room from the kitchen: still in the living room, and unlike it in
 * the kitchen. Gives them with the living room's colours there.
 */
async function pointsThatTellTheRooms(browser, server, kitchen) {
  const page = await playerPhone(browser, server);
  try {
    const grid = [];
    for (let i = 0; i < 9; ++i) for (let j = 0; j < 16; ++j) grid.push([(i + 0.5) / 9, (j + 0.5) / 16]);
    await phone.open(page, server.address_);
    await phone.sleep(6);
    const look = async () => {
      await page.evaluate((points) => (window.benchWatch = {points, reference: points.map(() => [0, 0, 0, 0]),
                                                             tolerance: 0}), grid);
      return (await phone.eventually(async () => {
        await page.evaluate(() => (window.benchSample = null));
        await phone.sleep(0.1);
        return page.evaluate(() => window.benchSample);
      }, 'a frame drawn', 20));
    };
    const livingRoom = [];
    for (let frame = 0; frame < 15; ++frame) {
      livingRoom.push(await look());
      await phone.sleep(0.15);
    }
    await phone.tap(page, kitchen.x, kitchen.y);
    await phone.sleep(5);
    const inKitchen = await look();
    const spread = (i, channel) => Math.max(...livingRoom.map((s) => s[i][channel])) -
        Math.min(...livingRoom.map((s) => s[i][channel]));
    const chosen = grid.map((point, i) => ({point, i})).filter(({i}) => [0, 1, 2].every((c) => spread(i, c) <= 4) &&
        [0, 1, 2].some((c) => Math.abs(inKitchen[i][c] - livingRoom[0][i][c]) > 48));
    if (chosen.length < 6) throw new Error(`only ${chosen.length} points tell the living room from the kitchen`);
    return {points: chosen.map((c) => c.point), reference: chosen.map((c) => livingRoom[0][c.i])};
  } finally {
    await page.context_.close();
  }
}

/**
 * Opens the game and taps the kitchen's button again and again from the start, until a frame leaves the living room.
 * Gives the seconds from the address to that frame, and the bytes of each file that the page fetched.
 */
async function firstAcceptedTap(browser, server, kitchen, tells) {
  const page = await playerPhone(browser, server);
  try {
    const fetched = {};
    page.on('response', async (response) => {
      if (!response.url().startsWith(server.address_) || response.status() !== 200) return;
      const name = new URL(response.url()).pathname.replace(/\/$/, '/index.html');
      if (name === '/blank.html') return;
      // The server gives every file's length; reading the bodies themselves would slow the page that is timed.
      fetched[name] = Number(response.headers()['content-length']);
    });
    await page.evaluateOnNewDocument((watch) => (window.benchWatch = watch), {...tells, tolerance: 24});
    await page.goto(server.address_, {waitUntil: 'domcontentloaded'});
    let left = null;
    for (const deadline = Date.now() + 60000; !left && Date.now() < deadline; left = await page.evaluate(() =>
           window.benchWatch.left)) {
      await phone.tap(page, kitchen.x, kitchen.y);
      await phone.sleep(0.05);
    }
    if (!left) throw new Error(`no tap was accepted in a minute\n${page.log.join('\n')}`);
    await phone.sleep(3);
    // To be looked at: the kitchen, which the tap opened.
    await phone.shot(page, 'bench_first_tap');
    return {seconds: left / 1000, fetched};
  } finally {
    await page.context_.close();
  }
}

/** From now on the page's processor is so many times slower, as DevTools slows it. */
async function slow(page, times) {
  if (times === 1) return;
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate: times});
}

/** The frames that draw a room for the first time each time that it is entered: the first few of each visit. */
function firstFramesOfRooms(frames) {
  const first = [];
  let left = 0;
  frames.forEach((f, i) => {
    if (i === 0 || frames[i - 1].room !== f.room) left = FIRST_FRAMES;
    if (left-- > 0) first.push(f.frame);
  });
  return first;
}

/** The floor's median frame, its canvas and its memory, with the processor slowed so many times. */
async function floorRun(browser, server, slowed = 1) {
  const page = await phone.phone(browser);
  try {
    await slow(page, slowed);
    await page.evaluateOnNewDocument(watchTextures);
    await page.goto(`${server.address_}floor.html`);
    await page.waitForFunction(() => window.floor.done, {timeout: 300000, polling: 250});
    const floor = await page.evaluate(() => ({...window.floor, canvas: [canvas.width, canvas.height]}));
    if (floor.problem || floor.frames.length === 0) throw new Error(`the floor failed: ${floor.problem}`);
    return {frame: median(floor.frames), canvas: floor.canvas, ...(await memoryOf(page))};
  } finally {
    await page.close();
  }
}

/** Each figure of one tour of the house, by its name in the table, and its busiest cut-scene. */
async function tourRun(browser, server, slowed = 1) {
  const words = ['/scripts/tour.lua', '--out=/shots', '--timings=/timings.csv', `--timings-every=${TOUR_TIMED_EVERY}`];
  const page = await playtest(browser, server, words, 3600 * slowed, watchTextures, slowed);
  try {
    const text = await page.evaluate(() => FS.readFile('/timings.csv', {encoding: 'utf8'}));
    if (process.env.TOLLIMO_BENCH_TIMINGS) {
      const folder = process.env.TOLLIMO_BENCH_TIMINGS;
      fs.mkdirSync(folder, {recursive: true});
      fs.writeFileSync(path.join(folder, `tour-${slowed}x-${fs.readdirSync(folder).length}.csv`), text);
    }
    const frames = text.trim().split('\n').map((line) => line.split(',')).filter(([room]) => room && room !== 'NoRoom')
                       .map(([room, scene, logic, frame, batches]) => ({room, scene, logic: Number(logic),
                                                                        frame: Number(frame), batches: Number(batches)}));
    const by = (key) => {
      const groups = {};
      for (const f of frames) if (f[key]) (groups[f[key]] = groups[f[key]] || []).push(f.frame);
      return Object.entries(groups).map(([name, times]) => [name, median(times)]);
    };
    const figures = {};
    for (const [room, figure] of by('room')) figures[`Median frame, ${room}`] = figure;
    const [scene, busiest] = by('scene').reduce((a, b) => (b[1] > a[1] ? b : a));
    figures['Median frame, the busiest cut-scene'] = busiest;
    figures['Median frame of the tour'] = median(frames.map((f) => f.frame));
    figures[`99th percentile of the tour's frames`] = percentile99(frames.map((f) => f.frame));
    // Where a room's pictures are decoded and uploaded, if that was not done before it was shown.
    const first = firstFramesOfRooms(frames);
    figures[`Longest of a room's first ${FIRST_FRAMES} frames`] = Math.max(...first);
    figures[`99th percentile of a room's first ${FIRST_FRAMES} frames`] = percentile99(first);
    figures['Logic per frame, mean'] = frames.reduce((sum, f) => sum + f.logic, 0) / frames.length;
    const memory = await memoryOf(page);
    figures['Peak memory: wasm heap and textures'] = memory.heap + memory.textures;
    figures['  the wasm heap'] = memory.heap;
    figures['  the textures, at their most'] = memory.textures;
    figures['Batches per frame, median'] = median(frames.map((f) => f.batches));
    return {figures, scene, count: frames.length};
  } finally {
    await page.context_.close();
  }
}

/**
 * Opens a page as a link in another page does, in a Chromium of its own that no DevTools looks into until the page has
 * done what is timed: DevTools is sent the page's address again with each of its requests, which with megabytes of
 * address costs the browser seconds more than the page itself does. Gives the seconds from the page's request to the
 * game's start, for the game's page, and to the browser's request for the page's icon, which it makes once it has
 * handled the page's loading, for one with no script.
 */
async function openedByALink(server, log, address, game) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-link-'));
  server.target = address;
  const asked = (name) => log.find((request) => request.name === name && request.at >= asked.from);
  asked.from = Date.now();
  const browser = spawn(process.env.CHROMIUM || '/usr/bin/chromium', [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio', '--no-first-run',
    `--user-data-dir=${profile}`, '--remote-debugging-port=0', ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
    `${server.address_}link.html`], {stdio: 'ignore'});
  try {
    const page = address.slice(server.address_.length - 1).split('?')[0];
    await phone.eventually(() => asked(page) && asked(game ? '/sw.js' : '/icon-192.png'), 'the page loaded', 120);
    if (!game) return (asked('/icon-192.png').at - asked(page).at) / 1000;
    // The game's page registers its worker once it has started, within half a second, and keeps when it did.
    const port = fs.readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0];
    const looking = await puppeteer.connect({browserURL: `http://127.0.0.1:${port}`});
    try {
      const opened = (await looking.pages()).find((tab) => tab.url().startsWith(address.split('?')[0]));
      const started = await opened.evaluate(() => performance.timeOrigin + window.tollimoPage.startedAt);
      return (started - asked(page).at) / 1000;
    } finally {
      await looking.disconnect();
    }
  } finally {
    browser.kill();
    await new Promise((resolve) => browser.once('exit', resolve));
    // Its other processes end a moment after it, writing into the profile until then.
    await phone.eventually(() => {
      try {
        fs.rmSync(profile, {recursive: true, force: true});
        return true;
      } catch {
        return false;
      }
    }, 'the profile removed', 30);
  }
}

/**
 * The seconds that a link of many settings adds to the game's start, and to the loading of a page of the game with no
 * script at all, which is what the browser itself takes for such an address; each beside the same page without them,
 * in turn, the median of so many runs.
 */
async function aLinkOfManySettings() {
  const log = [];
  const index = fs.readFileSync(path.join(phone.BUILD, 'index.html'), 'utf8');
  const server = await phone.serve((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    log.push({name, at: Date.now()});
    const html = {'/link.html': '<!doctype html><script src="link.js"></script>',
                  '/link.js': `fetch('link').then((r) => r.text()).then((address) => { location.href = address; });`,
                  '/link': server.target, '/unscripted.html': index.replace(/<script[^>]*>[^<]*<\/script>/g, '')}[name];
    if (html === undefined) return false;
    response.writeHead(200, {'Content-Type': name.endsWith('.html') ? 'text/html' : 'text/plain',
                             'Cache-Control': 'no-store'}).end(html);
    return true;
  });
  try {
    const settings = {};
    for (let n = 0; n < MANY_SETTINGS; ++n) settings[`k${n}`] = n;
    const query = `?settings=${encodeURIComponent(JSON.stringify(settings))}`;
    const game = [], unscripted = [];
    for (let run = 0; run < RUNS; ++run) {
      game.push(await openedByALink(server, log, server.address_ + query, true) -
                await openedByALink(server, log, server.address_, true));
      const page = `${server.address_}unscripted.html`;
      unscripted.push(await openedByALink(server, log, page + query, false) -
                      await openedByALink(server, log, page, false));
    }
    return {game: median(game), unscripted: median(unscripted), bytes: query.length};
  } finally {
    server.close();
  }
}

/**
 * What Lighthouse makes of the page on a phone, in a tab of its own in the same Chromium, over the slow network and
 * processor that it simulates: its performance score from 0 to 100, and the seconds to the largest picture painted.
 */
async function lighthouseOnAPhone(browser, server) {
  const {default: lighthouse} = await import('lighthouse');
  const {lhr} = await lighthouse(server.address_, {
    port: Number(new URL(browser.wsEndpoint()).port), output: 'json', logLevel: 'error', onlyCategories: ['performance'],
  });
  const largest = lhr.audits['largest-contentful-paint'];
  if (lhr.runtimeError || lhr.categories.performance.score === null) {
    throw new Error(`Lighthouse gave no score: ${(lhr.runtimeError || largest).code || largest.errorMessage}`);
  }
  const seen = lhr.audits.metrics.details.items[0];
  return {
    score: lhr.categories.performance.score * 100, largest: largest.numericValue / 1000,
    largestSeen: seen.observedLargestContentfulPaint / 1000, blocking: lhr.audits['total-blocking-time'].numericValue / 1000,
  };
}

/** The rows of the page's files, its loading on a phone and its network, a link of many settings and an update. */
async function loadingRows(browser, server) {
  const page = await phone.phone(browser);
  // Each load is of every file, none from a cache; the first of a browser that has just started waits for it too.
  const firstPictures = [];
  for (let load = 0; load < LOADS; ++load) {
    await page.goto(server.address_);
    firstPictures.push(await (await page.waitForFunction(() => {
      const paint = performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint');
      return paint && paint.startTime;
    }, {timeout: 10000})).jsonValue());
  }
  await page.close();

  const kitchen = await kitchenButton(browser, server);
  const tells = await pointsThatTellTheRooms(browser, server, kitchen);
  const taps = [];
  for (let load = 0; load < LOADS; ++load) taps.push(await firstAcceptedTap(browser, server, kitchen, tells));

  // What the page fetched to play, and what its worker keeps for playing offline, with the worker itself.
  const files = {...taps[taps.length - 1].fetched};
  for (const name of offlineFiles()) files[`/${name}`] = fs.statSync(path.join(phone.BUILD, name)).size;
  let total = 0;
  for (const [name, bytes] of Object.entries(files).sort((a, b) => b[1] - a[1])) {
    total += bytes / 1e6;
    if (bytes > 1e4) row(`  ${name.slice(1)}`, bytes / 1e6, 'MB');
  }
  absolute(`Every file that the game needs (${Object.keys(files).length})`, total, 'MB', 30);
  absolute(`Address to the first picture, median of ${LOADS}`, median(firstPictures) / 1000, 's', 1);
  absolute(`Address to the first accepted tap, median of ${LOADS}`, median(taps.map((t) => t.seconds)), 's', 10);
  const audit = await lighthouseOnAPhone(browser, server);
  // Its slow phone would fetch the game's files, which the page asks for at once, before it painted anything.
  row('Lighthouse 12.2.3 on a phone: performance score, of 100', audit.score, '');
  row('  the largest paint, on its simulated slow phone', audit.largest, 's');
  row('  the largest paint, as it saw it here', audit.largestSeen, 's');
  row('  the total blocking time, on its simulated slow phone', audit.blocking, 's');

  // A parent's first visit on a phone's network, from `./play web`'s static host.
  const host = await firstVisits.staticHost();
  try {
    const sum = firstVisits.sumOfFiles();
    for (const [kind, goals] of [['4G', {picture: 1, frame: 5, pointer: 8, before: 5, keptAfterFrame: 60}],
                                 ['slow 4G', {frame: 25}]]) {
      const visit = await firstVisits.firstVisit(host.address, kind);
      const figures = firstVisits.against(visit, sum);
      const shown = (name, figure, unit, goal) => {
        if (figure === null) return console.log(`${`On ${kind}: ${name}`.padEnd(60)}${'never'.padStart(9)}`);
        if (goal === undefined) row(`On ${kind}: ${name}`, figure, unit);
        else absolute(`On ${kind}: ${name}`, figure, unit, goal);
      };
      // The seconds to each moment, and the megabytes that had come by then, the page's and its worker's.
      const at = (moment, name, goal, before, beforeGoal) => {
        shown(`address to ${name}`, moment && moment.seconds, 's', goal);
        shown(`megabytes before ${before || name}`, moment && moment.bytes / 1e6, 'MB', beforeGoal);
      };
      at(visit.picture, 'the loading picture', goals.picture);
      at(visit.frame, `the game's first frame`, goals.frame, 'the first frame', goals.before);
      at(visit.pointer, `the tutorial's first pointer`, goals.pointer);
      at(visit.kept, 'everything kept for offline');
      shown('first frame to everything kept for offline', figures.keptAfterFrame, 's', goals.keptAfterFrame);
      absolute(`On ${kind}: the first visit against the sum of its files`, figures.ratio, 'x', 1.05);
      row(`On ${kind}: megabytes of the first visit`, visit.total / 1e6, 'MB');
      row(`On ${kind}: megabytes of the files, as served`, sum / 1e6, 'MB');
    }
  } finally {
    host.stop();
  }
  const link = await aLinkOfManySettings();
  const megabytes = (link.bytes / 1e6).toFixed(1);
  row(`A link of ${MANY_SETTINGS.toLocaleString('en')} settings (${megabytes} MB): seconds added to start`, link.game, 's');
  row("  of them, the browser's alone (a page of no script)", link.unscripted, 's');
  const updateRow = 'An update of one picture: megabytes fetched again';
  try {
    const update = await updates.returningPlayer();
    absolute(updateRow, update.bytes / 1e6, 'MB', 1);
  } catch (error) {
    // The new build's worker did not take over in time: the row says so, and the other rows still come.
    console.log(`${updateRow.padEnd(60)}${'never'.padStart(9)}  ${String(error.message || error).slice(0, 60)}`);
  }
}

(async () => {
  const server = await phone.serve((request, response) => {
    if (new URL(request.url, 'http://x').pathname !== '/floor.html') return false;
    response.writeHead(200, {'Content-Type': 'text/html', 'Cache-Control': 'no-store'}).end(fs.readFileSync(FLOOR_PAGE));
    return true;
  });
  const browser = await phone.chromium();
  try {
    console.log(`${'In Chromium, as a phone of 412 x 915 at 2.6'.padEnd(60)}${'measured'.padStart(9)}` +
                `${'of the floor'.padStart(15)}${'goal'.padStart(9)}`);
    // `node bench.js frames` measures the frames and the memory alone, and `slowed` or `unslowed` one kind of them.
    if (!['frames', 'slowed', 'unslowed'].includes(process.argv[2])) await loadingRows(browser, server);

    // The frames and the memory, of the floor and of the game, in turn; and then again as slowly as on a phone.
    const runs = async (slowed) => {
      const floors = [], tours = [];
      for (let run = 0; run < RUNS; ++run) {
        floors.push(await floorRun(browser, server, slowed));
        tours.push(await tourRun(browser, server, slowed));
      }
      return {floors, tours};
    };
    const slowedAlone = process.argv[2] === 'slowed';
    const {floors, tours} = slowedAlone ? {floors: [], tours: []} : await runs(1);
    const tourRows = (floors, tours, goals, prefix = '', shown = () => true) => {
      for (const name of Object.keys(tours[0].figures)) {
        if (!tours.every((t) => name in t.figures) || !shown(name)) continue;
        const figure = median(tours.map((t) => t.figures[name]));
        if (name.startsWith('Batches') || name.startsWith('  ')) {
          // What the peak is made of; and what a browser pays for most, where the floor sends one for each sprite.
          row(prefix + name, figure, name.startsWith('Batches') ? '' : 'MB');
          continue;
        }
        const memory = name.startsWith('Peak memory');
        const floorOf = (f) => (memory ? f.heap + f.textures : f.frame);
        const ratio = median(tours.map((t, i) => t.figures[name] / floorOf(floors[i])));
        row(prefix + name, figure, memory ? 'MB' : 'ms', ratio, goals(name));
        if (memory) absolute('  at most', figure, 'MB', PEAK_MEMORY);
      }
      console.log(`${prefix}The busiest cut-scene: ${[...new Set(tours.map((t) => t.scene))].sort().join(', ')}`);
    };
    if (!slowedAlone) {
      // tour.lua draws off screen, at 720 x 1280 unless WIDTH says otherwise, which a page has not; the floor's canvas
      // is the same size.
      console.log(`The tour at 720 x 1280, one frame in ${TOUR_TIMED_EVERY} drawn and timed ` +
                  `(${median(tours.map((t) => t.count))} frames), the median of ${RUNS} runs`);
      row(`The floor: a background and 80 sprites, SDL alone, ${floors[0].canvas.join(' x ')}`,
          median(floors.map((f) => f.frame)), 'ms');
      row(`The floor's peak memory: wasm heap and textures`, median(floors.map((f) => f.heap + f.textures)), 'MB');
      tourRows(floors, tours, goalOf);
    }

    if (process.argv[2] === 'unslowed') return;
    const slowed = await runs(SLOWED);
    // Chromium draws in a process of its own, which DevTools does not slow: the floor, which does little but draw,
    // slows much less than the processor does, and a room is measured against the floor slowed alike.
    const floorSlowed = median(slowed.floors.map((f) => f.frame));
    console.log(`With the page's processor ${SLOWED} x slower (DevTools), the median of ${RUNS} runs; the drawing, ` +
                `in another process, is not slowed`);
    const times = slowedAlone ? '' : (floorSlowed / median(floors.map((f) => f.frame))).toFixed(2);
    const against = slowedAlone ? '' : `, ${times} x its unslowed frame`;
    row(`Slowed: the floor${against}`, floorSlowed, 'ms');
    // What a slower processor leaves as it was, the memory and the batches, is not shown again.
    tourRows(slowed.floors, slowed.tours, slowedGoalOf, 'Slowed: ', (name) => !/^(Peak|Batches| )/.test(name));
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
