// A parent's first visit, on a phone's network, from a new profile: the seconds and megabytes to the loading picture,
// to the game's first frame and to the tutorial's first pointer, what the whole visit took against the sum of the
// files, and how long until everything was kept for offline. `./check bench` prints it as rows; alone it prints JSON:
//   node first_visit.js [4G|slow 4G] [ADDRESS]       the address of a running `./play web`, or the build served so
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {spawn} = require('node:child_process');
const phone = require('./phone');
const network = require('./network');

/** Serves the build as `./play web` does, on a free port of loopback; resolves to {address, stop}. */
async function staticHost(folder = phone.BUILD, port = 8280 + Math.floor(Math.random() * 10)) {
  const child = spawn('python3', [path.join(phone.ROOT, 'tools', 'web', 'serve.py'), folder],
                      {env: {...process.env, PORT: String(process.env.TOLLIMO_BENCH_PORT || port), HOST: '127.0.0.1',
                             QUIET: '1'},
                       stdio: ['ignore', 'pipe', 'inherit']});
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (text) => String(text).includes('Serving') && resolve());
    child.on('exit', (code) => reject(new Error(`serve.py stopped with ${code}`)));
  });
  const served = Number(process.env.TOLLIMO_BENCH_PORT || port);
  // Stopped once the port is free again, for another host on it.
  const stop = () => new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve();
    child.once('exit', resolve);
    child.kill();
  });
  return {address: `http://127.0.0.1:${served}/`, stop};
}

/**
 * The bytes of every file of the game as the static host serves them to a browser that takes brotli: the page, its
 * worker, manifest and icons, the program and every pack. A first visit should take these once, and little more.
 */
function sumOfFiles(folder = phone.BUILD) {
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const names = [...Object.keys(JSON.parse(/const KEYS = (\{[^}]*\});/.exec(worker)[1])), 'sw.js'];
  const served = (name) => {
    for (const ending of ['.br', '.gz', '']) {
      const file = path.join(folder, name + ending);
      if (fs.existsSync(file) && fs.statSync(file).size) return fs.statSync(file).size;
    }
    throw new Error(`${name} is not in ${folder}`);
  };
  return names.reduce((sum, name) => sum + served(name), 0);
}

/** Watches for a moment of the page, by polling it; gives {seconds, bytes} at the first poll that finds it. */
async function moment(page, counted, started, test, seconds = 300) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline;) {
    const found = await page.evaluate(test).catch(() => false);
    if (found) return {seconds: (Date.now() - started) / 1000, bytes: counted.bytes()};
    await phone.sleep(0.05);
  }
  return null;
}

/** One first visit on that network: the figures, in seconds and bytes. */
async function firstVisit(address, kind) {
  const browser = await phone.chromium();
  try {
    // What the worker fetches counts too.
    const counters = network.countWorkers(browser, network.NETWORKS[kind]);
    // The game says in its developers' lines when the first run's pointer shows.
    const verbose = (page) => page.evaluateOnNewDocument(() => {
      window.tollimoPreRun = () => { ENV.TOLLIMO_VERBOSE = '1'; };
    });
    const {page, counted, started} = await network.firstVisit(browser, address, network.NETWORKS[kind], verbose);
    const all = () => counted.bytes() + counters.reduce((sum, c) => sum + c.bytes(), 0);
    const both = {bytes: all};
    const picture = await moment(page, both, started, () =>
      performance.getEntriesByType('paint').some((entry) => entry.name === 'first-contentful-paint'));
    const frame = await moment(page, both, started, () => window.tollimoPage && window.tollimoPage.state === 'running');
    const pointer = await moment(page, both, started, () => window.tollimoPage && window.tollimoPage.log.some(
        (line) => line.includes('tutorial pointer shown')), Number(process.env.POINTER_SECONDS || 60));
    // Kept by the page, and the worker running, which serves them from then on.
    const kept = await moment(page, both, started, () => window.tollimoPage && window.tollimoPage.kept &&
        navigator.serviceWorker.controller, Number(process.env.KEPT_SECONDS || 240));
    // What a worker fetches after the page is done counts too.
    await phone.sleep(Number(process.env.AFTER_SECONDS || 5));
    const files = {...counted.files};
    for (const c of counters) for (const [name, bytes] of Object.entries(c.files)) files[name] = (files[name] || 0) + bytes;
    return {network: kind, picture, frame, pointer, kept, total: all(), files};
  } finally {
    await browser.close();
  }
}

/**
 * What a visit's moments tell beside the files: the sum of the files as served, the whole visit against it, and the
 * seconds from the game's first frame until everything was kept for offline.
 */
function against(visit, sum) {
  return {sum, ratio: visit.total / sum,
          keptAfterFrame: visit.kept && visit.frame ? visit.kept.seconds - visit.frame.seconds : null};
}

module.exports = {against, firstVisit, staticHost, sumOfFiles};

if (require.main === module) {
  (async () => {
    const kind = process.argv[2] || '4G';
    const host = process.argv[3] ? {address: process.argv[3], stop: () => {}} : await staticHost();
    try {
      const visit = await firstVisit(host.address, kind);
      // The sum is of the build's files, which a host given by its address may not serve.
      console.log(JSON.stringify(process.argv[3] ? visit : {...visit, ...against(visit, sumOfFiles())}, null, 1));
    } finally {
      host.stop();
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
