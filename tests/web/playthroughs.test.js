// The desktop's Lua playthroughs of the tutorial, feeding, sleeping, a festival and sharing (the simulated sheet, as a
// browser with no share sheet of its own has it), played by the browser build.
'use strict';
const {test} = require('node:test');
const phone = require('./phone');

const held = phone.forTheseTests();

for (const script of ['first_run.lua', 'feeding.lua', 'sleeping.lua', 'festivals.lua', 'sharing.lua']) {
  test(`the playthrough ${script} passes in the browser`, async () => {
    // Each in a storage of its own, as each desktop playthrough has a data folder of its own.
    const context = await held.browser.createBrowserContext();
    try {
      await phone.playthrough(context, held.server, script);
    } finally {
      await context.close();
    }
  });
}
