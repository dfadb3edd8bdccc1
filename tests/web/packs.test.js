// The game plays before all of its packs have arrived: a room opened before its pack waits behind Tollimo's loading
// picture and then opens with nothing missing, and so does a living room that wears a theme which has not come; with
// the network cut instead, it says so and the game goes on. What nothing asks for comes in the bottom bar's order.
// (Playthrough.packs.* play every room, scene and sound so on the desktop, as a page is given its files.)
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

const held = phone.forTheseTests();
// The data folder of a player past the tutorial, whose game opens in the living room; and of one whose living room
// wears the royal theme.
const dataFolder = (folder) => Object.fromEntries(['08b0666c-2dd4-4d47-84d6-4d61af34e9e9', 'permissions', 'device_id']
    .map((name) => [name, fs.readFileSync(path.join(folder, name))]));
const PLAYER = dataFolder(path.join(__dirname, 'fixtures'));
const ROYAL_PLAYER = dataFolder(path.join(__dirname, 'fixtures', 'royal'));

/** Where the kitchen's button is, from 0 to 1 from the bottom left, as the same build's playtest finds it. */
async function kitchenButton() {
  const context = await held.browser.createBrowserContext();
  try {
    const log = await phone.playthrough(context, held.server, 'places.lua', 300);
    const [, , x, y] = log.find((line) => line.startsWith('place KitchenButton ')).split(' ');
    return {x: Number(x), y: Number(y)};
  } finally {
    await context.close();
  }
}

// What a captive portal answers for any address until the network is signed in to: a page of its own, with a 200.
const PORTAL = '<!doctype html><title>Sign in to the network</title><form><input name=room></form>';

/**
 * Serves the build, holding back the packs of a group until `release(answer)`: true answers them from then on, false
 * drops them as a network that is gone does, and 'portal' answers them with a captive portal's page, until it is
 * released with true. The page's worker fetches through the same server.
 */
async function withThePacksHeld(group) {
  const waiting = [];
  let answer = null;
  const portal = (response) => response.writeHead(200, {'Content-Type': 'text/html', 'Cache-Control': 'no-store'})
      .end(PORTAL);
  const server = await phone.serve((request, response) => {
    if (answer === true || !request.url.startsWith(`/packs/${group}.`)) return false;
    if (answer === false) response.destroy();
    else if (answer === 'portal') portal(response);
    else waiting.push({request, response});
    return true;
  });
  server.release = (given) => {
    answer = given;
    for (const {request, response} of waiting.splice(0)) {
      if (given === true) server.emit('request', request, response);
      else if (given === 'portal') portal(response);
      else response.destroy();
    }
  };
  return server;
}

/**
 * Starts the game on that player's data folder; resolves once it runs, with the house perhaps not built yet. With
 * `ownFetches`, every fetch is the page's own, as before its worker is in charge.
 */
async function startAsAPlayer(server, player = PLAYER, ownFetches = false) {
  const context = await held.browser.createBrowserContext();
  const page = await phone.phone(context);
  page.context_ = context;
  if (ownFetches) await page.setBypassServiceWorker(true);
  await page.goto(`${server.address_}blank.html`);
  await phone.placeFiles(page, player);
  await page.goto(server.address_);
  await phone.open(page, null);
  return page;
}

async function openAsAPlayer(server, ownFetches = false) {
  const page = await startAsAPlayer(server, PLAYER, ownFetches);
  // The living room, with the loading screen of the start gone.
  await phone.gameSleep(page, 10);
  return page;
}

/** Taps there again and again, as a child does, until `done` says so: a tap may land while a popup covers it. */
async function tapUntil(page, point, done, what) {
  await phone.eventually(async () => {
    if (await done()) return true;
    await phone.tap(page, point.x, point.y);
    await phone.gameSleep(page, 1);
    return done();
  }, what, 60);
}

const packs = (page) => page.evaluate(() => ({waiting: window.tollimoPacks.waitingFor(),
                                              unreachable: window.tollimoPacks.unreachable}));
const unreadable = (page) => page.log.filter((line) => /cannot read|is missing|not an Ogg/.test(line));

test('a room opened before its pack has come waits for it, then opens whole', async () => {
  const kitchen = await kitchenButton();

  // The pack comes late.
  const server = await withThePacksHeld('kitchen');
  const page = await openAsAPlayer(server);
  try {
    await tapUntil(page, kitchen, async () => (await packs(page)).waiting.includes('kitchen'), 'the kitchen waited for');
    await phone.gameSleep(page, 1);
    await phone.shot(page, 'packs_waiting');
    server.release(true);
    await phone.eventually(async () => (await packs(page)).waiting.length === 0, 'the kitchen come', 60);
    await phone.gameSleep(page, 3);
    await phone.shot(page, 'packs_kitchen');
    assert.deepStrictEqual(unreadable(page), []);
  } finally {
    await page.context_.close();
    server.close();
  }
});

// Where the button of the popup that says the network is gone lies, from 0 to 1 from the bottom left: its layout is
// fixed, in the middle of the game, a third of the way up.
const OK = {x: 0.5, y: 0.328};

test('with the network cut, a room whose pack has not come says so, and the game goes on', async () => {
  const kitchen = await kitchenButton();

  const server = await withThePacksHeld('kitchen');
  server.release(false);
  const page = await openAsAPlayer(server);
  try {
    await tapUntil(page, kitchen, async () => (await packs(page)).unreachable > 0, 'the kitchen told unreachable');
    await phone.gameSleep(page, 1);
    await phone.shot(page, 'packs_unreachable');
    // The game has not stopped, and a tap dismisses the popup.
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    await phone.tap(page, OK.x, OK.y);
    await phone.gameSleep(page, 1);

    // The network is back: the same button opens the kitchen, whole.
    server.release(true);
    await tapUntil(page, kitchen, async () => {
      const states = await page.evaluate(() => Object.entries(window.tollimoPacks.states())
          .filter(([file]) => file.includes('/kitchen.')).map(([, state]) => state));
      return states.every((state) => state === 'here') && (await packs(page)).waiting.length === 0;
    }, 'the kitchen come');
    await phone.gameSleep(page, 3);
    await phone.shot(page, 'packs_kitchen_after_cut');
    assert.deepStrictEqual(unreadable(page), []);
  } finally {
    await page.context_.close();
    server.close();
  }
});

test('a captive portal\'s page in the place of a pack is one that failed to come: not kept, asked again', async () => {
  const kitchen = await kitchenButton();

  const server = await withThePacksHeld('kitchen');
  server.release('portal');
  // The page's own fetches: the worker checks what it keeps itself.
  const page = await openAsAPlayer(server, true);
  const keptKitchen = () => page.evaluate(async () => {
    const cache = await caches.open('tollimo-files');
    const keys = await cache.keys();
    const found = [];
    for (const key of keys.filter((request) => request.url.includes('/packs/kitchen.'))) {
      found.push([key.url, new TextDecoder().decode((await (await cache.match(key)).arrayBuffer()).slice(0, 15))]);
    }
    return found;
  });
  try {
    await tapUntil(page, kitchen, async () => (await packs(page)).unreachable > 0, 'the kitchen told unreachable');
    assert.deepStrictEqual(await keptKitchen(), []);
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    await phone.tap(page, OK.x, OK.y);
    await phone.gameSleep(page, 1);

    // Signed in: the same button opens the kitchen, whole, and the pack is kept.
    server.release(true);
    await tapUntil(page, kitchen, async () => (await packs(page)).waiting.length === 0 &&
        Object.entries(await page.evaluate(() => window.tollimoPacks.states()))
            .filter(([file]) => file.includes('/kitchen.')).every(([, state]) => state === 'here'),
    'the kitchen come');
    await phone.eventually(async () => (await keptKitchen()).length > 0, 'the kitchen kept', 30);
    for (const [, start] of await keptKitchen()) assert.doesNotMatch(start, /doctype/);
    assert.deepStrictEqual(unreadable(page), []);
  } finally {
    await page.context_.close();
    server.close();
  }
});

test('a living room that wears a theme whose pack has not come waits for it behind the loading picture', async () => {
  const server = await withThePacksHeld('themes');
  const page = await startAsAPlayer(server, ROYAL_PLAYER);
  try {
    // The house is built, and the start waits for the theme that the save wears, with the loading picture over it:
    // neither the bare room nor the new save's theme is shown in its place.
    await phone.eventually(async () => (await packs(page)).waiting.includes('themes'), 'the theme waited for', 120);
    await phone.gameSleep(page, 3);
    assert.notStrictEqual(await page.evaluate(() => Module.gameInARoom), true);
    assert.ok((await packs(page)).waiting.includes('themes'));
    await phone.shot(page, 'packs_theme_waiting');
    server.release(true);
    await phone.inARoom(page, 60);
    assert.deepStrictEqual((await packs(page)).waiting, []);
    await phone.gameSleep(page, 3);
    await phone.shot(page, 'packs_theme');
    assert.deepStrictEqual(unreadable(page), []);
  } finally {
    await page.context_.close();
    server.close();
  }
});

// The popups whose pictures come in a pack after the house's: the button that opens each, and that pack.
const POPUPS = [
  {button: 'GameRoomButton', group: 'more', name: 'games'},
  {button: 'TravelButton', group: 'travel', name: 'travel'},
];

test('a popup opened before its pack has come waits for it; cut off, it says so; then it opens whole', async () => {
  const places = await phone.places(held.browser, held.server);
  for (const {button, group, name} of POPUPS) {
    const server = await withThePacksHeld(group);
    const page = await openAsAPlayer(server);
    try {
      await phone.inARoom(page);
      // Tollimo's loading picture covers the popup, whose cards would be drawn without their pictures.
      await tapUntil(page, places[button], async () => (await packs(page)).waiting.includes(group), `${name} waited`);
      await phone.gameSleep(page, 1);
      assert.notStrictEqual(await page.evaluate(() => Module.gameInARoom), true, name);
      await phone.shot(page, `packs_${name}_waiting`);

      // The network goes meanwhile: the popup closes and says so, and the game goes on in the living room.
      server.release(false);
      await phone.eventually(async () => (await packs(page)).unreachable > 0, `${name} told unreachable`, 60);
      await phone.gameSleep(page, 1);
      await phone.shot(page, `packs_${name}_unreachable`);
      assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running', name);
      await phone.tap(page, OK.x, OK.y);
      await phone.inARoom(page, 30);

      // Back, the same button opens it, with every picture of it there.
      server.release(true);
      await tapUntil(page, places[button], async () => {
        const states = await page.evaluate((group) => Object.entries(window.tollimoPacks.states())
            .filter(([file]) => file.includes(`/${group}.`)).map(([, state]) => state), group);
        return states.every((state) => state === 'here') && (await packs(page)).waiting.length === 0 &&
            await page.evaluate(() => Module.gameInARoom === true);
      }, `${name} whole`);
      await phone.gameSleep(page, 2);
      await phone.shot(page, `packs_${name}`);
      assert.deepStrictEqual(unreadable(page), [], name);
    } finally {
      await page.context_.close();
      server.close();
    }
  }
});

/** The colour that the screen shows at a point of the game, from 0 to 1 from its bottom left: [red, green, blue]. */
async function colourAt(page, x, y) {
  const at = await phone.onCanvas(page, x, y);
  const shot = await page.screenshot({clip: {x: at.x, y: at.y, width: 1, height: 1}, encoding: 'base64'});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const context = new OffscreenCanvas(1, 1).getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, shot);
}

test('with the network cut before the house has come, the splash says so, and goes on by itself once it can', async () => {
  const server = await withThePacksHeld('home');
  server.release(false);
  const page = await startAsAPlayer(server);
  try {
    await phone.eventually(async () => (await packs(page)).unreachable > 0, 'the house told unreachable', 120);
    await phone.gameSleep(page, 2);
    await phone.shot(page, 'packs_house_unreachable');
    // Beside the sign of no network, in the well of the notice: its pale sand, where the splash alone shows Tollimo's
    // hair, the sky or the rainbow.
    const [red, green, blue] = await colourAt(page, 0.32, 0.54);
    assert.ok(red > 220 && green > 195 && blue > 140 && blue < 215, `the notice is not shown: ${[red, green, blue]}`);
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    assert.notStrictEqual(await page.evaluate(() => Module.gameInARoom), true);

    // Nothing is tapped: the splash asks again by itself.
    server.release(true);
    await phone.inARoom(page, 120);
    await phone.gameSleep(page, 2);
    await phone.shot(page, 'packs_house_after_cut');
    assert.deepStrictEqual(unreadable(page), []);
  } finally {
    await page.context_.close();
    server.close();
  }
});

// The rooms of the bottom bar, in the order that their packs are fetched in while nothing asks for one.
const BOTTOM_BAR = ['kitchen', 'washroom', 'bedroom', 'nursery', 'music', 'wardrobe'];

test('the bottom bar\'s rooms come in their order, and one that is opened comes before those after it', async () => {
  const places = await phone.places(held.browser, held.server);
  // A first visit that nothing is tapped in; and a player who opens the travel popup, whose pack comes after the bottom
  // bar's, while the page's first fetches of the bottom bar are held: it comes right after those.
  const CASES = [
    {name: 'untouched', player: null},
    {name: 'travel opened', player: PLAYER, tap: 'TravelButton', asks: 'travel'},
  ];
  for (const {name, player, tap, asks} of CASES) {
    // Held until the house is up, and the game has had the time to read what it expects ahead.
    let holding = true;
    const waiting = [];
    const server = await phone.serve((request, response) => {
      const group = /^\/packs\/([a-z_]+)\./.exec(request.url);
      if (!holding || !group || !BOTTOM_BAR.includes(group[1])) return false;
      waiting.push({request, response});
      return true;
    });
    const context = await held.browser.createBrowserContext();
    const page = await phone.phone(context);
    try {
      // In the order that the page asks for them, which its queue decides.
      await page.evaluateOnNewDocument(() => {
        const fetchOnce = window.fetch;
        window.packsFetched = [];
        window.fetch = function (address, ...rest) {
          const group = /(?:^|\/)packs\/([a-z_]+)\./.exec(String((address && address.url) || address));
          if (group && !window.packsFetched.includes(group[1])) window.packsFetched.push(group[1]);
          return fetchOnce.call(this, address, ...rest);
        };
      });
      if (player) {
        await page.goto(`${server.address_}blank.html`);
        await phone.placeFiles(page, player);
      }
      await page.goto(server.address_);
      await phone.open(page, null);
      await phone.inARoom(page);
      await phone.gameSleep(page, 3);
      const fetched = async (groups) => (await page.evaluate(() => window.packsFetched))
          .filter((group) => groups.includes(group));
      let expected = BOTTOM_BAR;
      if (tap) {
        await tapUntil(page, places[tap], async () => (await packs(page)).waiting.includes(asks), tap);
        const onTheirWay = await fetched(BOTTOM_BAR);
        expected = [...onTheirWay, asks, ...BOTTOM_BAR.filter((group) => !onTheirWay.includes(group))];
      }
      holding = false;
      for (const {request, response} of waiting.splice(0)) server.emit('request', request, response);
      await phone.eventually(async () => (await fetched(expected)).length === expected.length, name, 120);
      assert.deepStrictEqual(await fetched(expected), expected, name);
    } finally {
      await context.close();
      server.close();
    }
  }
});
