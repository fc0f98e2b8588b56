// The web page in Debian's Chromium, opened from file://, against the
// native griva-convert: the same bytes and the same warning lines through
// the script interface and through the controls; Cancel; the kinds of
// message; and no request outside the page's folder.
//
// usage: node page-test.mjs PAGE_HTML GRIVA_CONVERT DATA_DIR SCRATCH_DIR
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [pageFile, cli, dataDir, scratch] = process.argv.slice(2).map((p) => path.resolve(p));
const pageUrl = pathToFileURL(pageFile).href;
const pageFolder = pathToFileURL(path.dirname(pageFile)).href + '/';
fs.mkdirSync(scratch, { recursive: true });

let browser;
let page;
const requests = [];

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.GRIVA_CHROMIUM || '/usr/bin/chromium',
    // As root (CI) Chromium runs only without its sandbox.
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    timeout: 120000,
  });
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 900, height: 1300 } });
  context.on('request', (request) => requests.push(request.url()));
  page = await context.newPage();
  page.setDefaultTimeout(120000);
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]');
});

after(async () => {
  if (browser) await browser.close();
});

// griva-convert on a file: its output's bytes and its warning lines.
function Native(input, options) {
  const inPath = path.join(scratch, 'native-in.bdy');
  const outPath = path.join(scratch, 'native-out.bdy');
  fs.writeFileSync(inPath, input);
  fs.rmSync(outPath, { force: true });
  const args = ['--yes', '--grid', String(options.grid ?? 1), '--meridian', String(options.meridian ?? 0),
    '--east', String(options.east ?? 0), '--north', String(options.north ?? 0), '--datum', options.datum ?? 'local'];
  if (options.reverse) args.push('--reverse');
  const run = spawnSync(cli, [...args, inPath, outPath], { encoding: 'latin1' });
  assert.equal(run.status, 0, run.stderr);
  return {
    output: fs.readFileSync(outPath).toString('latin1'),
    warnings: run.stderr.split('\n').filter((line) => line.startsWith('griva-convert: warning: ')),
  };
}

function InPage(input, options) {
  return page.evaluate(([text, o]) => griva.convert(text, o), [input.toString('latin1'), options]);
}

const sample = fs.readFileSync(path.join(dataDir, '..', '..', 'examples', 'SAMPLE.BDY'));
// Odd input: Latin-1 degree signs, CRLF and CR alone, a latitude past 90, a
// control byte, an unreadable field, a comment glued to a point, fields of
// more digits than a double holds, no last line end, and the test folder's
// own odd files.
const odd = Buffer.concat([
  Buffer.from('53.3666666666666666666667+-1.83611111111111111111111 0053:22:00.000000000000000001N+1:50:10W -1\n'),
  Buffer.from('{odd input}\r\n53\xb022\'00"N+1\xb050\'10"W 91:00:00N+0:00:00E\r53:22:00N+1:50:10W\x01 -1\r\n' +
    '1.2.3+-2 53:23:00N+1:48:00W{glued} -1\n', 'latin1'),
  fs.readFileSync(path.join(dataDir, 'MIXED.BDY')),
  fs.readFileSync(path.join(dataDir, 'REJECTED.BDY')),
  Buffer.from('53:24:30N+1:43:00W', 'latin1'),
]);

test('every grid, both ways, and shifts: the bytes and warnings of griva-convert', async () => {
  const grids = await page.evaluate(() => griva.grids());
  assert.equal(grids.length, 8);
  for (const { code, utm } of grids) {
    for (const shift of [{}, { east: '-250', north: '$1F' }]) {
      const forward = { grid: code, meridian: utm ? -3 : 0, ...shift };
      const native = Native(sample, forward);
      assert.deepEqual(await InPage(sample, forward), native, `grid ${code} ${JSON.stringify(shift)}`);
      // Back from the grid references griva-convert wrote.
      const back = { ...forward, reverse: true };
      const input = Buffer.from(native.output, 'latin1');
      assert.deepEqual(await InPage(input, back), Native(input, back), `grid ${code} reversed`);
    }
  }
});

test('odd input gives the same bytes and the same warning lines', async () => {
  for (const options of [{ grid: 1 }, { grid: 3, meridian: 9 }]) {
    const native = Native(odd, options);
    assert.ok(native.warnings.length > 3);
    assert.deepEqual(await InPage(odd, options), native);
  }
});

test('a refused setting rejects the promise with the engine\'s message', async () => {
  const refusal = await page.evaluate(() => griva.convert('53:22:00N+1:50:10W -1\n', { north: 'x' })
    .then(() => 'converted', (error) => error.messages));
  assert.deepEqual(refusal, [{ kind: 1, text: 'Invalid value for Northing Adjustment' }]);
});

// A run through the controls: the messages shown, and the saved file.
async function ThroughControls(name, input, settings) {
  await page.setInputFiles('#InFile', { name, mimeType: 'text/plain', buffer: input });
  await page.selectOption('#AreaCombo', String(settings.grid ?? 1));
  await page.fill('#MeridianEdit', String(settings.meridian ?? 0));
  await page.fill('#EastEdit', String(settings.east ?? 0));
  await page.fill('#NorthEdit', String(settings.north ?? 0));
  await page.selectOption('#DatumCombo', settings.datum ?? 'local');
  await page.setChecked('#ReverseCheck', Boolean(settings.reverse));
  const runs = Number(await page.evaluate(() => document.body.dataset.runs || 0));
  await page.click('#ConvertBtn');
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, runs);
  const messages = await page.$$eval('#messages p', (ps) => ps.map((p) => ({ kind: p.className, text: p.textContent })));
  const warnings = await page.$$eval('#Warnings li', (items) => items.map((li) => li.textContent));
  let saved = null;
  if (await page.isVisible('#Download')) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#Download')]);
    saved = { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()).toString('latin1') };
  }
  return { messages, warnings, saved };
}

test('through the controls: the file saved under the proposed name, the warnings listed', async () => {
  const settings = { grid: 3, meridian: 9, east: '100', north: '-7' };
  const native = Native(odd, settings);
  const shown = await ThroughControls('odd.bdy', odd, settings);
  assert.deepEqual(shown.saved, { name: 'odd-GRID.BDY', bytes: native.output });
  const readable = (line) => {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(Buffer.from(line, 'latin1'));
    } catch (notUtf8) {
      return line;
    }
  };
  assert.deepEqual(shown.warnings, native.warnings.map((line) => readable(line.slice('griva-convert: warning: '.length))));
  assert.ok(shown.messages.some((m) => m.kind === 'info' && m.text.includes('Conversion Finished')));

  const back = await ThroughControls('odd-GRID.BDY', Buffer.from(native.output, 'latin1'), { ...settings, reverse: true });
  assert.equal(back.saved.name, 'odd-LATLON.BDY');
});

test('the kinds of message: as the desktop program gives them', async () => {
  const input = Buffer.from('53:22:00N+1:50:10W -1\n');
  const cases = [
    [{ east: '1e3' }, 'warning', 'Invalid value for Easting Adjustment', false],
    [{ north: '12x' }, 'error', 'Invalid value for Northing Adjustment', false],
    [{ grid: 3, meridian: '200' }, 'error', 'Invalid value for Central Meridian', false],
    // A meridian that is no zone's is told, and the run goes on.
    [{ grid: 3, meridian: '7' }, 'warning', null, true],
    // No datum step in a browser: refused, with the reason.
    [{ datum: 'wgs84' }, 'error', 'Cannot convert from WGS 84: cannot load griva-datum.so: not available in a web browser', false],
    [{ datum: 'etrs89' }, 'error', 'Cannot convert from ETRS89', false],
  ];
  for (const [settings, kind, text, converts] of cases) {
    const shown = await ThroughControls('one.bdy', input, settings);
    const first = shown.messages[0];
    assert.equal(first.kind, kind, JSON.stringify(settings));
    if (text) assert.ok(first.text.includes(text), first.text);
    assert.equal(shown.saved !== null, converts, JSON.stringify(settings));
  }
});

test('Cancel keeps the complete segments and says how many', async () => {
  // Many segments, so that the run reaches a segment end soon after Cancel.
  let big = '';
  for (let i = 0; i < 40000; ++i) {
    const s = (i % 3600).toString().padStart(4, '0');
    big += `53:${s.slice(0, 2)}:${s.slice(2)}N+1:50:10W 53:22:00N+1:48:${(i % 60).toString().padStart(2, '0')}W ` +
      '53:23:00N+1:48:00W 53:23:00N+1:50:10W 53:22:00N+1:50:10W 53:24:30N+1:43:00W 53:25:10N+1:42:20W\n-1\n';
  }
  const input = Buffer.from(big, 'latin1');
  const full = Native(input, {}).output;
  await page.setInputFiles('#InFile', { name: 'BIG.BDY', mimeType: 'text/plain', buffer: input });
  await page.selectOption('#AreaCombo', '1');
  for (const id of ['#MeridianEdit', '#EastEdit', '#NorthEdit']) await page.fill(id, '0');
  await page.selectOption('#DatumCombo', 'local');
  await page.setChecked('#ReverseCheck', false);
  const runs = Number(await page.evaluate(() => document.body.dataset.runs || 0));
  // Cancel pressed as soon as it can be: the worker asks at the segment
  // ends a few hundredths of a second into the run.
  await page.evaluate(() => new Promise((resolve) => {
    document.getElementById('ConvertBtn').click();
    const cancel = document.getElementById('CancelBtn');
    const wait = setInterval(() => {
      if (cancel.disabled) return;
      clearInterval(wait);
      cancel.click();
      resolve();
    }, 1);
  }));
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, runs);
  const text = await page.textContent('#messages');
  const said = text.match(/Cancelled after segment (\d+): BIG-GRID\.BDY holds its (\d+) complete segments/);
  assert.ok(said, text);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#Download')]);
  const kept = fs.readFileSync(await download.path()).toString('latin1');
  const segments = Number(said[1]);
  assert.ok(segments >= 1 && segments < 40000, text);
  assert.ok(full.startsWith(kept), 'the kept output is the start of the whole one');
  assert.equal(kept.match(/^ *-1\r?$/gm).length, segments);
  assert.ok(/-1\r?\n$/.test(kept), 'the kept output ends with a segment end');
});

test('no request leaves the page\'s folder', async () => {
  assert.ok(requests.length > 0);
  for (const url of requests)
    assert.ok(url.startsWith(pageFolder) || url.startsWith('blob:') || url.startsWith('data:'), url);
  // And the page's policy forbids any other: a fetch elsewhere fails.
  const blocked = await page.evaluate(() => fetch('https://example.org/').then(() => 'fetched', () => 'blocked'));
  assert.equal(blocked, 'blocked');
});

test('the preview: the boundary as the engine titles it, and a screenshot of the page', async () => {
  await ThroughControls('SAMPLE.BDY', sample, { grid: 1 });
  assert.equal(await page.getAttribute('#Preview', 'aria-label'), 'Preview: Britain: 3 segments, 12 points');
  await page.screenshot({ path: path.join(scratch, 'screenshot.png'), fullPage: true });
});
