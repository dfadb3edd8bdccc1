// The child's save in the browser: one game writes it at a time, a browser that refuses storage loses nothing kept
// before, and a tab closed in the middle of a write leaves the save whole.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const phone = require('./phone');

const held = phone.forTheseTests();

/** A page of the game in a context, started, with a save stored. */
async function started(context) {
  const page = await phone.phone(context);
  // As a phone does when another app comes up, or the page comes back.
  await page.evaluateOnNewDocument(() => {
    window.setVisibility = (state) => {
      Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
      Object.defineProperty(document, 'hidden', {value: state === 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    };
  });
  await page.goto(held.server.address_);
  await phone.open(page, null);
  return page;
}

/** Shots of what the page shows, on the phone and on a tablet turned to landscape, to look at. */
async function shots(page, name) {
  await phone.shot(page, name);
  const phoneScreen = page.viewport();
  await page.setViewport({width: 1280, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  await phone.sleep(2);
  await phone.shot(page, `${name}_1280x800`);
  await page.setViewport(phoneScreen);
  // Until the page has laid itself out for the phone again, a touch may be taken as the start of a scroll.
  await phone.sleep(2);
}

/** When the game last wrote its save in the page's memory, in the browser's milliseconds. */
function written(page) {
  return page.evaluate((name) => FS.stat('/data/' + name).mtime.getTime(), phone.SAVE_FILE);
}

test('a second tab of the game plays but stores nothing, and says so; once the first closes it goes on with the save',
     async () => {
  const context = await held.browser.createBrowserContext();
  try {
    await context.overridePermissions(held.server.address_.replace(/\/$/, ''), ['notifications']);
    const first = await started(context);
    const save = await phone.eventually(() => phone.storedSave(first), 'the first tab\'s save stored', 120);
    const second = await started(context);
    assert.strictEqual(await second.evaluate(() => Module.isTheOnlyGame()), false);
    assert.strictEqual(await first.evaluate(() => Module.isTheOnlyGame()), true);
    // A reminder tapped now goes to the first: the worker asks each page, and only the first keeps the save.
    const worker = await (await context.waitForTarget((target) => target.type() === 'service_worker')).worker();
    assert.deepStrictEqual(await worker.evaluate(async () => {
      const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
      return (await Promise.all(pages.map(keepsTheSave))).sort();
    }), [false, true]);
    // The tab that a person reads and taps is the one in front: one behind it may draw no frames, and take no tap.
    await second.bringToFront();
    await phone.sleep(3);
    await shots(second, 'second_tab');
    // Read once: its OK takes the message away, and a small sign stays on this tab's screen while it keeps nothing.
    await phone.tap(second, 0.5, 0.36);
    const sign = () => second.evaluate(() => {
      const found = document.getElementById('nothing-kept');
      return found && found.textContent;
    });
    // The tap is taken at the game's next frame, which a busy machine may hold up.
    assert.strictEqual(await phone.eventually(sign, 'the sign that nothing here is kept', 10), 'Nothing here is kept');
    // In the letters that the game draws its own in, which the page has from the game's files: not the browser's.
    const devtools = await second.createCDPSession();
    await devtools.send('DOM.enable');
    await devtools.send('CSS.enable');
    const {root} = await devtools.send('DOM.getDocument');
    const {nodeId} = await devtools.send('DOM.querySelector', {nodeId: root.nodeId, selector: '#nothing-kept'});
    const letters = await phone.eventually(async () => {
      const {fonts} = await devtools.send('CSS.getPlatformFontsForNode', {nodeId});
      return fonts.every((font) => font.isCustomFont) && fonts;
    }, 'the sign in the game\'s letters', 10);
    assert.deepStrictEqual(letters.map((font) => font.familyName), ['Quicksand']);
    await shots(second, 'second_tab_sign');
    // The second game wrote its save in its own memory, and none of it reached the browser.
    const stored = await phone.record(second, phone.SAVE_FILE);
    assert.notStrictEqual(stored.time, await written(second));
    await second.evaluate(() => new Promise((resolve) => Module.storeDataFolder(resolve)));
    assert.deepStrictEqual(await phone.record(second, phone.SAVE_FILE), stored);

    // Both hidden with a reminder due: only the first shows it, so that a tap on it never leads to the game that keeps
    // nothing.
    const reminded = [first, second].map(async (page) => {
      await page.evaluate(() => setVisibility('hidden'));
      await phone.sleep(1);
      await page.evaluate((entry) => {
        const file = '/data/notifications.json';
        let entries = [];
        try {
          entries = JSON.parse(FS.readFile(file, {encoding: 'utf8'}));
        } catch (missing) {}
        FS.writeFile(file, JSON.stringify([...entries, entry]));
        document.dispatchEvent(new Event('visibilitychange'));
      }, {due: Math.floor(Date.now() / 1000) + 1, title: 'Tollimo is hungry', text: 'Come!', data: 'Kitchen||'});
      await phone.sleep(3);
      const shown = await page.evaluate(() => Module.shownReminders.map((reminder) => reminder.title));
      await page.evaluate(() => setVisibility('visible'));
      return shown.includes('Tollimo is hungry');
    });
    assert.deepStrictEqual(await Promise.all(reminded), [true, false]);

    // The first tab goes with the lock, having stored last. The second starts again from that save at once, without
    // storing what it held, and keeps it from then on.
    await first.evaluate(() => {
      FS.writeFile('/data/played_last', 'in the first tab');
      return new Promise((resolve) => Module.storeDataFolder(resolve));
    });
    const last = await phone.record(first, phone.SAVE_FILE);
    const before = await second.evaluate(() => window.tollimoPage.startedAt);
    await first.close();
    // A page started anew, which keeps the save.
    const startedAnew = () => window.tollimoPage && window.tollimoPage.state === 'running' && Module.isTheOnlyGame() &&
                              window.tollimoPage.startedAt;
    await phone.eventually(async () => ![null, false, undefined, before].includes(
                               await second.evaluate(startedAnew).catch(() => null)),
                           'the second tab started again as the only game', 120);
    assert.strictEqual(await second.evaluate(() => FS.readFile('/data/played_last', {encoding: 'utf8'})),
                       'in the first tab');
    assert.ok(second.log.some((line) => /other page of the game has closed/.test(line)), second.log.join('\n'));
    assert.deepStrictEqual(second.errors, []);
    assert.strictEqual(await sign(), null);
    await phone.eventually(async () => (await phone.record(second, phone.SAVE_FILE)).time === await written(second),
                           'the second tab\'s save stored');
    assert.ok((await phone.record(second, phone.SAVE_FILE)).time >= last.time);
    assert.strictEqual((await phone.storedSave(second)).installed_date, save.installed_date);
    await second.close();
  } finally {
    await context.close();
  }
});

test('where the browser refuses storage the game plays and says so, and what was kept before is kept', async () => {
  const context = await held.browser.createBrowserContext();
  try {
    const page = await started(context);
    const save = await phone.eventually(() => phone.storedSave(page), 'a save stored', 120);
    await page.close();

    const refused = await phone.phone(context);
    // As a private window or a broken profile does: every open of the database fails.
    await refused.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    });
    await refused.goto(held.server.address_);
    await phone.open(refused, null);
    await phone.sleep(5);
    await shots(refused, 'storage_refused');
    assert.ok(refused.log.some((line) => /keeps no save/.test(line)), refused.log.join('\n'));
    // News for the grown-up, not a fault of the page.
    assert.deepStrictEqual(refused.errors, []);
    // It plays on, and its store is refused before it reaches the browser.
    await refused.evaluate(() => new Promise((resolve) => Module.storeDataFolder(resolve)));
    assert.strictEqual(await refused.evaluate(() => window.tollimoPage.state), 'running');
    await refused.close();

    const again = await started(context);
    assert.strictEqual((await phone.storedSave(again)).installed_date, save.installed_date);
    await again.close();
  } finally {
    await context.close();
  }
});

test('a browser with no storage at all plays the game, and the parents are told that nothing is kept', async () => {
  const context = await held.browser.createBrowserContext();
  try {
    const page = await phone.phone(context);
    // As some private or embedded views are.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});
    });
    await page.goto(held.server.address_);
    await phone.open(page, null);
    await phone.sleep(6);
    await shots(page, 'no_storage');
    assert.ok(page.log.some((line) => /For parents: This browser keeps nothing for this page/.test(line)),
              page.log.join('\n'));
    // The first run plays on, and writes in memory alone.
    await phone.tap(page, 0.5, 0.5);
    await phone.sleep(4);
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    assert.ok(await page.evaluate((name) => FS.analyzePath('/data/' + name).exists, phone.SAVE_FILE));
    assert.deepStrictEqual(page.log.filter((line) => /error|abort/i.test(line)), []);
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('storage that the browser refuses during play is told to the parents once, and the save kept before is kept',
     async () => {
  const context = await held.browser.createBrowserContext();
  try {
    const page = await started(context);
    await phone.eventually(() => phone.storedSave(page), 'a save stored', 120);
    // As a full disk does: from now on every write to the database fails.
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    // What is kept is read once no write can come: the game stores its save as it plays, and one that it stored
    // before the disk filled is as good as any.
    await phone.sleep(3);
    const kept = await phone.record(page, phone.SAVE_FILE);
    for (let write = 0; write < 2; ++write) {
      await page.evaluate((name) => {
        const path = '/data/' + name;
        FS.writeFile(path, FS.readFile(path));
        return new Promise((resolve) => Module.storeDataFolder(resolve));
      }, phone.SAVE_FILE);
      await phone.sleep(2);
    }
    await shots(page, 'storage_full');
    assert.ok(page.log.some((line) => /could not be stored/.test(line)), page.log.join('\n'));
    assert.strictEqual(page.log.filter((line) => /will not store any more/.test(line)).length, 1, page.log.join('\n'));
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');
    assert.deepStrictEqual(await phone.record(page, phone.SAVE_FILE), kept);
  } finally {
    await context.close();
  }
});

test('a tab closed while the save is written leaves one that opens, sealed, on the next start', async () => {
  const context = await held.browser.createBrowserContext();
  try {
    const first = await started(context);
    const save = await phone.eventually(() => phone.storedSave(first), 'a save stored', 120);
    await first.close();
    for (const delay of [0, 5, 20, 80]) {
      const page = await started(context);
      // The game writes its save again, and the tab goes while the browser stores it.
      await page.evaluate((name, wait) => {
        const path = '/data/' + name;
        FS.writeFile(path, FS.readFile(path));
        Module.storeDataFolder();
        return new Promise((resolve) => setTimeout(resolve, wait));
      }, phone.SAVE_FILE, delay);
      await page.close({runBeforeUnload: false});
      const next = await started(context);
      const kept = await phone.storedSave(next);
      assert.strictEqual(kept.installed_date, save.installed_date, `closed after ${delay} ms`);
      assert.ok(kept.hash_key, `closed after ${delay} ms: no seal`);
      await phone.sleep(2);
      assert.deepStrictEqual(next.log.filter((line) => /Hash Mismatch|cannot be opened/.test(line)), []);
      await next.close();
    }
  } finally {
    await context.close();
  }
});

/**
 * Waits in the page for the game's next write of its save whose bytes differ from `before`, and gives the newest save
 * that the game wrote in that turn. From then on every write of the save fails, so that the one given stays the newest.
 */
function nextSaveWrite(page, before) {
  return page.evaluate((name, stored) => new Promise((resolve, reject) => {
    const path = '/data/' + name, rename = FS.rename;
    let newest = null, held = false;
    setTimeout(() => newest || reject(new Error('the game wrote no new save')), 60000);
    FS.rename = function (from, to) {
      if (to !== path) return rename.apply(this, arguments);
      // EIO, as a failing disk says it.
      if (held) throw new FS.ErrnoError(29);
      const result = rename.apply(this, arguments);
      const bytes = FS.readFile(path);
      if (!newest && String(bytes) === String(stored)) return result;
      // After the rest of this turn, which may write it again.
      if (!newest) {
        queueMicrotask(() => {
          held = true;
          resolve(Array.from(newest));
        });
      }
      newest = bytes;
      return result;
    };
  }), phone.SAVE_FILE, before);
}

test('a tab closed a moment after the game writes its save keeps that write', async () => {
  const kept = [];
  // Each a first start, in which the game writes its save again and again as it sets up the new player.
  for (let round = 0; round < 4; ++round) {
    const context = await held.browser.createBrowserContext();
    try {
      const page = await started(context);
      const before = await phone.eventually(() => phone.record(page, phone.SAVE_FILE), 'a save stored', 120);
      const newest = Buffer.from(await nextSaveWrite(page, before.bytes));
      await page.close({runBeforeUnload: false});

      // Read as the browser kept it, before another start of the game writes it again.
      const blank = await phone.phone(context);
      await blank.goto(held.server.address_ + 'blank.html');
      const save = await phone.stored(blank, phone.SAVE_FILE);
      await blank.close();
      kept.push(save.equals(newest) ? 'the newest' : save.equals(Buffer.from(before.bytes)) ? 'the one before' : 'another');
      assert.ok(JSON.parse(phone.unscramble(save.toString('utf8'))).hash_key, `round ${round}: no seal`);

      const next = await started(context);
      await phone.sleep(2);
      assert.deepStrictEqual(next.log.filter((line) => /Hash Mismatch|cannot be opened/.test(line)), []);
      await next.close();
    } finally {
      await context.close();
    }
  }
  assert.deepStrictEqual(kept, Array(4).fill('the newest'));
});

test('storage that fails during play is told to the parents, and what it missed is stored once it can be', async () => {
  const context = await held.browser.createBrowserContext();
  try {
    const page = await started(context);
    await phone.eventually(() => phone.storedSave(page), 'a save stored', 120);
    // As a full disk does: the browser takes each write and then abandons it.
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      window.refusing = true;
      IDBObjectStore.prototype.put = function () {
        const request = put.apply(this, arguments);
        if (window.refusing) this.transaction.abort();
        return request;
      };
    });
    // What is kept is read once no write can come: the game stores its save as it plays, and one that it stored
    // before the disk filled is as good as any.
    await phone.sleep(3);
    const before = await phone.record(page, phone.SAVE_FILE);
    const rewrite = (name) => page.evaluate((path) => new Promise((resolve) => {
      FS.writeFile(path, FS.readFile(path));
      Module.storeDataFolder(resolve);
    }), '/data/' + name);
    await phone.sleep(0.1);
    await rewrite(phone.SAVE_FILE);
    assert.deepStrictEqual(await phone.record(page, phone.SAVE_FILE), before);
    assert.ok(page.log.some((line) => /could not be stored/.test(line)), page.log.join('\n'));
    await phone.sleep(3);
    await phone.shot(page, 'storage_failed_in_play');
    assert.strictEqual(await page.evaluate(() => window.tollimoPage.state), 'running');

    // Room again: the next write-back, of another file, also stores the save that the failed one missed.
    await page.evaluate(() => { window.refusing = false; });
    await rewrite('device_id');
    assert.strictEqual((await phone.record(page, phone.SAVE_FILE)).time, await written(page));
    await page.close();
  } finally {
    await context.close();
  }
});
