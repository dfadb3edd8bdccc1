// The engines of a family's other browsers, beside Chromium: WebKitGTK, through Debian's WebDriver for it, and Firefox
// ESR, through WebDriver BiDi from puppeteer. Each is started on a screen of its own (Firefox draws WebGL only on one),
// with a profile that lives as long as it does, and given as the same few verbs:
//   look(fn, ...args)  runs fn in the page and gives what it returns (or its promise's value), as phone.js's helpers
//                      use it, as no gesture of the person's: only the clicks and keys below are
//   goto(address), reload(), reopen(address)   the last closes the game's window and opens it again in a new one
//   click(x, y), type(text)                    real input, in the page's pixels
//   screenshot()       a PNG's bytes, as base64
//   errors()           what the console has shown as errors
//   quit()
'use strict';
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const WIDTH = 412, HEIGHT = 732;

/** Starts a program whose end is tied to `stops`, and kills it there. */
function start(stops, command, args, options = {}) {
  const child = spawn(command, args, {stdio: ['ignore', 'ignore', 'pipe'], ...options});
  let said = '';
  child.stderr.on('data', (part) => (said = (said + part).slice(-4000)));
  child.said = () => said;
  stops.push(() => child.kill());
  return child;
}

/** An X server of its own, which Firefox needs to draw WebGL and WebKitGTK to draw at all: its DISPLAY. */
async function screen(stops) {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                      {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  stops.push(() => child.kill());
  const number = await new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3].on('data', (part) => {
      text += part;
      if (text.includes('\n')) resolve(text.trim());
    });
    child.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  return `:${number}`;
}

/** A sound server that plays into nothing, without which Firefox never starts a page's sound. Its address. */
async function nullSoundServer(stops, folder) {
  // Beside the folder that the server makes for itself there, named pulse.
  const socket = path.join(folder, 'sound');
  const child = start(stops, 'pulseaudio', [
    '-n', '--daemonize=no', '--exit-idle-time=-1', '--disable-shm=true', '--load=module-null-sink',
    `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
  ], {env: {...process.env, HOME: folder, XDG_RUNTIME_DIR: folder}});
  await waitFor(() => fs.existsSync(socket) && fs.statSync(socket).isSocket(), () => `no sound server: ${child.said()}`);
  return `unix:${socket}`;
}

async function waitFor(ready, problem, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await ready())) {
    if (Date.now() > deadline) throw new Error(problem());
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

/** Firefox ESR, as a family's desktop or tablet has it. */
async function firefox() {
  const stops = [], folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-firefox-'));
  const display = await screen(stops);
  const sound = await nullSoundServer(stops, folder);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', headless: false,
    userDataDir: path.join(folder, 'profile'), env: {...process.env, DISPLAY: display, PULSE_SERVER: sound},
  });
  const errors = [];
  let page;
  const newPage = async () => {
    page = await browser.newPage();
    await page.setViewport({width: WIDTH, height: HEIGHT});
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('pageerror', (error) => errors.push(error.message));
  };
  await newPage();
  // Puppeteer's own evaluate runs a script in Firefox as the person's gesture, which would let the page start its sound
  // before any click: the driver is asked for one that is not. What it gives back comes as JSON.
  const look = async (fn, ...args) => {
    const answer = await page.mainFrame().browsingContext.defaultRealm.evaluate(
        `Promise.resolve((${fn})(...${JSON.stringify(args)})).then((value) => JSON.stringify(value ?? null))`, true,
        {userActivation: false, resultOwnership: 'none'});
    if (answer.type === 'exception') throw new Error(`in the page: ${answer.exceptionDetails.text}`);
    return JSON.parse(answer.result.value);
  };
  return {
    name: 'firefox', errors: async () => errors, look,
    goto: (address) => page.goto(address),
    reload: () => page.reload(),
    async reopen(address) {
      // The new one first, as the browser would quit with its last page.
      const old = page;
      await newPage();
      await old.close();
      await page.goto(address);
    },
    click: (x, y) => page.mouse.click(x, y),
    type: (text) => page.keyboard.type(text),
    screenshot: () => page.screenshot({encoding: 'base64'}),
    async quit() {
      await browser.close();
      stops.forEach((stop) => stop());
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}

/** WebKitGTK, the engine of the tablets' most common browser, in its own small browser. */
async function webkit() {
  const stops = [], folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-webkit-'));
  const display = await screen(stops);
  const port = await freePort();
  const driver = start(stops, process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                       {env: {...process.env, DISPLAY: display, HOME: folder}});
  const base = `http://127.0.0.1:${port}`;
  const send = async (method, where, body) => {
    const response = await fetch(base + where, {
      method, headers: {'Content-Type': 'application/json'}, body: body && JSON.stringify(body),
    });
    const {value} = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${method} ${where}: ${value.error}: ${value.message}`);
    return value;
  };
  await waitFor(() => fetch(`${base}/status`).then((r) => r.ok, () => false),
                () => `WebKitWebDriver did not start: ${driver.said()}`);
  const browserBinary = fs.readdirSync('/usr/lib', {withFileTypes: true})
      .map((entry) => path.join('/usr/lib', entry.name, 'webkit2gtk-4.1', 'MiniBrowser')).find(fs.existsSync);
  const {sessionId} = await send('POST', '/session', {
    capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {binary: browserBinary, args: ['--automation']}}},
  });
  const session = (where) => `/session/${sessionId}${where}`;
  const size = () => send('POST', session('/window/rect'), {width: WIDTH, height: HEIGHT});
  await size();
  const look = async (fn, ...args) => {
    const result = await send('POST', session('/execute/async'), {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve().then(() => (${fn})(...arguments[0]))
                   .then((value) => done({value}), (error) => done({error: String(error && error.stack || error)}));`,
      args: [args],
    });
    if ('error' in result) throw new Error(`in the page: ${result.error}`);
    return result.value;
  };
  const keys = (text) => [...text].flatMap((key) => [{type: 'keyDown', value: key}, {type: 'keyUp', value: key}]);
  // Its WebDriver tells nothing of the console, and runs nothing in a page before the page's own scripts: from the
  // moment that a page has loaded, what it shows as an error is kept in it, and taken from it before it goes. One
  // before then stops the game from starting, which the page tells.
  const errors = [];
  const listen = () => look(() => {
    if (window.shownErrors) return;
    const shown = (window.shownErrors = []), error = console.error.bind(console);
    console.error = (...parts) => {
      shown.push(parts.join(' '));
      error(...parts);
    };
    addEventListener('error', (event) => shown.push(event.message));
    addEventListener('unhandledrejection', (event) => shown.push(`unhandled: ${event.reason}`));
  });
  const gather = async () => errors.push(...await look(() => (window.shownErrors || []).splice(0)));
  const goto = async (address) => {
    await send('POST', session('/url'), {url: address});
    await listen();
  };
  return {
    name: 'webkit', look, goto,
    async errors() {
      await gather();
      return errors;
    },
    async reload() {
      await gather();
      await send('POST', session('/refresh'), {});
      await listen();
    },
    async reopen(address) {
      await gather();
      const {handle} = await send('POST', session('/window/new'), {type: 'window'});
      await send('DELETE', session('/window'));
      await send('POST', session('/window'), {handle});
      await size();
      await goto(address);
    },
    click: (x, y) => send('POST', session('/actions'), {
      actions: [{
        type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions: [
          {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0},
          {type: 'pointerDown', button: 0}, {type: 'pause', duration: 60}, {type: 'pointerUp', button: 0},
        ],
      }],
    }),
    type: (text) => send('POST', session('/actions'), {actions: [{type: 'key', id: 'keys', actions: keys(text)}]}),
    screenshot: () => send('GET', session('/screenshot')),
    async quit() {
      await send('DELETE', session('')).catch(() => {});
      stops.forEach((stop) => stop());
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}

module.exports = {firefox, webkit};
