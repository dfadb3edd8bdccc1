// The sound on a phone: the browser holds it until a person touches the page, and a touch alone must start it, under
// the browser's own rules for that (no flag that lets a page play by itself). The test looks into the page only as no
// gesture, so that nothing but its touches can count as the person's.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

const held = phone.forTheseTests();
const DESKTOP_FOLDER = Object.fromEntries(
    [phone.SAVE_FILE, 'permissions', 'device_id'].map((name) => [name, fs.readFileSync(path.join(__dirname, 'fixtures', name))]));

/** Counts, from now on, the blocks that SDL hands the browser to play, and those of them that are loud. */
function listen() {
  const node = Module.SDL2.audio.scriptProcessorNode, play = node.onaudioprocess;
  window.heard = {blocks: 0, loud: 0};
  node.onaudioprocess = (event) => {
    play(event);
    const samples = event.outputBuffer.getChannelData(0);
    ++window.heard.blocks;
    if (samples.some((sample) => Math.abs(sample) > 0.05)) ++window.heard.loud;
  };
}

const soundState = () => Module.SDL2.audioContext.state;

test('a touch alone starts the sound, the music player is heard, and a touch resumes it after the browser stops it',
     async (t) => {
  const ipod = (await phone.places(held.browser, held.server)).Ipod;
  const context = await held.browser.createBrowserContext();
  try {
    // The save goes in from another tab, whose gestures are not the game's.
    const setUp = await phone.phone(context);
    await setUp.goto(`${held.server.address_}blank.html`);
    await phone.placeFiles(setUp, DESKTOP_FOLDER);
    await setUp.close();

    const page = await phone.withoutGestures(await phone.phone(context));
    await phone.open(page, held.server.address_);
    // A tap on the splash, or on a loading screen, would start the sound but no song.
    await phone.inARoom(page);
    await page.look(listen);
    assert.strictEqual(await page.look(soundState), 'suspended');
    // Events that the page makes itself carry no activation: the browser refuses them, and they are not the last try.
    await page.look(() => ['touchend', 'pointerup', 'click', 'keydown'].forEach((t) => dispatchEvent(new Event(t))));
    await phone.sleep(1);
    assert.strictEqual(await page.look(soundState), 'suspended');
    assert.deepStrictEqual(await page.look(() => window.heard), {blocks: 0, loud: 0});

    await phone.tap(page, ipod.x, ipod.y);
    await phone.eventually(async () => (await page.look(soundState)) === 'running', 'the sound running', 10);
    await phone.sleep(6);
    await phone.shot(page, 'sound_music_player');
    const heard = await page.look(() => window.heard);
    t.diagnostic(`blocks played in six seconds of the song: ${JSON.stringify(heard)}`);
    // Six seconds of a song, in blocks of SDL's, most of them loud.
    assert.ok(heard.blocks >= 100 && heard.loud >= heard.blocks / 2, JSON.stringify(heard));

    // As a phone does when a call comes: the next touch starts it again.
    await page.look(() => Module.SDL2.audioContext.suspend());
    assert.strictEqual(await page.look(soundState), 'suspended');
    await phone.tap(page, 0.22, 0.55);
    await phone.eventually(async () => (await page.look(soundState)) === 'running', 'the sound running again', 10);
    assert.deepStrictEqual(page.log.filter((line) => /error/i.test(line)), []);
  } finally {
    await context.close();
  }
});
