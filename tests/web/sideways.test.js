// A phone turned sideways: Tollimo asks for it upright again, in a picture, and the game waits behind him until it is.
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

/**
 * Waits until the house is up behind the game's splash, with the meters whose values a pause stores (the save then
 * holds their clocks), and a moment more, so that the next pause has a later time to store.
 */
async function inTheHouse(page) {
  await phone.eventually(async () => 'FEED_OVER_TIME' in ((await phone.storedSave(page)) || {}), 'the house', 120);
  await phone.gameSleep(page, 2);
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
       const places = await phone.places(held.browser, held.server);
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
         await page.goto(`${held.server.address_}blank.html`);
         await phone.placeFiles(page, PLAYED);
         await phone.open(page, held.server.address_);
         await inTheHouse(page);
         assert.strictEqual(await look(session, ASKS), false);

         await turn(session, SIDEWAYS);
         await phone.eventually(() => look(session, ASKS), 'the picture that asks for the phone upright');
         await phone.sleep(1);
         await shot(session, 'sideways_phone');
         // The game pauses as when the page is hidden: its clock stands and its sound is quiet.
         await phone.eventually(() => look(session, 'Module.gamePaused'), 'the game paused', 20);
         assert.ok((await look(session, 'window.locks')).includes('portrait'));
         // A child who taps the picture where the kitchen's button lies under it reaches nothing of the game's.
         await phone.tap(page, places.KitchenButton.x, places.KitchenButton.y);
         await phone.sleep(0.5);

         await turn(session, PORTRAIT);
         await phone.eventually(async () => !(await look(session, ASKS)), 'the picture gone once the phone is upright');
         await phone.eventually(() => look(session, 'Module.gamePaused === false'), 'the game going on by itself', 20);
         await phone.eventually(async () => {
           const frame = await screen(session);
           await phone.sleep(0.5);
           return frame !== await screen(session);
         }, 'Tollimo moving again', 20);
         await shot(session, 'upright_again');
         // Turned sideways again, the game pauses in the room that it had, and stores it.
         await turn(session, SIDEWAYS);
         await phone.eventually(() => look(session, 'Module.gamePaused'), 'the game paused again', 20);
         await phone.sleep(2);
         assert.strictEqual((await phone.storedSave(page)).current_room, 'LivingRoom');
         await turn(session, PORTRAIT);
         await phone.eventually(() => look(session, 'Module.gamePaused === false'), 'the game going on again', 20);
         // The same tap upright reaches the kitchen, and the next pause stores it: as the one above would have.
         await phone.tap(page, places.KitchenButton.x, places.KitchenButton.y);
         await phone.sleep(3);
         await turn(session, SIDEWAYS);
         await phone.eventually(async () => (await phone.storedSave(page)).current_room === 'Kitchen',
                                'the kitchen, stored as the phone turned sideways', 20);
         await turn(session, PORTRAIT);
         await phone.eventually(() => look(session, 'Module.gamePaused === false'), 'the game going on again', 20);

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

/** Hides or shows the page as a phone does, without a gesture of the person's. */
function seen(session, state) {
  return look(session, `Object.defineProperty(document, 'visibilityState', {value: '${state}', configurable: true});
                        Object.defineProperty(document, 'hidden', {value: ${state === 'hidden'}, configurable: true});
                        document.dispatchEvent(new Event('visibilitychange'))`);
}

// A page about to be reloaded or closed pauses the game, and so stores the save, as early as every browser keeps it.
// One that stays after all (its leaving cancelled, or the page kept in the browser's history and shown again) plays
// on a moment later, unless it is hidden or sideways by then, whichever came first.
const LEAVINGS = [
  ['leave', 'paused', 'wait', 'plays'],
  ['leave', 'hide', 'wait', 'paused', 'show', 'plays'],
  ['hide', 'leave', 'show', 'paused', 'wait', 'plays'],
  ['leave', 'hide', 'show', 'paused', 'wait', 'plays'],
  ['sideways', 'leave', 'upright', 'paused', 'wait', 'plays'],
  ['sideways', 'leave', 'wait', 'paused', 'upright', 'plays'],
  ['leave', 'sideways', 'wait', 'paused', 'hide', 'upright', 'wait', 'paused', 'show', 'plays'],
  ['leave', 'wait', 'leave', 'paused', 'wait', 'plays'],
];

test('a page about to go pauses and stores the save, and plays on if it stays, but never while hidden or sideways',
     async () => {
       const context = await held.browser.createBrowserContext();
       const page = await phone.phone(context);
       const session = await page.createCDPSession();
       try {
         await turn(session, PORTRAIT);
         await phone.open(page, held.server.address_);
         await inTheHouse(page);
         assert.strictEqual(await look(session, 'Module.gamePaused'), false);
         const actions = {
           leave: () => look(session, "dispatchEvent(new Event('beforeunload'))"),
           hide: () => seen(session, 'hidden'),
           show: () => seen(session, 'visible'),
           sideways: () => turn(session, SIDEWAYS),
           upright: () => turn(session, PORTRAIT),
           // Longer than the page waits to see whether it stays.
           wait: () => phone.sleep(2.5),
           paused: async () => assert.strictEqual(await look(session, 'Module.gamePaused'), true),
           plays: () => phone.eventually(() => look(session, 'Module.gamePaused === false'), 'the game going on', 10),
         };
         for (const steps of LEAVINGS) {
           const before = await phone.record(page, phone.SAVE_FILE);
           for (const [i, step] of steps.entries()) {
             // A turn of the screen reaches the game at its next frames.
             if (step === 'paused' && /sideways|upright/.test(steps[i - 1])) await phone.sleep(0.5);
             await actions[step]().catch((error) => {
               error.message = `${steps.slice(0, i + 1).join(', ')}: ${error.message}`;
               throw error;
             });
           }
           // The leaving stored the save, which the browser had taken before the page could have gone.
           assert.ok((await phone.record(page, phone.SAVE_FILE)).time > before.time, steps.join(', '));
           // Time for the game's clock to move on between the cases, so that the next store is later.
           await phone.gameSleep(page, 1);
         }
         assert.deepStrictEqual(page.log.filter((line) => /error|uncaught/i.test(line)), []);
       } finally {
         await context.close();
       }
     });
