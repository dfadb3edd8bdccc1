// What a returning player fetches when a new build changes one picture: the build is copied with a square of one
// background changed and packed again as the build packs it, a first visit keeps the old build, and then the same
// address serves the new one and the player closes the game and opens it again, twice. `./check bench` prints it as a
// row; alone it prints JSON:
//   node update.js [PICTURE]      a picture of the art's index, the kitchen's background unless said
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {execFileSync} = require('node:child_process');
const phone = require('./phone');
const network = require('./network');
const firstVisits = require('./first_visit');

/** The files of the page, and what packing them again needs, without the build's own products and copies. */
function copyBuild(from, to) {
  const wanted = (name) => !/\.(br|gz)$/.test(name) && !['shots', 'packed', 'CMakeFiles'].includes(name) &&
                           !/\.(a|ninja|cmake|txt|cpp)$/.test(name) && !name.startsWith('tollimo-');
  fs.mkdirSync(to, {recursive: true});
  for (const name of fs.readdirSync(from)) {
    if (!wanted(name)) continue;
    fs.cpSync(path.join(from, name), path.join(to, name), {recursive: true});
  }
}

/** A PNG of RGBA pixels, unfiltered. */
function png(width, height, rgba) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32 ? zlib.crc32(body) : crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (1 + 4 * width));
  for (let y = 0; y < height; ++y) rgba.copy(rows, y * (1 + 4 * width) + 1, y * 4 * width, (y + 1) * 4 * width);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

function crc32(bytes) {
  let crc = -1;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ -1) >>> 0;
}

/**
 * Changes a square of the picture's pixels in the build's art, by way of WebP, which keeps every pixel, as a new bake
 * of its sheet would: the bake names each picture by a digest of what it draws, and a picture drawn again comes under
 * a new name, in the art's index too, in the place of the old one.
 */
function changePicture(build, picture) {
  const indexFile = path.join(build, 'art', 'index.json');
  const index = JSON.parse(fs.readFileSync(indexFile, 'utf8'));
  const entry = index[picture];
  if (!entry || entry.page) throw new Error(`${picture} is not a picture of its own in the art's index`);
  const file = path.join(build, 'art', entry.file);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-picture-'));
  try {
    execFileSync('cwebp', ['-quiet', '-lossless', '-exact', file, '-o', path.join(folder, 'a.webp')]);
    execFileSync('dwebp', ['-quiet', '-pam', path.join(folder, 'a.webp'), '-o', path.join(folder, 'a.pam')]);
    const pam = fs.readFileSync(path.join(folder, 'a.pam'));
    const end = pam.indexOf('ENDHDR\n') + 'ENDHDR\n'.length;
    const header = pam.subarray(0, end).toString();
    const [width, height] = ['WIDTH', 'HEIGHT'].map((key) => Number(new RegExp(`${key} (\\d+)`).exec(header)[1]));
    const rgba = Buffer.from(pam.subarray(end));
    // A square in the middle, in other colours, as a painter's touch would change it.
    for (let y = Math.floor(height / 2) - 32; y < Math.floor(height / 2) + 32; ++y) {
      for (let x = Math.floor(width / 2) - 32; x < Math.floor(width / 2) + 32; ++x) {
        for (let channel = 0; channel < 3; ++channel) rgba[4 * (y * width + x) + channel] ^= 0x80;
      }
    }
    const changed = png(width, height, rgba);
    const name = `${crypto.createHash('sha1').update(changed).digest('hex').slice(0, 16)}.png`;
    fs.writeFileSync(path.join(build, 'art', name), changed);
    for (const each of Object.values(index)) if (each.file === entry.file) each.file = name;
    fs.writeFileSync(indexFile, JSON.stringify(index));
    fs.rmSync(file);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

/** The build in a folder of its own, with one picture changed, packed, paged and kept as `./play web` builds it. */
function changedBuild(from, picture) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-update-'));
  copyBuild(from, to);
  changePicture(to, picture);
  const tools = path.join(phone.ROOT, 'tools', 'web');
  execFileSync('python3', [path.join(tools, 'pack.py'), to, JSON.parse(fs.readFileSync(path.join(to, 'packs.json')))
      .folder], {stdio: ['ignore', 'ignore', 'inherit']});
  for (const step of ['page.py', 'home.py']) execFileSync('python3', [path.join(tools, step), to]);
  return to;
}

/** The keys that a build's worker keeps its files under (service_worker.js), from its sw.js. */
function keysOf(build) {
  const worker = fs.readFileSync(path.join(build, 'sw.js'), 'utf8');
  return Object.values(JSON.parse(/const KEYS = (\{[^}]*\});/.exec(worker)[1]));
}

/** Whether the page's cache holds every key of one build, and none that only the other has. */
function keptOnly(page, wanted, gone) {
  return page.evaluate(async (wanted, gone) => {
    const cache = await caches.open('tollimo-files');
    const has = async (key) => Boolean(await cache.match(new URL(key, location.href).href));
    for (const key of wanted) if (!(await has(key))) return false;
    for (const key of gone) if (await has(key)) return false;
    return true;
  }, wanted, gone).catch(() => false);
}

/** Opens the game in a new tab, as a returning player does, counting what it fetches into `counts`. */
async function reopen(browser, address, counts) {
  const page = await phone.phone(browser);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  counts.push(network.countBytes(session));
  await page.goto(address, {waitUntil: 'domcontentloaded'});
  return page;
}

/**
 * A first visit that keeps the build; then the changed build served at the same address, and the game closed and
 * opened again twice, as a returning player does: once while the new build's worker fetches what changed and waits,
 * and once as it takes over, before the page has fetched anything. A reloaded page would not do: the page it replaces
 * is still open while the new one starts, and the new worker does not take over from under it. Gives the bytes that
 * the pages and their workers fetched over those two openings, as served (compressed), and by file.
 */
async function returningPlayer(picture = 'Bg_Kitchen') {
  const old = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-build-'));
  copyBuild(phone.BUILD, old);
  const changed = changedBuild(phone.BUILD, picture);
  const oldKeys = keysOf(old), newKeys = keysOf(changed);
  const port = 8290 + Math.floor(Math.random() * 10);
  const browser = await phone.chromium();
  let host = await firstVisits.staticHost(old, port);
  try {
    const counters = network.countWorkers(browser);
    // Bytes, not seconds, are what this counts: the network is not throttled.
    const visit = await network.firstVisit(browser, host.address, null);
    let page = visit.page;
    const counts = [visit.counted];
    await phone.eventually(async () => (await page.evaluate(() => window.tollimoPage && window.tollimoPage.kept &&
        Boolean(navigator.serviceWorker.controller)).catch(() => false)) && keptOnly(page, oldKeys, []),
    'the first build kept', 300);
    const all = () => {
      const files = {};
      for (const c of [...counts, ...counters]) {
        for (const [name, bytes] of Object.entries(c.files)) files[name] = (files[name] || 0) + bytes;
      }
      return files;
    };
    const before = all();
    await host.stop();
    host = await firstVisits.staticHost(changed, port);
    await page.close();
    page = await reopen(browser, host.address, counts);
    // The new build's worker has kept what changed, beside the old build, which this page still runs on.
    await phone.eventually(() => keptOnly(page, newKeys, []), 'the new build kept beside the old', 300);
    await page.close();
    page = await reopen(browser, host.address, counts);
    const gone = oldKeys.filter((key) => !newKeys.includes(key));
    await phone.eventually(() => keptOnly(page, newKeys, gone), 'the new build kept in the place of the old', 300);
    await phone.eventually(() => page.evaluate(() => window.tollimoPage && window.tollimoPage.state === 'running')
                                     .catch(() => false), 'the new build running', 120);
    await phone.sleep(2);
    const fetched = {};
    for (const [name, bytes] of Object.entries(all())) {
      if (bytes > (before[name] || 0)) fetched[name] = bytes - (before[name] || 0);
    }
    return {picture, bytes: Object.values(fetched).reduce((sum, bytes) => sum + bytes, 0), files: fetched,
            changedKeys: newKeys.filter((key) => !oldKeys.includes(key))};
  } finally {
    await browser.close();
    await host.stop();
    for (const folder of [old, changed]) fs.rmSync(folder, {recursive: true, force: true});
  }
}

module.exports = {returningPlayer};

if (require.main === module) {
  returningPlayer(process.argv[2]).then((result) => console.log(JSON.stringify(result, null, 1)), (error) => {
    console.error(error);
    process.exit(1);
  });
}
