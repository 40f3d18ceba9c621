// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's budgets, measured and printed (not a test): the site's transfer size
// gzipped, the cold load in headless Chromium to the first result against a blank page's, and
// the sheet's recompute and redraw per key. Run from web/tests after npm ci:
//   node ../bench/measure.mjs
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, serve, site} from '../tests/harness.mjs';

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

// What a visitor transfers is every file but the module's copy for pages opened from disk.
const gzippedKB = (file) => gzipSync(readFileSync(join(site, file)), {level: 9}).length / 1024;
const diskCopy = 'tubepi-disk.js';
const served = readdirSync(site).filter((file) => file !== diskCopy).reduce((sum, file) => sum + gzippedKB(file), 0);
console.log(`site: ${served.toFixed(1)} KB gzipped as served; the disk copy of the module ${gzippedKB(diskCopy).toFixed(1)} KB more`);

const server = await serve();
const browser = await launch();
const loads = [];
const blanks = [];
for (let run = 0; run < 7; ++run) {
  const context = await browser.newContext({serviceWorkers: 'block'});
  const page = await context.newPage();
  // Times in the page from the start of its navigation, read as each frame is drawn.
  await page.goto(`${server.url}?lang=en&ua=2000&ia=0.5&q=12&class=ab`, {waitUntil: 'commit'});
  const shown = await page.waitForFunction(() => document.getElementById('Edit4')?.value && performance.now(),
    null, {polling: 'raf'});
  loads.push(await shown.jsonValue());
  await context.close();
  const blankContext = await browser.newContext();
  const blankPage = await blankContext.newPage();
  await blankPage.goto('data:text/html,<!DOCTYPE html><title>blank</title>', {waitUntil: 'load'});
  blanks.push(await blankPage.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
  await blankContext.close();
}
const load = median(loads);
const blank = median(blanks);
console.log(`cold load to the first result: ${load.toFixed(0)} ms; a blank page: ${blank.toFixed(0)} ms; ratio ${(load / blank).toFixed(1)}`);

const context = await browser.newContext();
const page = await context.newPage();
await page.goto(`${server.url}?lang=en&ua=2000&ia=0.5&q=12&class=ab`);
await page.waitForSelector('body[data-ready="1"]');
await page.keyboard.press('F2');
const times = [];
for (const text of ['1', '13', '14', '15', '16', '12']) {
  await page.fill('#SheetQ', text);
  times.push(Number(await page.locator('#sheet').getAttribute('data-last-update-ms')));
}
console.log(`sheet recompute and redraw per key: median ${median(times).toFixed(2)} ms, most ${Math.max(...times).toFixed(2)} ms`);
await browser.close();
await server.close();
