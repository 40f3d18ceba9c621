// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: the built site, a server for it on the loopback, the system's
// headless Chromium, and the golden figures read from the tests of the desktop.
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';

export const root = resolve(fileURLToPath(import.meta.url), '../../..');
export const build = process.env.TUBEPI_WEB_BUILD || join(root, 'build-web');
export const site = join(build, 'site');

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm'};

// Serves the site at http://127.0.0.1:<port>/ until stopped.
export async function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(site, path);
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done))};
}

// The system's Chromium, headless. It keeps its crash reports under the user's configuration
// folder, so it gets a scratch one, removed when the browser closes.
export async function launch() {
  const home = mkdtempSync(join(tmpdir(), 'tubepi-chromium-'));
  const browser = await chromium.launch({
    executablePath: process.env.TUBEPI_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    env: {...process.env, XDG_CONFIG_HOME: join(home, 'config'), XDG_CACHE_HOME: join(home, 'cache')},
  });
  browser.on('disconnected', () => rmSync(home, {recursive: true, force: true}));
  return browser;
}

// The server and browser a test file shares: started before its first test, stopped after its
// last. Read them from the returned object's fields once the tests run.
export function sharedBrowser() {
  const shared = {browser: undefined, server: undefined};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// A page that records every console error and uncaught exception.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="1"]');
  return page;
}

// The worked example's texts in the order the calculator writes them (tests/golden).
export function workedExample() {
  const header = readFileSync(join(root, 'tests/golden/worked_example.h'), 'utf8');
  return [...header.matchAll(/\{"(Edit\d+)", "([^"]*)"\}/g)].map(([, field, text]) => ({field, text}));
}

// The Russian window's accessible names, as the desktop's tests check them (tests/golden).
export function accessibleNames() {
  const header = readFileSync(join(root, 'tests/golden/accessible_names.h'), 'utf8');
  return [...header.matchAll(/\{"(\w+)", "([^"]*)"\}/g)].map(([, control, name]) => ({control, name}));
}
