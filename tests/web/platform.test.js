// The browser as the game's platform, on a phone: its storage, its address, its back, its visibility, its fetch.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

// The data folder of the desktop build for a player past the tutorial, called "Desk" (see fixtures/README.md).
const DESKTOP_SAVE = fs.readFileSync(path.join(__dirname, 'fixtures', phone.SAVE_FILE));
const DESKTOP_FOLDER = Object.fromEntries(
    [phone.SAVE_FILE, 'permissions', 'device_id'].map((name) => [name, fs.readFileSync(path.join(__dirname, 'fixtures', name))]));
const backendRequests = [];
let server, backendServer, browser;

// A backend on another origin of loopback, which allows the game's: what the game's client sends it is kept. Under
// /stranger/ it is the host of someone who sent a link.
function backend(request, response) {
  if (!/^\/(backend|stranger)\//.test(request.url)) return false;
  const headers = {
    'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': '*', 'Access-Control-Allow-Methods': 'GET, POST',
  };
  if (request.method === 'OPTIONS') {
    response.writeHead(204, headers).end();
    return true;
  }
  let body = '';
  request.on('data', (part) => (body += part));
  request.on('end', () => {
    backendRequests.push({method: request.method, url: request.url, body});
    response.writeHead(404, headers).end('{}');
  });
  return true;
}

// A playthrough that names the backend in the settings, as a file of one's own does on the desktop.
function reachBackend() {
  const settings = JSON.stringify({backend_url: `${backendServer.address_}backend`, online: true});
  return {'reach_backend.lua': `settings('${settings}')\nskip_first_run()\nlaunch()\nwait(8)\nquit()\n`};
}

before(async () => {
  server = await phone.serve(undefined, undefined, reachBackend);
  // Another port is another origin.
  backendServer = await phone.serve(backend);
  browser = await phone.chromium();
});
after(async () => {
  await browser.close();
  server.close();
  backendServer.close();
});

/** Hides the page, as a phone does when another app comes up: the game pauses, and stores the room that it is in. */
async function hide(page) {
  const before = await phone.record(page, phone.SAVE_FILE);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    Object.defineProperty(document, 'hidden', {value: true, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await phone.eventually(async () => (await phone.record(page, phone.SAVE_FILE)).time > before.time,
                         'the save stored when the page was hidden', 20);
  return phone.storedSave(page);
}

/** A new phone, with nothing stored, whose storage may be given files before the game's first start. */
async function freshPhone(files = {}) {
  const context = await browser.createBrowserContext();
  const page = await phone.phone(context);
  await page.goto(`${server.address_}blank.html`);
  await phone.placeFiles(page, files);
  page.context_ = context;
  return page;
}

test('a save from the desktop plays on in the browser, and is kept as it is', async () => {
  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    await phone.open(page, server.address_);
    await phone.sleep(6);
    await phone.shot(page, 'desktop_save');
    const desktop = JSON.parse(phone.unscramble(DESKTOP_SAVE.toString('utf8')));
    const save = await phone.storedSave(page);
    assert.strictEqual(save.installed_date, desktop.installed_date);
    assert.strictEqual(save.full_name, 'Desk');
    assert.strictEqual(await phone.stored(page, `${phone.SAVE_FILE}.unread`), null);
    assert.deepStrictEqual(page.log.filter((line) => /error|mismatch/i.test(line)), []);
  } finally {
    await page.context_.close();
  }
});

test('the back gesture is the back key and never leaves the page; a hidden page pauses and stores', async () => {
  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    await phone.open(page, server.address_);
    await phone.sleep(6);
    await page.evaluate(() => (window.stillHere = true));
    // The browser's back skips what a page added to the history before it was touched.
    await phone.tap(page, 0.5, 0.55);
    await phone.sleep(1);
    for (let press = 0; press < 3; ++press) {
      await page.goBack({timeout: 3000}).catch(() => {});
      await phone.sleep(1);
    }
    await phone.shot(page, 'back_gesture');
    assert.strictEqual(await page.evaluate(() => window.stillHere && window.tollimoPage.state), 'running');
    assert.strictEqual((await hide(page)).current_room, 'LivingRoom');
  } finally {
    await page.context_.close();
  }
});

/** Touches the page, asks to leave by the browser's back, and answers yes. */
async function quitByBack(page) {
  await phone.tap(page, 0.5, 0.55);
  await phone.sleep(1);
  await page.goBack({timeout: 3000}).catch(() => {});
  await phone.sleep(1.5);
  await phone.tap(page, 0.71, 0.39);
}

test('yes to leaving goes back to the page that the person came from, and never to a blank one', async () => {
  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    // Followed a link from a page of this site.
    const from = page.url();
    await Promise.all([page.waitForNavigation(), page.evaluate((game) => (location.href = game), server.address_)]);
    await phone.open(page, null);
    await phone.sleep(6);
    await quitByBack(page);
    await phone.eventually(async () => page.url() === from, 'back on the page before the game', 20);

    // Opened by itself, as from the home screen: there is nowhere to go back to, and he waves goodbye.
    const alone = await phone.phone(page.context_);
    await phone.open(alone, server.address_);
    await phone.sleep(6);
    await quitByBack(alone);
    await phone.sleep(2);
    await phone.shot(alone, 'goodbye');
    await phone.eventually(() => alone.evaluate(() => Boolean(document.getElementById('goodbye'))), 'his goodbye', 20);
    assert.strictEqual(alone.url(), server.address_);
    const shown = await alone.evaluate(() => {
      const face = document.querySelector('#goodbye img'), button = document.getElementById('play-again');
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      return {face: Boolean(face), moves: face && getComputedStyle(face).animationName,
              button: button.getBoundingClientRect().width / Math.min(canvas.width, (canvas.height * 9) / 16)};
    });
    assert.deepStrictEqual([shown.face, shown.moves], [true, 'none']);
    // Still and quiet: his sound has ended with the game, and a touch on his face does not bring it back.
    await alone.touchscreen.tap(20, 40);
    assert.strictEqual(await alone.evaluate(() => Module.SDL2.audioContext.state), 'closed');
    assert.ok(shown.button >= 1 / 8, `the way back in is ${shown.button} of the game's width`);
    // The way back in starts him again, with his save.
    const button = await alone.$('#play-again');
    const box = await button.boundingBox();
    await Promise.all([alone.waitForNavigation(), alone.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2)]);
    await phone.open(alone, null);
    assert.strictEqual((await phone.storedSave(alone)).full_name, 'Desk');
  } finally {
    await page.context_.close();
  }
});

test('a second finger taps while the first holds, as on the desktop', async () => {
  const places = await phone.places(browser, server);

  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    await phone.open(page, server.address_);
    await phone.sleep(6);
    const touch = await page.createCDPSession();
    const held = {...(await phone.onCanvas(page, 0.5, 0.5)), id: 1};
    const kitchen = {...(await phone.onCanvas(page, places.KitchenButton.x, places.KitchenButton.y)), id: 2};
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [held]});
    await phone.sleep(0.4);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [held, kitchen]});
    await phone.sleep(0.15);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [held]});
    await phone.sleep(0.6);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await phone.sleep(2);
    await phone.shot(page, 'second_finger');
    assert.strictEqual((await hide(page)).current_room, 'Kitchen');
  } finally {
    await page.context_.close();
  }
});

test('the address chooses the reminder, and no setting that names a host, a key or a salt', async () => {
  const stranger = `${backendServer.address_}stranger`;
  const settings = {backend_url: stranger, asset_server_url: stranger, hash_salt: 'x', online: true};
  // And many that are no settings, each of which would otherwise take a line of the console.
  for (let n = 0; n < 500; ++n) settings[`k${n}`] = n;
  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    await phone.open(page, `${server.address_}?notification=Kitchen||&settings=${
      encodeURIComponent(JSON.stringify(settings))}`);
    await phone.sleep(8);
    await phone.shot(page, 'address_options');
    const save = await hide(page);
    assert.strictEqual(save.current_room, 'Kitchen');
    // The child keeps the name and the progress, which the salt would have set aside, and the stranger hears nothing.
    assert.strictEqual(save.full_name, 'Desk');
    assert.strictEqual(await phone.stored(page, `${phone.SAVE_FILE}.replaced`), null);
    assert.deepStrictEqual(backendRequests.filter((r) => r.url.startsWith('/stranger/')), []);
    for (const key of ['backend_url', 'asset_server_url', 'hash_salt']) {
      assert.ok(page.log.some((line) => line.includes(`The address may not set "${key}"`)), page.log.join('\n'));
    }
    const told = page.log.filter((line) => line.includes('The address may not set'));
    assert.strictEqual(told.length, 11, told.join('\n'));
    assert.match(told[10], /may not set 493 more settings/);

  } finally {
    await page.context_.close();
  }
});

test('settings in the address that cannot be read are refused whole, and the game plays on with its own', async () => {
  // Not JSON, and a setting of the wrong kind beside one of the right kind.
  for (const [unread, shot] of [['{"online": tru', 'unread_settings'], ['{"online": "x", "k": 1}', 'mistyped_settings']]) {
    const page = await freshPhone(DESKTOP_FOLDER);
    try {
      await phone.open(page, `${server.address_}?notification=Kitchen||&settings=${encodeURIComponent(unread)}`);
      await phone.sleep(8);
      await phone.shot(page, shot);
      const told = page.log.filter((line) => line.includes('The address may not set'));
      assert.strictEqual(told.length, 1, page.log.join('\n'));
      assert.match(told[0], /may not set settings that cannot be read/);
      const save = await hide(page);
      assert.strictEqual(save.current_room, 'Kitchen');
      assert.strictEqual(save.full_name, 'Desk');
      assert.strictEqual(await phone.stored(page, `${phone.SAVE_FILE}.replaced`), null);
    } finally {
      await page.context_.close();
    }
  }
});

test('settings in the address longer than a parent could choose are refused whole, and its reminder still opens',
     async () => {
  // 80,000 keys, 1.8 MB of address, with a stranger's host and salt among them.
  const stranger = `${backendServer.address_}stranger`;
  const settings = {backend_url: stranger, hash_salt: 'x', online: true};
  for (let n = 0; n < 80000; ++n) settings[`k${n}`] = n;
  const page = await freshPhone(DESKTOP_FOLDER);
  try {
    await phone.open(page, `${server.address_}?notification=Kitchen||&settings=${
      encodeURIComponent(JSON.stringify(settings))}`);
    await phone.sleep(8);
    await phone.shot(page, 'long_address');
    const save = await hide(page);
    assert.strictEqual(save.current_room, 'Kitchen');
    assert.strictEqual(save.full_name, 'Desk');
    assert.strictEqual(await phone.stored(page, `${phone.SAVE_FILE}.replaced`), null);
    assert.deepStrictEqual(backendRequests.filter((r) => r.url.startsWith('/stranger/')), []);
    // One line for them all, none for each key: they were never read.
    const told = page.log.filter((line) => line.includes('The address may not set'));
    assert.strictEqual(told.length, 1, told.join('\n'));
    assert.match(told[0], /may not set \d+ characters of settings/);
  } finally {
    await page.context_.close();
  }
});

test('the backend that the settings name is reached through the browser', async () => {
  const context = await browser.createBrowserContext();
  try {
    await phone.playthrough(context, server, 'reach_backend.lua');
  } finally {
    await context.close();
  }
  assert.ok(backendRequests.some((r) => /^\/backend\/\w+\/\w+/.test(r.url)), JSON.stringify(backendRequests));
});

test('a reminder that falls due while the page is hidden is the browser\'s notification, and its tap opens its room',
     async () => {
  const page = await freshPhone({[phone.SAVE_FILE]: DESKTOP_SAVE});
  try {
    await page.context_.overridePermissions(server.address_.replace(/\/$/, ''), ['notifications']);
    await phone.open(page, server.address_);
    await phone.sleep(6);
    assert.strictEqual((await hide(page)).current_room, 'LivingRoom');
    // Beside those that the game set as it paused, one of the kitchen's, due in three seconds.
    const due = Math.floor(Date.now() / 1000) + 3;
    await page.evaluate((entry) => {
      const file = '/data/notifications.json';
      const entries = JSON.parse(FS.readFile(file, {encoding: 'utf8'}));
      FS.writeFile(file, JSON.stringify([...entries, entry]));
      document.dispatchEvent(new Event('visibilitychange'));
    }, {due, title: 'Tollimo is hungry', text: 'Come and feed him!', data: 'Kitchen||'});
    await phone.eventually(() => page.evaluate(() => Module.shownReminders.some(
        (reminder) => reminder.title === 'Tollimo is hungry' && reminder.body === 'Come and feed him!')),
                           'the reminder shown', 30);
    assert.ok(Date.now() / 1000 >= due);
    // A tap on it brings the page to the front.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'visible', configurable: true});
      Object.defineProperty(document, 'hidden', {value: false, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
      Module.shownReminders.find((reminder) => reminder.title === 'Tollimo is hungry').onclick();
    });
    await phone.sleep(5);
    await phone.shot(page, 'reminder_tapped');
    assert.strictEqual((await hide(page)).current_room, 'Kitchen');
  } finally {
    await page.context_.close();
  }
});

test('the browser is asked to allow notifications when the parent says yes to the game\'s question, and not before',
     async () => {
  const context = await browser.createBrowserContext();
  try {
    // The page's console in order: the script's points and the page's questions to the browser.
    const log = [];
    await phone.playthrough(context, server, 'first_run_aims.lua', 600, async (page) => {
      page.on('console', (message) => log.push(message.text()));
      // Chromium without a screen answers for the person; what is recorded is that the page asked.
      await page.evaluateOnNewDocument(() => {
        const ask = Notification.requestPermission.bind(Notification);
        Notification.requestPermission = (...given) => {
          console.log('asked to allow notifications');
          return ask(...given);
        };
      });
    });
    const asked = log.filter((line) => line === 'asked to allow notifications').length;
    assert.strictEqual(asked, 1, log.join('\n'));
    const question = log.findIndex((line) => line.startsWith('point permissions'));
    assert.ok(question >= 0 && log.indexOf('asked to allow notifications') > question, log.join('\n'));
  } finally {
    await context.close();
  }
});

test('where the page may not make a notification itself, as on a phone, the worker shows the reminder', async () => {
  const page = await freshPhone({[phone.SAVE_FILE]: DESKTOP_SAVE});
  try {
    await page.context_.overridePermissions(server.address_.replace(/\/$/, ''), ['notifications']);
    // As a phone's browser does.
    await page.evaluateOnNewDocument(() => {
      window.Notification = new Proxy(window.Notification, {
        construct() {
          throw new TypeError('Illegal constructor. Use ServiceWorkerRegistration.showNotification() instead.');
        },
      });
    });
    await phone.open(page, server.address_);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Hidden on the splash, the game would have nothing new to store.
    await phone.inARoom(page);
    await hide(page);
    const due = Math.floor(Date.now() / 1000) + 2;
    await page.evaluate((entry) => {
      const file = '/data/notifications.json';
      FS.writeFile(file, JSON.stringify([...JSON.parse(FS.readFile(file, {encoding: 'utf8'})), entry]));
      document.dispatchEvent(new Event('visibilitychange'));
    }, {due, title: 'Tollimo is sleepy', text: 'Come and put him to bed!', data: 'Bedroom||'});
    const shown = await phone.eventually(() => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      return (await registration.getNotifications()).find((n) => n.title === 'Tollimo is sleepy');
    }).then((found) => found), 'the reminder shown by the worker', 30);
    assert.ok(Date.now() / 1000 >= due);
    const kept = await page.evaluate(async () => {
      const found = (await (await navigator.serviceWorker.ready).getNotifications())
          .find((n) => n.title === 'Tollimo is sleepy');
      return {body: found.body, data: found.data, tag: found.tag};
    });
    assert.ok(shown);
    assert.deepStrictEqual(kept, {body: 'Come and put him to bed!', data: 'Bedroom||', tag: 'Bedroom||'});

    // Its tap, which a test cannot make on the system's own, is handed to the worker as the browser hands it: the
    // worker passes it to the page, which opens its room.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'visible', configurable: true});
      Object.defineProperty(document, 'hidden', {value: false, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const worker = await (await page.context_.waitForTarget((target) => target.type() === 'service_worker')).worker();
    await worker.evaluate(async () => {
      const [notification] = (await self.registration.getNotifications()).filter((n) => n.title === 'Tollimo is sleepy');
      // A tap made here is not the person's, so the worker may not bring the page forward: the page gets the tap all
      // the same.
      self.dispatchEvent(new NotificationEvent('notificationclick', {notification}));
    }).catch(() => {});
    await phone.sleep(5);
    await phone.shot(page, 'reminder_tapped_through_the_worker');
    assert.strictEqual((await hide(page)).current_room, 'Bedroom');
  } finally {
    await page.context_.close();
  }
});
