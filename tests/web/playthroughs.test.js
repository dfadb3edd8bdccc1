// The desktop's Lua playthroughs of the tutorial, feeding, sleeping and a festival, played by the browser build.
'use strict';
const {test, before, after} = require('node:test');
const phone = require('./phone');

let server, browser;
before(async () => {
  server = await phone.serve();
  browser = await phone.chromium();
});
after(async () => {
  await browser.close();
  server.close();
});

for (const script of ['first_run.lua', 'feeding.lua', 'sleeping.lua', 'festivals.lua']) {
  test(`the playthrough ${script} passes in the browser`, async () => {
    // Each in a storage of its own, as each desktop playthrough has a data folder of its own.
    const context = await browser.createBrowserContext();
    try {
      await phone.playthrough(context, server, script);
    } finally {
      await context.close();
    }
  });
}
