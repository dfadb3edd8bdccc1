// The game in the other engines that a family's browsers have, WebKitGTK and Firefox ESR, by mouse and keyboard (the
// whole suite runs in Chromium as on a phone): it draws with WebGL, the first run plays to the living room, the sound
// starts at the first input and the music player is heard, a meal and a wash are kept across a reload and a window
// closed and opened again, the service worker controls the page, and nothing in the console is an error.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const engines = require('./engines');
const phone = require('./phone');

let server, points, places;

before(async () => {
  server = await phone.serve();
  // Where to click, as this build's playtest in Chromium finds it: the game lays itself out alike in every engine.
  const chromium = await phone.chromium();
  try {
    points = await phone.firstRunPoints(chromium, server);
    places = await phone.places(chromium, server);
  } finally {
    await chromium.close();
  }
});
after(() => server.close());

async function shot(browser, name) {
  fs.mkdirSync(phone.SHOTS, {recursive: true});
  const file = path.join(phone.SHOTS, `${browser.name}_${name}.png`);
  fs.writeFileSync(file, Buffer.from(await browser.screenshot(), 'base64'));
}

async function click(browser, place) {
  const at = await phone.onCanvas(browser, place.x, place.y);
  await browser.click(at.x, at.y);
}

const soundState = () => Module.SDL2.audioContext.state;

/**
 * The need meters as they are shown: the mean colour of each of a grid of cells over the row of the room buttons,
 * where the first three fill from red to green, read by the engine itself from its own screenshot.
 */
async function meters(browser) {
  const png = await browser.screenshot();
  const box = await phone.gameBox(browser);
  const y = box.top + (1 - places.KitchenButton.y) * box.height;
  return browser.look(async (source, area) => {
    const image = new Image();
    image.src = `data:image/png;base64,${source}`;
    await image.decode();
    // The screenshot is in the screen's pixels, the area in the page's.
    const scale = image.naturalWidth / innerWidth;
    const canvas = document.createElement('canvas');
    canvas.width = 36;
    canvas.height = 3;
    const context = canvas.getContext('2d');
    context.drawImage(image, area.left * scale, area.top * scale, area.width * scale, area.height * scale, 0, 0, 36, 3);
    return Array.from(context.getImageData(0, 0, 36, 3).data);
  }, png, {left: box.left, top: y - box.height * 0.04, width: box.width, height: box.height * 0.08});
}

/** How far two readings of the meters are apart, from 0 (alike) to 255. */
function apart(one, other) {
  let sum = 0;
  for (let i = 0; i < one.length; ++i) sum += Math.abs(one[i] - other[i]);
  return sum / one.length;
}

/** Nothing that the game has logged in this page is an error. */
async function noErrors(browser, when) {
  const log = await browser.look(() => window.tollimoPage.log);
  assert.deepStrictEqual(log.filter((line) => /error/i.test(line)), [], when);
}

const NEEDS = ['feed', 'clean', 'sleep', 'play', 'last_played_time', 'current_room'];

/** After a reload or a new window: the same save, the needs as they were shown, and the page kept by the worker. */
async function keptAsItWas(browser, before, shown, how) {
  await phone.open(browser, null);
  // Once the splash has made way for the house, the meters are shown as they were.
  let moved;
  await phone.eventually(async () => (moved = apart(await meters(browser), shown)) < 12,
                         `${how}: the meters as they were`, 90).catch(async (error) => {
    error.message += ` (at last ${moved} apart)`;
    await shot(browser, `${how}_not_as_they_were`);
    throw error;
  });
  await shot(browser, how);
  const save = await phone.storedSave(browser);
  for (const [key, value] of Object.entries(before)) {
    assert.ok(key in save, `${how}: ${key} was lost`);
    if (key === 'installed_date' || key === 'full_name') assert.deepStrictEqual(save[key], value, `${how}: ${key}`);
  }
  for (const key of NEEDS) assert.ok(key in save, `${how}: the save has no ${key}`);
  assert.strictEqual(save.current_room, 'Washroom', how);
  assert.ok(await browser.look(() => navigator.serviceWorker.controller !== null), `${how}: no worker controls the page`);
  await noErrors(browser, how);
}

async function smoke(browser, t) {
  await phone.open(browser, server.address_);
  // The game draws with WebGL: the canvas has that context and no other. What it draws is read from screenshots below.
  assert.ok(await browser.look(() => {
    const canvas = document.getElementById('canvas');
    return canvas.getContext('2d') === null && Boolean(canvas.getContext('webgl2') || canvas.getContext('webgl'));
  }), 'the canvas draws with WebGL');
  await phone.eventually(() => phone.storedSave(browser), 'a save stored in the browser', 120);
  // The browser holds the sound until the person's first input.
  assert.strictEqual(await browser.look(soundState), 'suspended');

  let step = 0;
  for (const point of points) {
    // By the game's clock, with more than Chromium needs: this engine may take longer to show what the first run
    // points at, above all the first room, and the pointer waits for the tap.
    await phone.gameSleep(browser, point.after + (step === 0 ? 10 : 2));
    if (point.what === 'name') await browser.type('Asha');
    await click(browser, point);
    // The sound starts with the first input.
    if (++step === 1) await phone.eventually(async () => (await browser.look(soundState)) === 'running', 'the sound', 10);
  }
  await phone.sleep(3);
  await shot(browser, 'home');
  await phone.eventually(async () => {
    const saved = await phone.storedSave(browser);
    return saved && saved.full_name === 'Asha' && saved;
  }, 'the first run played to the end');

  // The music player's song is heard: most blocks that SDL hands the browser are loud.
  await browser.look(() => {
    const node = Module.SDL2.audio.scriptProcessorNode, play = node.onaudioprocess;
    window.heard = {blocks: 0, loud: 0};
    node.onaudioprocess = (event) => {
      play(event);
      ++window.heard.blocks;
      if (event.outputBuffer.getChannelData(0).some((sample) => Math.abs(sample) > 0.05)) ++window.heard.loud;
    };
  });
  await click(browser, places.Ipod);
  await phone.sleep(6);
  const heard = await browser.look(() => window.heard);
  t.diagnostic(`${browser.name}: blocks played in six seconds of the song: ${JSON.stringify(heard)}`);
  assert.ok(heard.blocks >= 50 && heard.loud >= heard.blocks / 2, JSON.stringify(heard));

  // A meal and a wash.
  await click(browser, places.KitchenButton);
  await phone.gameSleep(browser, 2);
  await click(browser, places['IGF-001']);
  await phone.gameSleep(browser, 10);
  await click(browser, places.WashroomButton);
  await phone.gameSleep(browser, 2);
  await click(browser, places['ToothpasteButton/IGF-007']);
  await phone.gameSleep(browser, 12);
  await shot(browser, 'washed');
  const shown = await meters(browser);
  const before = await phone.storedSave(browser);
  await noErrors(browser, 'the first run');

  await browser.reload();
  await keptAsItWas(browser, before, shown, 'reloaded');
  await browser.reopen(server.address_);
  await keptAsItWas(browser, before, shown, 'reopened');

  assert.deepStrictEqual(await browser.errors(), []);
}

for (const engine of ['webkit', 'firefox']) {
  test(`in ${engine}: it draws, plays the first run, sounds, keeps the save and works from its worker`, async (t) => {
    const browser = await engines[engine]();
    try {
      await smoke(browser, t);
    } finally {
      await browser.quit();
    }
  });
}
