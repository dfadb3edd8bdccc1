// The page runs only its own code: its policy, in the page itself, lets it run scripts of its own address and no
// other, none written into the page, and no code made from text. The first run plays under it with nothing refused
// (first_run.test.js); here, what a host or a proxy writes into the page is refused, and the game starts all the same,
// and the page connects to the servers that its settings name and to no other, whatever its address says.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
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

/** The build's server, which answers its address with the page that `page` gives in place of its own. */
function servingPage(page) {
  return phone.serve((request, response) => {
    if (new URL(request.url, 'http://x').pathname !== '/') return false;
    response.writeHead(200, {'Content-Type': 'text/html', 'Cache-Control': 'no-store'}).end(page());
    return true;
  });
}

/** Keeps in the page, as window.refused, each thing that its policy refuses. */
function keepRefusals(page) {
  return page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
}

test('a script that the host writes into the page does not run, and the game starts all the same', async () => {
  const index = fs.readFileSync(path.join(phone.BUILD, 'index.html'), 'utf8');
  const written = index.replace('</body>', '<script>window.written = true;</script>' +
                                '<img src="data:," onerror="window.handler = true"></body>');
  assert.notStrictEqual(written, index);
  const server = await servingPage(() => written);
  const context = await held.browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    await keepRefusals(page);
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

/** A server of loopback that keeps the path of each request and allows every origin. */
async function recording() {
  const server = await phone.serve((request, response) => {
    server.requests.push(request.url);
    response.writeHead(200, {'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain'}).end('yes');
    return true;
  });
  server.requests = [];
  return server;
}

test('the page connects to the servers that its settings name and to no other, whatever its address says',
     async () => {
  // Two ports of loopback are two origins: ours, which the settings name as the backend, and a stranger's.
  const ours = await recording();
  const elsewhere = await recording();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-policy-'));
  const settings = JSON.parse(fs.readFileSync(path.join(phone.ROOT, 'assets', 'settings.json'), 'utf8'));
  Object.assign(settings, {backend_url: `${ours.address_}backend`, asset_server_url: ` ${ours.address_}bundles `});
  fs.writeFileSync(path.join(folder, 'settings.json'), JSON.stringify(settings));
  for (const name of ['packs.json', 'tollimo.js', 'tollimo.wasm']) {
    fs.symlinkSync(path.join(phone.BUILD, name), path.join(folder, name));
  }
  execFileSync(path.join(phone.ROOT, 'tools', 'web', 'page.py'), [folder, path.join(folder, 'settings.json')]);
  const server = await servingPage(() => fs.readFileSync(path.join(folder, 'index.html')));
  const context = await held.browser.createBrowserContext();
  const page = await phone.phone(context);
  try {
    await keepRefusals(page);
    // A link that names the stranger for everything that the settings name, as someone who sent it would.
    const link = {backend_url: `${elsewhere.address_}backend`, asset_server_url: elsewhere.address_, online: true};
    await phone.open(page, `${server.address_}?settings=${encodeURIComponent(JSON.stringify(link))}`);
    await phone.inARoom(page);

    const reach = (url) => page.evaluate((url) => fetch(url).then((reply) => reply.text(), (error) => error.name), url);
    assert.strictEqual(await reach(`${ours.address_}backend/status`), 'yes');
    assert.strictEqual(await reach(`${ours.address_}bundles/Android/kitchen`), 'yes');
    assert.strictEqual(await reach(`${elsewhere.address_}backend/status`), 'TypeError');
    // The social network's host of the settings is allowed, for the pictures of friends, though no such host answers.
    assert.strictEqual(await reach(`https://${settings.facebook_graph_host}/1/picture`), 'TypeError');
    // Nor by a WebSocket, which a page's sockets are; the reachability check's address of the settings is allowed.
    await page.evaluate((address, ping) => {
      for (const url of [address, `ws://${ping}:443/`]) new WebSocket(url).onerror = () => {};
    }, elsewhere.address_.replace('http:', 'ws:'), settings.ping_address);
    await phone.sleep(1);

    const origin = elsewhere.address_.replace(/\/$/, '');
    assert.deepStrictEqual((await page.evaluate(() => window.refused)).sort(),
                           [`connect-src ${origin}/backend/status`, `connect-src ${origin.replace('http:', 'ws:')}/`]);
    assert.deepStrictEqual(ours.requests, ['/backend/status', '/bundles/Android/kitchen']);
    assert.deepStrictEqual(elsewhere.requests, []);
    for (const key of ['backend_url', 'asset_server_url']) {
      assert.ok(page.log.some((line) => line.includes(`The address may not set "${key}"`)), page.log.join('\n'));
    }
  } finally {
    await context.close();
    for (const each of [server, ours, elsewhere]) each.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});
