// The browser's rows of ./check bench, measured in Chromium as on a phone: the bytes of every file that the page loads,
// and the time to its first picture.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

function row(name, figure, unit, goal) {
  const verdict = goal === undefined ? '' : `${goal.toFixed(2).padStart(9)}  ${figure <= goal ? 'ok' : 'MISSED'}`;
  console.log(`${name.padEnd(52)}${figure.toFixed(2).padStart(9)} ${unit.padEnd(3)}${verdict}`);
}

(async () => {
  const server = await phone.serve();
  const browser = await phone.chromium();
  try {
    const page = await phone.phone(browser);
    // Each load is of every file, none from a cache; the first of a browser that has just started waits for it too.
    const firstPictures = [];
    for (let load = 0; load < 5; ++load) {
      await page.goto(server.address_);
      firstPictures.push(await (await page.waitForFunction(() => {
        const paint = performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint');
        return paint && paint.startTime;
      }, {timeout: 10000})).jsonValue());
    }
    firstPictures.sort((a, b) => a - b);

    console.log(`${'In Chromium, as a phone of 412 x 915 at 2.6'.padEnd(52)}${'measured'.padStart(9)}${'goal'.padStart(13)}`);
    let total = 0;
    for (const name of ['index.html', 'tollimo.js', 'tollimo.wasm', 'tollimo.data']) {
      const file = path.join(phone.BUILD, name);
      const megabytes = fs.statSync(file).size / 1e6;
      total += megabytes;
      row(`  ${path.basename(file)}`, megabytes, 'MB');
    }
    row('Every file that the page loads', total, 'MB', 30);
    row('Address to the first picture, median of 5', firstPictures[2] / 1000, 's', 1);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
