// The page as a tablet keeps it: installable, played again with no network, a new build taken at the next start and
// not before, and the game centred in every shape of screen with the room in the bars beside it.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const phone = require('./phone');

let browser;
before(async () => {
  browser = await phone.chromium();
});
after(async () => {
  await browser.close();
});

/** The files that the worker keeps, by their names. */
function keptFiles(folder = phone.BUILD) {
  const keys = /const KEYS = (\{[^}]*\});/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'));
  return Object.keys(JSON.parse(keys[1]));
}

/** A folder of its own with the files the page keeps, which a test may stop serving or build again. */
function copyOfTheBuild() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-home-'));
  // With the playthroughs' program, which finds where to tap.
  const others = ['sw.js', 'loader.js', 'build.json', 'tollimo-playtest.js', 'tollimo-playtest.wasm'];
  fs.mkdirSync(path.join(folder, 'packs'));
  for (const name of [...keptFiles(), ...others]) fs.copyFileSync(path.join(phone.BUILD, name), path.join(folder, name));
  return folder;
}

/** Stops serving at once, open connections too, as a network that is gone. */
function cut(server) {
  server.close();
  server.closeAllConnections();
}

/** The worker is in charge, and the page has kept every pack. */
async function keptForOffline(page) {
  await phone.eventually(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration && registration.active && registration.active.state === 'activated' &&
                   window.tollimoPage.kept);
  }), 'the game kept for offline', 180);
}

/** Loads the page again, through the page's own reload if a new build takes over, until the game runs. */
async function startAgain(page) {
  await page.reload({waitUntil: 'domcontentloaded'}).catch(() => {});
  await phone.eventually(() => page.evaluate(() => window.tollimoPage && window.tollimoPage.state).catch(() => null)
      .then((state) => state && state !== 'loading'), 'the game started again', 180);
  await phone.open(page, null);
}

test('Chromium finds the page installable, with a manifest of our name, portrait, and three icons', async () => {
  const server = await phone.serve();
  const page = await phone.phone(browser);
  try {
    await page.goto(server.address_);
    await phone.open(page, null);
    await keptForOffline(page);
    const devtools = await page.createCDPSession();
    const manifest = await devtools.send('Page.getAppManifest');
    assert.deepStrictEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.strictEqual(data.name, 'Tollimo');
    assert.strictEqual(data.orientation, 'portrait');
    assert.ok(['fullscreen', 'standalone'].includes(data.display), data.display);
    assert.deepStrictEqual(data.icons.map((icon) => [icon.sizes, icon.purpose]),
                           [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
    // Opened again from the home screen, the installed game brings forward the window it has.
    assert.deepStrictEqual(manifest.manifest.launchHandler, {clientMode: 'kFocusExisting'});
    const installable = await devtools.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installable.installabilityErrors, []);
  } finally {
    await page.close();
    server.close();
  }
});

test('after a first load the game starts and plays its first run with no network', async () => {
  const folder = copyOfTheBuild();
  // Where the first run is tapped, found while the network is there: the playthroughs' page is not kept.
  const points = await (async () => {
    const server = await phone.serve(null, folder);
    const context = await browser.createBrowserContext();
    try {
      const log = await phone.playthrough(context, server, 'first_run_aims.lua');
      return log.filter((line) => line.startsWith('point ')).map((line) => {
        const [, what, x, y, since] = line.split(' ');
        return {what, x: Number(x), y: Number(y), after: Number(since)};
      });
    } finally {
      await context.close();
      server.close();
    }
  })();
  const server = await phone.serve(null, folder);
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    await page.goto(server.address_);
    await phone.open(page, null);
    await keptForOffline(page);
    // A page that the worker answers for, as every later start is.
    await startAgain(page);
    cut(server);
    await phone.sleep(1);
    await startAgain(page);
    await phone.shot(page, 'offline_started');
    // Every pack comes from what was kept, and none fails: each room, festival and song has its files with no network
    // (the playthroughs with --packs show that each reads only files that have come).
    await phone.eventually(() => page.evaluate(() => Object.values(window.tollimoPacks.states())
                                                         .every((state) => state === 'here')),
                           'every pack from what was kept', 120);
    for (const point of points) {
      await phone.sleep(point.after * 1.3 + 2);
      if (point.what === 'name') await page.keyboard.type('Asha');
      await phone.tap(page, point.x, point.y);
    }
    await phone.sleep(3);
    await phone.shot(page, 'offline_home');
    const save = await phone.eventually(async () => {
      const saved = await phone.storedSave(page);
      return saved && saved.full_name === 'Asha' && saved;
    }, 'the name stored with no network');
    assert.ok(save.installed_date);
    assert.deepStrictEqual(page.log.filter((line) => /cannot read|is missing|not an Ogg/.test(line)), []);
  } finally {
    await context.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('a new build is fetched during play, and taken at the next start, not in the middle of a game', async () => {
  const folder = copyOfTheBuild();
  // The new build's files are held back until the old one plays, as a slow network would; what is fetched of it is
  // noted, by the file's name: the page is the same at the folder's address and by its name, with whatever it asks.
  // A request held is counted when it is asked, not again when it is answered.
  let held = [], holding = false;
  const fetched = [], counted = new WeakSet();
  const server = await phone.serve((request, response) => {
    const name = request.url.split('?')[0].replace(/\/$/, '/index.html');
    if (!counted.has(request)) fetched.push(name);
    counted.add(request);
    if (!holding || name !== '/index.html') return false;
    held.push(() => server.emit('request', request, response));
    return true;
  }, folder);
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  // The build whose worker is in charge: the one whose files alone are kept, once it has taken over.
  const build = () => page.evaluate(() => (document.querySelector('meta[name=build]') || {content: '1'}).content);
  // The key of the page that the worker keeps: one, once a build has taken over, and two while the next one waits.
  const kept = () => page.evaluate(() => caches.open('tollimo-files').then((cache) => cache.keys()).then((requests) => {
    const pages = requests.map((request) => request.url).filter((url) => url.includes('index.html?v='));
    return pages.length === 1 && pages[0];
  }));
  try {
    await page.goto(server.address_);
    await phone.open(page, null);
    await keptForOffline(page);
    const before = await kept();

    // The next build: the same game with a mark on its page (not its title, which the game sets), and its worker with
    // another digest.
    const index = path.join(folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', '<head><meta name="build" content="2">'));
    execFileSync(path.join(phone.ROOT, 'tools', 'web', 'home.py'), [folder]);
    fetched.length = 0;
    holding = true;
    await startAgain(page);
    assert.strictEqual(await build(), '1');
    const playing = await page.evaluate(() => window.tollimoPage.startedAt);
    holding = false;
    for (const answer of held.splice(0)) answer();
    // The new build is kept while the old one plays, which goes on as it was, with its own files: its worker waits.
    await phone.eventually(() => page.evaluate(() => navigator.serviceWorker.getRegistration().then(
        (registration) => Boolean(registration.waiting))), 'the new build kept', 180);
    await phone.sleep(2);
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.startedAt), playing);
    assert.strictEqual(await build(), '1');
    assert.strictEqual(await kept(), false);

    await startAgain(page);
    assert.strictEqual(await build(), '2');
    assert.notStrictEqual(await kept(), before);
    // The page changed, and nothing else: of the files kept, it alone was fetched again, once, and no pack nor the
    // program.
    const names = new Set(keptFiles(folder).map((name) => '/' + name));
    assert.deepStrictEqual(fetched.filter((name) => names.has(name)), ['/index.html'], fetched.join(' '));
    // Only the new build's files are kept.
    const urls = await page.evaluate(() => caches.keys().then(async (names) =>
      [names, (await (await caches.open('tollimo-files')).keys()).map((request) => request.url)]));
    assert.deepStrictEqual(urls[0], ['tollimo-files']);
    const keys = JSON.parse(/const KEYS = (\{[^}]*\});/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1]);
    assert.deepStrictEqual(urls[1].map((url) => new URL(url).pathname.slice(1) + new URL(url).search).sort(),
                           Object.values(keys).sort());
  } finally {
    await context.close();
    server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('a host that does not serve the page at its folder\'s address has it kept all the same, and sends it once',
     async () => {
  const PAGE = fs.readFileSync(path.join(phone.BUILD, 'index.html'));
  const KEY = JSON.parse(/const KEYS = (\{[^}]*\});/.exec(fs.readFileSync(path.join(phone.BUILD, 'sw.js'), 'utf8'))[1])[
      'index.html'];
  const html = (text) => (response) => response.writeHead(200, {'Content-Type': 'text/html'}).end(text);
  const HOSTS = [
    // what the folder's address gives, the page's address, whether a tab is open at the folder's address
    ['a 404', (response) => response.writeHead(404).end(), 'index.html', false],
    ['a listing of the folder', html('<!doctype html><title>Index of /</title><a href="index.html">index.html</a>'),
     'index.html?from=home', true],
    ['another page of the host\'s', html('<!doctype html><title>Our games</title><a href="index.html">Tollimo</a>'),
     'index.html', true],
  ];
  for (const [what, atTheFolder, address, tabAtTheFolder] of HOSTS) {
    // The page as a host that keeps no copy of its own sends it: asked whether it changed, it answers "not modified".
    const asked = [];
    const server = await phone.serve((request, response) => {
      const name = new URL(request.url, 'http://x').pathname;
      const opened = request.headers['sec-fetch-mode'] === 'navigate';
      if (name === '/') {
        asked.push({name, opened});
        atTheFolder(response);
      } else if (name !== '/index.html') {
        return false;
      } else if (request.headers['if-none-match'] === '"the page"') {
        asked.push({name, opened, status: 304});
        response.writeHead(304, {ETag: '"the page"'}).end();
      } else {
        asked.push({name, opened, status: 200});
        response.writeHead(200, {'Content-Type': 'text/html', 'ETag': '"the page"', 'Cache-Control': 'no-cache'})
            .end(PAGE);
      }
      return true;
    });
    const context = await browser.createBrowserContext();
    try {
      if (tabAtTheFolder) await (await context.newPage()).goto(server.address_);
      const page = await phone.phone(context);
      await phone.open(page, server.address_ + address);
      await keptForOffline(page);
      const kept = await page.evaluate((key) => caches.open('tollimo-files').then((cache) => cache.match(key))
          .then((response) => response && response.text()), KEY);
      assert.ok(kept === PAGE.toString(), `${what}: the page kept is not this build's`);
      const sent = asked.filter((answer) => answer.status === 200);
      assert.strictEqual(sent.length, 1, `${what}: ${JSON.stringify(asked)}`);
      // The folder's address is asked first where a tab is open at it, and its answer passed over.
      assert.strictEqual(asked.some((answer) => answer.name === '/' && !answer.opened), tabAtTheFolder, what);
    } finally {
      await context.close();
      server.close();
    }
  }
});

/** The mean and the spread of each colour channel over a part of a screenshot, in the page's pixels. */
async function colours(page, shot, box) {
  return page.evaluate(async (png, part) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + png;
    await picture.decode();
    const ratio = picture.width / innerWidth;
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(Math.round(part.left * ratio), Math.round(part.top * ratio),
                                         Math.max(1, Math.round(part.width * ratio)),
                                         Math.max(1, Math.round(part.height * ratio))).data;
    const mean = [0, 0, 0], square = [0, 0, 0], count = pixels.length / 4;
    for (let at = 0; at < pixels.length; at += 4) {
      for (let channel = 0; channel < 3; ++channel) {
        mean[channel] += pixels[at + channel] / count;
        square[channel] += (pixels[at + channel] * pixels[at + channel]) / count;
      }
    }
    return {mean, spread: mean.map((m, channel) => Math.sqrt(Math.max(0, square[channel] - m * m)))};
  }, shot, box);
}

const SCREENS = [
  // width, height, pixel ratio, a phone or a tablet's browser
  [360, 640, 3, true],
  [412, 915, 2.625, true],
  [800, 1280, 2, true],
  [1280, 800, 2, true],
  [1920, 1080, 1, false],
];

test('every shape of screen shows the whole game in portrait, with the room in the bars, and turning loses nothing',
     async () => {
  const server = await phone.serve();
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    await page.goto(server.address_);
    await phone.open(page, null);
    const save = await phone.eventually(() => phone.storedSave(page), 'a save stored in the browser', 120);
    const started = await page.evaluate(() => window.tollimoPage.startedAt);
    for (const [width, height, deviceScaleFactor, isMobile] of SCREENS) {
      if (!isMobile) {
        // A phone or a tablet turned and resized the page in play, and it went on.
        assert.strictEqual(await page.evaluate(() => window.tollimoPage.startedAt), started);
        assert.strictEqual((await phone.storedSave(page)).installed_date, save.installed_date);
      }
      // A desktop browser is another device: Chromium loads the page again for it.
      await page.setViewport({width, height, deviceScaleFactor, isMobile, hasTouch: isMobile});
      if (!isMobile) await phone.open(page, null);
      await phone.sleep(2);
      const name = `screen_${width}x${height}`;
      await phone.shot(page, name);
      const game = await phone.gameBox(page);
      const canvas = await page.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
      assert.deepStrictEqual(canvas.slice(2), [width, height], name);
      assert.ok(Math.abs(canvas[0] - width * deviceScaleFactor) <= 2, `${name}: ${canvas}`);
      // The whole game, as large as the screen allows.
      assert.ok(game.left >= -0.5 && game.top >= -0.5 && game.left + game.width <= width + 0.5 &&
                game.top + game.height <= height + 0.5, `${name}: ${JSON.stringify(game)}`);
      assert.ok(Math.abs(game.width - width) < 1 || Math.abs(game.height - height) < 1, name);

      const picture = fs.readFileSync(path.join(phone.SHOTS, `${name}.png`)).toString('base64');
      const bars = game.left > 8 ? [{left: 0, top: 0, width: game.left - 2, height}]
                 : game.top > 8 ? [{left: 0, top: 0, width, height: game.top - 2}] : [];
      for (const bar of bars) {
        const {mean, spread} = await colours(page, picture, bar);
        // The room's colours, softened: not one flat colour, and not black or the dark of an empty frame.
        assert.ok(Math.max(...spread) > 2, `${name}: a flat bar ${mean} ± ${spread}`);
        assert.ok(mean.reduce((a, b) => a + b) / 3 > 50, `${name}: a dark bar ${mean}`);
      }
    }
    assert.deepStrictEqual(page.log.filter((line) => /error/i.test(line)), []);
  } finally {
    await context.close();
    server.close();
  }
});

test('where the browser has a share sheet, the picture and the link go to it', async () => {
  const server = await phone.serve();
  const context = await browser.createBrowserContext();
  try {
    let shared = null;
    await phone.playthrough(context, server, 'share_sheet.lua', 600, async (page) => {
      await page.exposeFunction('tollimoShared', (what) => (shared = what));
      // As a phone's browser has it; Chromium on Linux has none.
      await page.evaluateOnNewDocument(() => {
        navigator.canShare = (what) => Boolean(what && (what.text || what.files));
        navigator.share = async (what) => {
          const file = what.files[0];
          const bytes = Array.from(new Uint8Array(await file.arrayBuffer()).slice(0, 8));
          window.tollimoShared({title: what.title, text: what.text, name: file.name, type: file.type, bytes});
        };
      });
    });
    await phone.eventually(() => shared, 'the share sheet given the picture', 10);
    assert.strictEqual(shared.type, 'image/png');
    assert.deepStrictEqual(shared.bytes, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.match(shared.text, /Download the game[\s\S]*https?:\/\//);
  } finally {
    await context.close();
    server.close();
  }
});
