// A browser that runs short takes a page's drawing context away, as a phone does with a page left in the background,
// and gives it back later: the game goes on meanwhile, and draws its room again as it was once it has it back.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

const held = phone.forTheseTests();
// A save past the first run, in the living room.
const PLAYED = Object.fromEntries([phone.SAVE_FILE, 'permissions', 'device_id'].map(
    (name) => [name, fs.readFileSync(path.join(__dirname, 'fixtures', name))]));

/** After each of the page's frames, reads a grid of 9 by 16 of the pixels that the game has just drawn. */
function sampleFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.framesSampled = 0;
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    const gl = window.GLctx;
    if (!gl || gl.isContextLost()) return;
    const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    const pixel = new Uint8Array(4), found = [];
    for (let i = 0; i < 9; ++i) {
      for (let j = 0; j < 16; ++j) {
        gl.readPixels(Math.floor((i + 0.5) / 9 * gl.drawingBufferWidth),
                      Math.floor((j + 0.5) / 16 * gl.drawingBufferHeight), 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        found.push(Array.from(pixel));
      }
    }
    gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
    window.frameSample = found;
    ++window.framesSampled;
  });
}

/** The grid of a frame drawn from now on. */
async function sample(page) {
  const seen = await page.evaluate(() => window.framesSampled);
  await phone.eventually(() => page.evaluate((before) => window.framesSampled > before, seen), 'a frame drawn', 30);
  return page.evaluate(() => window.frameSample);
}

// A phone, whose canvas is the game's window; and a tablet on its stand, whose canvas lies between bars that the
// display draws from a texture of its own.
const SHAPES = [
  ['a phone', null],
  ['a tablet', {width: 1280, height: 800, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true, isLandscape: true}],
];

/** Opens the game in the living room, takes its drawing context away, gives it back, and looks at the room. */
async function takenAwayAndGivenBack(viewport) {
  const context = await held.browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    if (viewport) await page.setViewport(viewport);
    await page.evaluateOnNewDocument(sampleFrames);
    await page.goto(`${held.server.address_}blank.html`);
    await phone.placeFiles(page, PLAYED);
    await phone.open(page, held.server.address_);
    await phone.inARoom(page);
    await phone.gameSleep(page, 3);
    const before = await sample(page);
    assert.ok(before.filter((pixel) => pixel.some((value, channel) => channel < 3 && value > 24)).length > 100,
              'the room is drawn before');

    await page.evaluate(() => (window.takeAway = GLctx.getExtension('WEBGL_lose_context')).loseContext());
    await phone.eventually(() => page.evaluate(() => GLctx.isContextLost()), 'the context taken away', 10);
    // The game goes on without it.
    await phone.gameSleep(page, 1);
    await page.evaluate(() => window.takeAway.restoreContext());
    await phone.eventually(() => page.evaluate(() => !GLctx.isContextLost()), 'the context given back', 10);
    // Its pictures are read and uploaded again as they are drawn.
    await phone.gameSleep(page, 3);
    const after = await sample(page);
    const alike = after.filter((pixel, i) => pixel.every((value, channel) => Math.abs(value - before[i][channel]) <= 24));
    await phone.shot(page, `drawing_given_back_${viewport ? 'tablet' : 'phone'}`);
    // He breathes and blinks meanwhile: most of the room is as it was, not all.
    assert.ok(alike.length >= 0.8 * before.length, `${alike.length} of ${before.length} points as they were`);
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    assert.deepStrictEqual(page.log.filter((line) => line.startsWith('page error')), []);
  } finally {
    await context.close();
  }
}

for (const [name, viewport] of SHAPES) {
  test(`on ${name}, a drawing context that the browser takes away and gives back shows the room again as it was`,
       () => takenAwayAndGivenBack(viewport));
}
