// A first visit from the static host that `./play web` is: the page and its worker take each file from the host once.
// The worker keeps what the page fetched; what it asks for again is answered with a short "not modified".
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const phone = require('./phone');
const network = require('./network');
const {staticHost} = require('./first_visit');

/**
 * Every response with a body that the host sent to a page or worker of the browser, by the file's path: a "not
 * modified" has none, and what the browser's caches or the worker answer has crossed no network.
 */
function countWhole(browser, page) {
  const whole = {};
  const watch = async (session) => {
    await session.send('Network.enable');
    const heard = new Map();
    session.on('Network.responseReceived', (event) => {
      const response = event.response;
      if (response.fromDiskCache || response.fromServiceWorker || response.fromPrefetchCache) return;
      // The page, whether at the folder's address or by its name.
      const name = new URL(response.url).pathname.replace(/\/$/, '/index.html');
      heard.set(event.requestId, {name, headers: response.encodedDataLength});
    });
    session.on('Network.loadingFinished', (event) => {
      const response = heard.get(event.requestId);
      if (!response || event.encodedDataLength <= response.headers) return;
      (whole[response.name] = whole[response.name] || []).push(event.encodedDataLength - response.headers);
    });
  };
  browser.on('targetcreated', async (target) => {
    if (target.type() === 'service_worker') await watch(await target.createCDPSession());
  });
  return {whole, watching: page.createCDPSession().then(watch)};
}

test('a first visit takes each file from the host once', async () => {
  const host = await staticHost();
  const browser = await phone.chromium();
  try {
    const page = await phone.phone(browser);
    const counted = countWhole(browser, page);
    await counted.watching;
    await page.goto(host.address, {waitUntil: 'domcontentloaded'});
    await phone.eventually(() => page.evaluate(() => window.tollimoPage && window.tollimoPage.kept &&
        Boolean(navigator.serviceWorker.controller)).catch(() => false), 'the game kept and its worker in charge', 300);
    // What a worker does after the page is done counts too.
    await phone.sleep(5);
    const twice = Object.entries(counted.whole).filter(([, times]) => times.length > 1);
    assert.deepStrictEqual(twice, []);
    for (const name of ['/index.html', '/manifest.webmanifest']) assert.ok(counted.whole[name], `${name} fetched`);
  } finally {
    await browser.close();
    await host.stop();
  }
});
