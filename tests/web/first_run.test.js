// A child's first run in the real page, by touch alone, on a phone; then the page is loaded again.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const phone = require('./phone');

const held = phone.forTheseTests();

test('the first run is played by touch to the living room, and a reload finds the same save', async () => {
  const points = await phone.firstRunPoints(held.browser, held.server);
  assert.ok(points.filter((p) => p.what === 'pointer').length >= 10, JSON.stringify(points));

  const page = await phone.phone(held.browser);
  // The page's policy refuses nothing that the game does (policy.test.js).
  await page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  await page.goto(held.server.address_, {waitUntil: 'domcontentloaded'});
  await phone.shot(page, 'first_run_00_loading');
  await phone.open(page, null);
  const canvas = await page.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
  // Sharp on the phone: a pixel of the canvas for each of the screen's, the whole screen, the game in portrait in it.
  assert.deepStrictEqual(canvas.slice(2), [412, 915]);
  assert.ok(Math.abs(canvas[0] - 412 * 2.6) <= 2 && Math.abs(canvas[1] - canvas[3] * 2.6) <= 3, String(canvas));

  // The game makes its save as it starts, on the splash. The first run begins once the house has come, and its points
  // were timed from there.
  await phone.eventually(() => phone.storedSave(page), 'a save stored in the browser', 120);
  await phone.inARoom(page);
  assert.strictEqual(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state), 'suspended');
  let step = 0;
  for (const point of points) {
    // By the game's clock, with a little more for the frame in which the tap lands.
    await phone.gameSleep(page, point.after + 1);
    await phone.shot(page, `first_run_${String(++step).padStart(2, '0')}_${point.what}`);
    if (point.what === 'name') await page.keyboard.type('Asha');
    await phone.tap(page, point.x, point.y);
  }
  await phone.sleep(3);
  await phone.shot(page, 'first_run_home');
  // Sound starts with the first touch.
  assert.strictEqual(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
  const save = await phone.eventually(async () => {
    const saved = await phone.storedSave(page);
    return saved && saved.full_name === 'Asha' && saved;
  }, 'the name stored in the browser');

  assert.deepStrictEqual(await page.evaluate(() => window.refused), []);

  await page.reload();
  await phone.open(page, null);
  await phone.sleep(8);
  await phone.shot(page, 'first_run_reloaded');
  const reloaded = await phone.storedSave(page);
  // The same player, not a new one that starts the tutorial again.
  assert.strictEqual(reloaded.installed_date, save.installed_date);
  assert.strictEqual(reloaded.full_name, 'Asha');
  assert.deepStrictEqual(page.log.filter((line) => /error|Content Security Policy/i.test(line)), []);
  assert.deepStrictEqual(await page.evaluate(() => window.refused), []);
  await page.close();
});
