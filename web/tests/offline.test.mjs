// SPDX-License-Identifier: GPL-3.0-or-later
// The site after a first visit with the network gone, and the unpacked zip opened from disk.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {test} from 'node:test';
import {build, openPage, sharedBrowser} from './harness.mjs';

const shared = sharedBrowser();

const calculates = async (page) => {
  await page.fill('#Edit1', '2000');
  await page.fill('#Edit2', '0.5');
  await page.click('#BitBtn1');  // leaving Ia fills Q with 12
  return page.locator('#Edit4').inputValue();
};

test('a reload with the network gone', async () => {
  const context = await shared.browser.newContext({locale: 'en-US'});
  const page = await openPage(context, `${shared.server.url}?lang=en`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the service worker
  await page.waitForSelector('body[data-ready="1"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await calculates(page), '500');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the zip unpacked and opened from disk', async () => {
  const zip = readdirSync(build).find((name) => /^tubepi-.*-web\.zip$/.test(name));
  assert.ok(zip, 'no zip in the build');
  const folder = mkdtempSync(join(tmpdir(), 'tubepi-web-'));
  try {
    execFileSync('unzip', ['-q', join(build, zip), '-d', folder]);
    const context = await shared.browser.newContext({locale: 'en-US'});
    const page = await openPage(context, `${pathToFileURL(join(folder, 'index.html'))}?lang=en`);
    assert.equal(await calculates(page), '500');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
});
