// Once a first visit has kept everything, the whole game plays with no network: every room, festival and song, by the
// desktop's playthroughs, played by the browser build from the files that the visit kept. The host then answers no
// pack: it serves only the playthroughs' program and scripts, which no player fetches.
'use strict';
const {test} = require('node:test');
const phone = require('./phone');

const held = phone.forTheseTests();

/** Serves the build, with every pack refused as a network that is gone refuses it, once `cut` is set. */
async function hostThatCuts() {
  const server = await phone.serve((request, response) => {
    if (!server.cut || !/^\/packs\//.test(request.url)) return false;
    response.destroy();
    return true;
  });
  return server;
}

test('after a first visit has kept everything, every room, festival and song plays with the packs cut off', async () => {
  const server = await hostThatCuts();
  const context = await held.browser.createBrowserContext();
  try {
    const page = await phone.phone(context);
    await page.goto(server.address_);
    await phone.eventually(() => page.evaluate(() => Boolean(window.tollimoPage && window.tollimoPage.kept &&
                                                             navigator.serviceWorker.controller)).catch(() => false),
                           'everything kept', 300);
    await page.close();
    server.cut = true;
    for (const script of ['around_the_house.lua', 'festivals.lua', 'christmas_tree.lua', 'birthday_party.lua',
                          'travelling.lua', 'playlists.lua']) {
      await phone.playthrough(context, server, script);
    }
  } finally {
    await context.close();
    server.close();
  }
});
