// The page runs only its own code: its policy, in the page itself, lets it run scripts of its own address and no
// other, none written into the page, and no code made from text. The first run plays under it with nothing refused
// (first_run.test.js); here, what a host or a proxy writes into the page is refused, and the game starts all the same.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const phone = require('./phone');

const held = phone.forTheseTests();

test('the program and the page script make no code from text, which the policy would refuse', () => {
  const scripts = fs.readdirSync(phone.BUILD).filter(
      (name) => /^(tollimo|tollimo-playtest|page)\.([0-9a-f]{16}\.)?js$/.test(name));
  assert.ok(scripts.length >= 3, scripts.join(' '));
  for (const name of scripts) {
    const text = fs.readFileSync(path.join(phone.BUILD, name), 'utf8');
    for (const made of [/\beval\s*\(/, /\bnew\s+Function\s*\(/, /\bFunction\s*\(\s*['"]/]) {
      assert.doesNotMatch(text, made, `${name} makes code from text`);
    }
  }
  const page = fs.readFileSync(path.join(phone.BUILD, 'index.html'), 'utf8');
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page);
  assert.ok(policy, 'the page has no policy');
  assert.match(policy[1], /script-src 'self' 'wasm-unsafe-eval';/);
  // Every script element of the page is either a file of its own or data, which no browser runs.
  for (const [element] of page.matchAll(/<script[^>]*>/g)) {
    assert.match(element, /^<script (src="page\.[0-9a-f]{16}\.js"|type="application\/json" id="build")>$/, element);
  }
});

test('a script that the host writes into the page does not run, and the game starts all the same', async () => {
  const index = fs.readFileSync(path.join(phone.BUILD, 'index.html'), 'utf8');
  const written = index.replace('</body>', '<script>window.written = true;</script>' +
                                '<img src="data:," onerror="window.handler = true"></body>');
  assert.notStrictEqual(written, index);
  const server = await phone.serve((request, response) => {
    if (new URL(request.url, 'http://x').pathname !== '/') return false;
    response.writeHead(200, {'Content-Type': 'text/html', 'Cache-Control': 'no-store'}).end(written);
    return true;
  });
  const context = await held.browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    await page.evaluateOnNewDocument(() => {
      window.refused = [];
      document.addEventListener('securitypolicyviolation', (event) => {
        window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
      });
    });
    await page.goto(server.address_);
    await phone.open(page, null);
    assert.deepStrictEqual(await page.evaluate(() => [typeof window.written, typeof window.handler]),
                           ['undefined', 'undefined']);
    // Those two and nothing else.
    assert.deepStrictEqual((await page.evaluate(() => window.refused)).sort(),
                           ['script-src-attr inline', 'script-src-elem inline']);
  } finally {
    await context.close();
    server.close();
  }
});
