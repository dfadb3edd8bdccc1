// A first visit as a parent makes it on a phone's network: Chromium with a new profile, its network and processor
// throttled through the DevTools protocol, the game served as `./play web` serves it. Counts the bytes that crossed
// the network (as served, compressed) up to each moment that matters, and what the page fetched in all.
'use strict';
const phone = require('./phone');

/** The phones of the benchmark: a 4G one, and the same on slow 4G. */
const NETWORKS = {
  '4G': {megabits: 10, latency: 40, cpu: 4},
  'slow 4G': {megabits: 1.6, latency: 150, cpu: 4},
};

/**
 * Throttles a page as a phone on that network; null lifts it, and 'offline' cuts the network. A worker's session
 * (`worker`) shares the page's network, and has no processor of its own to slow.
 */
async function throttle(session, network, worker = false) {
  if (network === 'offline') {
    await session.send('Network.emulateNetworkConditions',
                       {offline: true, latency: 0, downloadThroughput: 0, uploadThroughput: 0});
    return;
  }
  const bytesPerSecond = network ? (network.megabits * 1e6) / 8 : -1;
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: network ? network.latency : 0, downloadThroughput: bytesPerSecond,
    uploadThroughput: network ? bytesPerSecond / 2 : -1,
  });
  if (!worker) await session.send('Emulation.setCPUThrottlingRate', {rate: network ? network.cpu : 1});
}

/**
 * Watches what a page takes from the network: `bytes()` is the total so far, and `files` each response's bytes by its
 * path, as they came over the wire (headers and compressed body). What a worker fetches is counted too, through the
 * sessions that the browser opens for it.
 */
function countBytes(session) {
  const counted = {total: 0, files: {}, names: new Map()};
  session.on('Network.responseReceived', (event) => {
    counted.names.set(event.requestId, new URL(event.response.url).pathname);
  });
  session.on('Network.loadingFinished', (event) => {
    counted.total += event.encodedDataLength;
    const name = counted.names.get(event.requestId);
    if (name) counted.files[name] = (counted.files[name] || 0) + event.encodedDataLength;
  });
  counted.bytes = () => counted.total;
  return counted;
}

/**
 * Opens the game on a new page of a browser whose profile is new, throttled so, and returns {page, session, counted}.
 * `prepare(page)` may set the page up before it loads.
 */
async function firstVisit(browser, address, network, prepare = async () => {}) {
  const page = await phone.phone(browser);
  await prepare(page);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', {cacheDisabled: false});
  await throttle(session, network);
  const counted = countBytes(session);
  const started = Date.now();
  // Not waited for: the moments are watched from the start.
  page.goto(address, {waitUntil: 'domcontentloaded', timeout: 0}).catch(() => {});
  return {page, session, counted, started};
}

/**
 * Counts what each service worker of the browser fetches, on the network given (none: as it comes), into the list
 * returned, a count for each worker.
 */
function countWorkers(browser, network = null) {
  const counters = [];
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    const session = await target.createCDPSession();
    await session.send('Network.enable');
    if (network) await throttle(session, network, true);
    counters.push(countBytes(session));
  });
  return counters;
}

module.exports = {NETWORKS, countBytes, countWorkers, firstVisit, throttle};
