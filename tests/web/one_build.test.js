// Every file that one page runs is of one build: the page, its script and the program. A host that is changing from
// one build to the next is tried as it fails: gone, half-way through copying the new build, or cutting off one of its
// files, with a start between each fault and the next build served whole. Each build marks its page and has its
// scripts tell, as they run, the build that they are of and the page that runs them; and the page tells if a worker
// takes charge of it while it runs.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const phone = require('./phone');

const TRIES = 20;
const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);

/** A copy of the build that differs from the others in its page, its script and its program, all marked `mark`. */
function markedBuild(mark) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `tollimo-build-${mark}-`));
  const worker = fs.readFileSync(path.join(phone.BUILD, 'sw.js'), 'utf8');
  const keys = JSON.parse(/const KEYS = (\{[^}]*\});/.exec(worker)[1]);
  fs.mkdirSync(path.join(folder, 'packs'));
  for (const name of [...Object.keys(keys), 'build.json']) {
    fs.copyFileSync(path.join(phone.BUILD, name), path.join(folder, name));
  }
  const made = JSON.parse(fs.readFileSync(path.join(folder, 'build.json'), 'utf8'));
  const renamed = {};
  for (const [name, file] of [[made.script, 'page'], [made.program.js, 'program']]) {
    const tell = `\n;(function () { var page = document.querySelector('meta[name=build]'); window.tollimoRan && ` +
      `window.tollimoRan({page: page && page.content, file: '${file}', build: '${mark}'}); })();\n`;
    const bytes = Buffer.concat([fs.readFileSync(path.join(folder, name)), Buffer.from(tell)]);
    renamed[name] = name.replace(/[0-9a-f]{16}/, digest(bytes));
    fs.writeFileSync(path.join(folder, renamed[name]), bytes);
    fs.rmSync(path.join(folder, name));
  }
  for (const name of ['index.html', 'build.json']) {
    let text = fs.readFileSync(path.join(folder, name), 'utf8');
    for (const [from, to] of Object.entries(renamed)) text = text.split(from).join(to);
    if (name === 'index.html') text = text.replace('<head>', `<head><meta name="build" content="${mark}">`);
    fs.writeFileSync(path.join(folder, name), text);
  }
  execFileSync(path.join(phone.ROOT, 'tools', 'web', 'home.py'), [folder]);
  return {mark, folder};
}

// What goes wrong while the host changes to the next build.
const FAULTS = [
  {name: 'the host is gone', fails: () => true},
  {name: 'the new worker is there, the rest of the old build', half: true},
  {name: 'the new page script is cut off', fails: (name) => /^page\.[0-9a-f]{16}\.js$/.test(name)},
  {name: 'the new program is cut off', fails: (name) => /^tollimo\.[0-9a-f]{16}\.js$/.test(name)},
  {name: 'the new page is cut off', fails: (name) => name === 'index.html'},
];

let browser, builds;
before(async () => {
  browser = await phone.chromium();
  builds = [markedBuild('A'), markedBuild('B')];
});
after(async () => {
  await browser.close();
  for (const build of builds) fs.rmSync(build.folder, {recursive: true, force: true});
});

/** Serves `serving.build`, or fails as `serving.fault` says, with `serving.before` the build that it replaces. */
async function host(serving) {
  return phone.serve((request, response) => {
    const pathname = new URL(request.url, 'http://x').pathname;
    const name = pathname === '/' ? 'index.html' : decodeURIComponent(pathname.slice(1));
    const fault = serving.fault || {};
    if (fault.fails && fault.fails(name)) {
      response.destroy();
      return true;
    }
    const folder = fault.half && !['index.html', 'sw.js'].includes(name) ? serving.before.folder : serving.build.folder;
    const file = path.join(folder, name);
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return true;
    }
    const type = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'}[path.extname(file)];
    response.writeHead(200, {'Content-Type': type || 'application/octet-stream', 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(response);
    return true;
  });
}

/** The error, with the page's workers and its last lines, for a page that did not start. */
async function withWhy(page, error) {
  const workers = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) =>
    ['installing', 'waiting', 'active'].filter((kind) => registration && registration[kind]).join(' ') +
    `, controlled: ${Boolean(navigator.serviceWorker.controller)}`)).catch((problem) => String(problem));
  return new Error(`${error.message} (workers: ${workers})\n${page.log.slice(-20).join('\n')}`);
}

/** Starts the game again in the page, through any start over that the page makes itself, until it runs. */
async function visit(page) {
  await page.reload({waitUntil: 'domcontentloaded'}).catch(() => {});
  try {
    await phone.eventually(() => page.evaluate(() => window.tollimoPage && window.tollimoPage.state).catch(() => null)
        .then((state) => state && state !== 'loading'), 'the game started', 120);
  } catch (error) {
    throw await withWhy(page, error);
  }
  await phone.open(page, null);
  return page.evaluate(() => document.querySelector('meta[name=build]').content);
}

/** Until nothing is being installed: a new build's worker has failed, or waits, or has taken over. */
async function settled(page) {
  await phone.sleep(2);
  await phone.eventually(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration && !registration.installing);
  }).catch(() => false), 'the update settled', 60);
}

test(`in ${TRIES} failed updates and the starts after them, no page runs files of two builds`, async () => {
  const serving = {build: builds[0], before: null, fault: null};
  const server = await host(serving);
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  page.on('response', (response) => {
    if (response.status() >= 400) page.log.push(`${response.status()} ${response.url()}`);
  });
  page.on('requestfailed', (request) => page.log.push(`failed ${request.url()}`));
  const ran = [], takenOver = [];
  await page.exposeFunction('tollimoRan', (what) => ran.push(what));
  // A new build's worker that takes charge of a page of the build before once it runs, as a game in play.
  await page.exposeFunction('tollimoTakenOver', (mark) => takenOver.push(mark));
  await page.evaluateOnNewDocument(() => {
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (window.tollimoPage && window.tollimoPage.state !== 'loading') {
        window.tollimoTakenOver(document.querySelector('meta[name=build]').content);
      }
    });
  });
  try {
    await page.goto(server.address_);
    await phone.open(page, null);
    await phone.eventually(() => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.active && window.tollimoPage.kept);
    }), 'the first build kept', 180);

    for (let attempt = 0; attempt < TRIES; ++attempt) {
      const from = builds[attempt % 2], to = builds[(attempt + 1) % 2];
      const fault = FAULTS[attempt % FAULTS.length];
      Object.assign(serving, {build: to, before: from, fault});
      assert.strictEqual(await visit(page), from.mark, fault.name);
      await settled(page);
      Object.assign(serving, {fault: null});
      await visit(page);
      await settled(page);
      // The next start, or the one after it, is the new build's.
      let shown = await visit(page);
      if (shown !== to.mark) shown = await visit(page);
      assert.strictEqual(shown, to.mark, `after "${fault.name}"`);
    }
    // Every script that ran was of the build of the page that ran it, and each build ran in turn; and no worker took
    // charge of a page of another build.
    assert.deepStrictEqual(ran.filter((what) => what.page !== what.build), []);
    assert.deepStrictEqual(takenOver, []);
    assert.ok(ran.filter((what) => what.file === 'program' && what.build === 'B').length >= TRIES / 2, ran.length);
  } finally {
    await context.close();
    server.close();
  }
});
