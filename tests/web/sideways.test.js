// A phone turned sideways: Tollimo asks for it upright again, in a picture, and the game waits behind him until it is.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

const held = phone.forTheseTests();
const PORTRAIT = {width: 412, height: 915, screenOrientation: {type: 'portraitPrimary', angle: 0}};
const SIDEWAYS = {width: 915, height: 412, screenOrientation: {type: 'landscapePrimary', angle: 90}};
const TABLET = {width: 1280, height: 800, screenOrientation: {type: 'landscapePrimary', angle: 90}};

/** Turns the emulated screen, as the phone's own sensor would. */
async function turn(session, shape, deviceScaleFactor = 2.6) {
  await session.send('Emulation.setDeviceMetricsOverride', {...shape, deviceScaleFactor, mobile: true});
}

/** Reads the page without a gesture of the person's, as the game's own code would run. */
async function look(session, expression) {
  const {result, exceptionDetails} =
      await session.send('Runtime.evaluate', {expression, returnByValue: true, userGesture: false, awaitPromise: true});
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
  return result.value;
}

const ASKS = "getComputedStyle(document.getElementById('upright')).display === 'flex'";

/** What the page shows, as the screen would. Puppeteer's own screenshot would put back the viewport that it set. */
async function screen(session) {
  return (await session.send('Page.captureScreenshot', {format: 'png'})).data;
}

async function shot(session, name) {
  fs.mkdirSync(phone.SHOTS, {recursive: true});
  fs.writeFileSync(path.join(phone.SHOTS, `${name}.png`), Buffer.from(await screen(session), 'base64'));
}

test('a phone turned sideways shows Tollimo asking for it upright and pauses the game behind him, until it is upright',
     async () => {
       const context = await held.browser.createBrowserContext();
       const page = await phone.phone(context);
       // What the page asks of the screen's orientation is kept, and refused, as a browser does outside full screen.
       await page.evaluateOnNewDocument(() => {
         window.locks = [];
         screen.orientation.lock = (orientation) => {
           window.locks.push(orientation);
           return Promise.reject(new DOMException('not in full screen', 'NotSupportedError'));
         };
       });
       const session = await page.createCDPSession();
       try {
         await phone.open(page, held.server.address_);
         await phone.gameSleep(page, 5);
         assert.strictEqual(await look(session, ASKS), false);
         // Turned on the splash, the game would have nothing of the house's to store as it paused.
         await phone.inARoom(page);
         const before = await phone.record(page, phone.SAVE_FILE);

         await turn(session, SIDEWAYS);
         await phone.eventually(() => look(session, ASKS), 'the picture that asks for the phone upright');
         await phone.sleep(1);
         await shot(session, 'sideways_phone');
         // The game pauses as when the page is hidden: its clock stands and its sound is quiet, and it stores the
         // save.
         await phone.eventually(async () => (await phone.record(page, phone.SAVE_FILE)).time > before.time,
                                'the save stored as the game paused', 20);
         assert.strictEqual(await look(session, 'Module.gamePaused'), true);
         assert.ok((await look(session, 'window.locks')).includes('portrait'));

         await turn(session, PORTRAIT);
         await phone.eventually(async () => !(await look(session, ASKS)), 'the picture gone once the phone is upright');
         await phone.eventually(() => look(session, 'Module.gamePaused === false'), 'the game going on by itself', 20);
         await phone.eventually(async () => {
           const frame = await screen(session);
           await phone.sleep(0.5);
           return frame !== await screen(session);
         }, 'Tollimo moving again', 20);
         await shot(session, 'upright_again');

         // A tablet on its stand is no phone held sideways: it plays, with the room beside the game.
         await turn(session, TABLET, 2);
         await phone.sleep(1);
         assert.strictEqual(await look(session, ASKS), false);
         assert.strictEqual(await look(session, 'Module.gamePaused'), false);
         await shot(session, 'tablet_on_its_stand');
         // Nor is a short window on a screen without touch.
         await session.send('Emulation.setTouchEmulationEnabled', {enabled: false});
         await turn(session, SIDEWAYS, 1);
         await phone.sleep(1);
         assert.strictEqual(await look(session, ASKS), false);
         // A refusal to hold the screen upright is no fault of the page's.
         assert.deepStrictEqual(page.log.filter((line) => /error|uncaught/i.test(line)), []);
       } finally {
         await context.close();
       }
     });
