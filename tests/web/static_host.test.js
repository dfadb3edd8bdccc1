// What `./play web` serves, over real HTTP on loopback: the page's own files and nothing else of the build's folder,
// each compressed copy of the file as it is now, rebuilt while the host runs, and no copy of a file that is gone.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {staticHost} = require('./first_visit');

const PACK = 'packs/home.0123456789abcdef.pack';
const OLD_PACK = 'packs/home.fedcba9876543210.pack';

/** A small build's folder: the page's files beside what the build leaves there that is not the page's. */
function build(version, pack = PACK) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tollimo-host-'));
  write(folder, version, pack);
  fs.writeFileSync(path.join(folder, 'CMakeCache.txt'), 'CMAKE_HOME_DIRECTORY:INTERNAL=/home/someone\n');
  fs.writeFileSync(path.join(folder, 'compile_commands.json'), '[]\n');
  fs.writeFileSync(path.join(folder, 'libgame.a'), '!<arch>\n');
  fs.writeFileSync(path.join(folder, 'loader.js'), '// the tests\' loader\n');
  return folder;
}

/** Writes the page's files of one version, as a build does over the last one. */
function write(folder, version, pack) {
  fs.mkdirSync(path.join(folder, 'packs'), {recursive: true});
  const text = (name) => `${name} of ${version} `.repeat(200);
  fs.writeFileSync(path.join(folder, 'index.html'), text('index.html'));
  fs.writeFileSync(path.join(folder, 'manifest.webmanifest'), text('manifest'));
  fs.writeFileSync(path.join(folder, pack), text(pack));
  fs.writeFileSync(path.join(folder, 'build.json'), JSON.stringify({folder: '/tollimo', packs: [{file: pack}]}));
  const keys = {'index.html': `index.html?v=${version}`, 'manifest.webmanifest': 'manifest.webmanifest', [pack]: pack};
  fs.writeFileSync(path.join(folder, 'sw.js'), `// ${text('sw.js')}\nconst KEYS = ${JSON.stringify(keys)};\n`);
}

/** The status and the body, as the browser reads it, of a file asked for with that Accept-Encoding. */
async function get(address, name, encoding) {
  const response = await fetch(address + name, {headers: {'Accept-Encoding': encoding}});
  const bytes = Buffer.from(await response.arrayBuffer());
  const sent = response.headers.get('content-encoding');
  // Node's fetch decodes gzip and brotli itself: what it gives is what a browser would see.
  return {status: response.status, body: bytes.toString(), sent};
}

test('only the page\'s own files are served', async () => {
  const folder = build('1');
  const host = await staticHost(folder);
  try {
    for (const name of ['', 'index.html', 'sw.js', 'build.json', 'manifest.webmanifest', PACK]) {
      assert.strictEqual((await get(host.address, name, 'identity')).status, 200, name);
    }
    for (const name of ['CMakeCache.txt', 'compile_commands.json', 'libgame.a', 'loader.js', 'index.html.br',
                        'index.html.gz', 'packs/', 'packs/../CMakeCache.txt', 'nothing.html']) {
      assert.strictEqual((await get(host.address, name, 'br, gzip')).status, 404, name);
    }
  } finally {
    await host.stop();
  }
});

test('a file rebuilt while the host runs is sent as it is now, in every encoding', async () => {
  const folder = build('1');
  const host = await staticHost(folder);
  try {
    for (const encoding of ['br', 'gzip']) {
      const first = await get(host.address, 'index.html', encoding);
      assert.strictEqual(first.sent, encoding);
      assert.match(first.body, /of 1 /);
    }
    write(folder, '2', PACK);
    // A build that copies a file keeps its source's time, older than the copies made of the one it replaced.
    const long = new Date(Date.now() - 3600 * 1000);
    fs.utimesSync(path.join(folder, 'sw.js'), long, long);
    for (const name of ['index.html', 'sw.js', 'manifest.webmanifest']) {
      for (const encoding of ['br', 'gzip', 'identity']) {
        const now = await get(host.address, name, encoding);
        assert.strictEqual(now.status, 200);
        assert.match(now.body, /of 2 /, `${name} as ${encoding}`);
        assert.doesNotMatch(now.body, /of 1 /, `${name} as ${encoding}`);
      }
    }
  } finally {
    await host.stop();
  }
});

test('the compressed copies of packs that the build no longer has are removed', async () => {
  const folder = build('1', OLD_PACK);
  // Left by a host that ran on an earlier build.
  let host = await staticHost(folder);
  await host.stop();
  assert.ok(fs.existsSync(path.join(folder, OLD_PACK + '.gz')));
  const rebuild = () => {
    fs.rmSync(path.join(folder, OLD_PACK));
    write(folder, '2', PACK);
  };
  rebuild();
  host = await staticHost(folder);
  try {
    assert.deepStrictEqual(fs.readdirSync(path.join(folder, 'packs')).filter((name) => name.includes('fedcba')), []);
    assert.strictEqual((await get(host.address, OLD_PACK, 'gzip')).status, 404);
    // And a rebuild while it runs leaves none behind either.
    fs.rmSync(path.join(folder, PACK));
    write(folder, '3', OLD_PACK);
    assert.match((await get(host.address, 'index.html', 'gzip')).body, /of 3 /);
    assert.deepStrictEqual(fs.readdirSync(path.join(folder, 'packs')).filter((name) => name.includes('0123456')), []);
    assert.strictEqual((await get(host.address, OLD_PACK, 'br')).status, 200);
  } finally {
    await host.stop();
  }
});
