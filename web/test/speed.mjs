// The page's speed against griva-convert's on the same file: a random walk
// of a million points over Britain in segments of a thousand. Prints the
// native run's processor time, the page's conversion time (the worker's
// run, from the text handed over to the bytes back, in wall-clock time),
// the ratios to the native run's processor time and to its wall-clock
// time (on a loaded machine the fair one: both wait alike), and the page's
// size. Not a test: machines differ; run it by hand.
//
// usage: node speed.mjs PAGE_HTML GRIVA_CONVERT SCRATCH_DIR [POINTS]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [pageFile, cli, scratch] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const points = Number(process.argv[5] || 1000000);
fs.mkdirSync(scratch, { recursive: true });

// A random walk, the same every time.
let seed = 12345;
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
let lat = 52.5, lon = -1.5;
const lines = [];
for (let i = 0; i < points; ++i) {
  lat = Math.min(58, Math.max(50.5, lat + (random() - 0.5) * 0.002));
  lon = Math.min(1.5, Math.max(-5.5, lon + (random() - 0.5) * 0.003));
  lines.push(lat.toFixed(6) + '+' + lon.toFixed(6));
  if (i % 1000 === 999) lines.push('-1');
}
const input = lines.join('\n') + '\n';
const inPath = path.join(scratch, 'walk.bdy');
fs.writeFileSync(inPath, input);

const time = spawnSync('/usr/bin/time', ['-f', '%U %S %e', cli, '--yes', '--quiet', '--grid', '1', inPath,
  path.join(scratch, 'walk-native.bdy')], { encoding: 'utf8' });
const [user, sys, wall] = time.stderr.trim().split('\n').pop().split(' ').map(Number);
const native = user + sys;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage();
await page.goto(pathToFileURL(pageFile).href);
await page.waitForSelector('body[data-ready="true"]');
const runs = [];
for (let i = 0; i < 3; ++i) {
  runs.push(await page.evaluate(async (text) => {
    const start = performance.now();
    const result = await griva.convert(text, { grid: 1 });
    return { seconds: (performance.now() - start) / 1000, bytes: result.output.length };
  }, input));
}
await browser.close();
const best = Math.min(...runs.map((r) => r.seconds));
const same = runs[0].bytes === fs.statSync(path.join(scratch, 'walk-native.bdy')).size;
console.log(`points ${points}; native: processor ${native.toFixed(2)} s, wall ${wall.toFixed(2)} s; ` +
  `page ${best.toFixed(2)} s (best of 3); ratio to processor ${(best / native).toFixed(2)}, ` +
  `to wall ${(best / wall).toFixed(2)}; output size equal: ${same}`);
console.log(`page size ${fs.statSync(pageFile).size} bytes`);
