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

let gzipped = 0;
for (const file of readdirSync(site)) gzipped += gzipSync(readFileSync(join(site, file)), {level: 9}).length;
console.log(`site: ${(gzipped / 1024).toFixed(1)} KB gzipped`);

const server = await serve();
const browser = await launch();
const loads = [];
const blanks = [];
for (let run = 0; run < 7; ++run) {
  const context = await browser.newContext({serviceWorkers: 'block'});
  const page = await context.newPage();
  let started = Date.now();
  await page.goto(`${server.url}?lang=en&ua=2000&ia=0.5&q=12&class=ab`);
  await page.waitForFunction(() => document.getElementById('Edit4')?.value !== '' && document.getElementById('Edit4')?.value);
  loads.push(Date.now() - started);
  started = Date.now();
  await page.goto('data:text/html,<!DOCTYPE html><title>blank</title>');
  blanks.push(Date.now() - started);
  await context.close();
}
const load = median(loads);
const blank = median(blanks);
console.log(`cold load to the first result: ${load} ms; a blank page: ${blank} ms; ratio ${(load / blank).toFixed(1)}`);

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
