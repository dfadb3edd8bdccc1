// Listen and repeat in the browser: a person who allows the microphone is heard and repeated, and without the
// permission he simply does not listen. The browser's microphone is a file that it plays over and over: a word, then
// a pause in which he can answer.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const phone = require('./phone');

const SAVE = Object.fromEntries([phone.SAVE_FILE, 'permissions', 'device_id'].map(
    (name) => [name, fs.readFileSync(path.join(__dirname, 'fixtures', name))]));
let server, browser, folder;

/** A 16-bit mono WAV file of one of the game's sounds, followed by `pause` seconds of silence. */
function spokenWord(sound, pause) {
  const decoded = path.join(folder, 'word.wav');
  execFileSync('oggdec', ['-Q', '-o', decoded, path.join(phone.ROOT, 'assets', 'sounds', `${sound}.ogg`)]);
  const wav = fs.readFileSync(decoded);
  // oggdec writes the plain 44-byte header of a PCM file.
  const rate = wav.readUInt32LE(24), channels = wav.readUInt16LE(22);
  const samples = Buffer.concat([wav.subarray(44), Buffer.alloc(Math.round(pause * rate) * 2 * channels)]);
  const header = Buffer.from(wav.subarray(0, 44));
  header.writeUInt32LE(36 + samples.length, 4);
  header.writeUInt32LE(samples.length, 40);
  const file = path.join(folder, 'microphone.wav');
  fs.writeFileSync(file, Buffer.concat([header, samples]));
  return file;
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-microphone-'));
  server = await phone.serve();
  browser = await phone.chromium([
    '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${spokenWord('Teeth', 3)}`,
  ]);
});
after(async () => {
  await browser.close();
  server.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

/**
 * Plays the desktop's player in the living room with the microphone allowed or not, for `seconds` after a first touch
 * has started the sound; returns what the page had of the microphone and the loudest sample of each block played.
 */
async function living(allowMicrophone, seconds) {
  const context = await browser.createBrowserContext();
  try {
    await context.overridePermissions(server.address_, allowMicrophone ? ['microphone'] : []);
    const page = await phone.phone(context);
    await page.goto(`${server.address_}blank.html`);
    await phone.placeFiles(page, SAVE);
    await phone.open(page, server.address_);
    await phone.sleep(6);
    // A touch where nothing is, that only lets the sound start.
    await phone.tap(page, 0.22, 0.55);
    await page.evaluate(() => {
      const node = Module.SDL2.audio.scriptProcessorNode, play = node.onaudioprocess;
      window.loudest = [];
      node.onaudioprocess = (event) => {
        play(event);
        const samples = event.outputBuffer.getChannelData(0);
        window.loudest.push(samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0));
      };
    });
    await phone.sleep(seconds);
    await phone.shot(page, `microphone_${allowMicrophone ? 'allowed' : 'refused'}`);
    const result = await page.evaluate(() => ({
      state: window.tollimoPage.state,
      stream: Boolean(Module.SDL2.capture && Module.SDL2.capture.stream && Module.SDL2.capture.stream.active),
      loudest: window.loudest,
    }));
    result.errors = page.log.filter((line) => /error/i.test(line));
    return result;
  } finally {
    await context.close();
  }
}

test('with the microphone allowed he repeats what he hears; refused, he does not listen and plays on', async () => {
  const allowed = await living(true, 12);
  assert.strictEqual(allowed.state, 'running');
  assert.ok(allowed.stream, 'the microphone was opened');
  assert.deepStrictEqual(allowed.errors, []);
  const refused = await living(false, 12);
  assert.strictEqual(refused.state, 'running');
  assert.ok(!refused.stream);
  assert.deepStrictEqual(refused.errors, []);

  // His repeated word, a second of sound or so each time that he hears it, is the loudest thing in a quiet room.
  const loud = (blocks) => blocks.filter((peak) => peak > 0.05).length;
  assert.ok(loud(allowed.loudest) >= loud(refused.loudest) + 40,
            `loud blocks: ${loud(allowed.loudest)} allowed, ${loud(refused.loudest)} refused, of ${allowed.loudest.length}`);
});
