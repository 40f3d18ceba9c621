// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window in the page: opened by F2, live on every key, its CSV the same bytes as
// tubepi-sheet's, printed on one A4 page.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {describe, test} from 'node:test';
import {openPage, sharedBrowser} from './harness.mjs';

const nativeSheet = process.env.TUBEPI_SHEET;

const shared = sharedBrowser();

async function sheetOpen(language = 'ru') {
  const context = await shared.browser.newContext({locale: 'ru-RU', acceptDownloads: true});
  const page = await openPage(context, `${shared.server.url}?lang=${language}&ua=2000&ia=0.5&q=12&class=ab`);
  await page.keyboard.press('F2');
  await page.locator('#sheet').waitFor({state: 'visible'});
  return {context, page};
}

describe('the sheet', () => {
  test('F2 opens it; Save CSV downloads tubepi-sheet\'s bytes; a new Q recomputes it live', async () => {
    const {context, page} = await sheetOpen();
    assert.equal(await page.locator('#SheetQ').inputValue(), '12');
    const rows = () => page.locator('#SheetTable tbody tr').count();
    assert.equal(await rows(), 9);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SheetSaveCsv')]);
    assert.equal(download.suggestedFilename(), 'tubepi-2000V-0.5A-AB.csv');
    const bytes = readFileSync(await download.path());
    if (nativeSheet) {
      const expected = execFileSync(nativeSheet, ['--ua', '2000', '--ia', '0.5', '--class', 'AB', '--q', '12',
        '--format', 'csv']);
      assert.ok(bytes.equals(expected), 'the CSV differs from tubepi-sheet\'s');
    }
    const before = await page.locator('#SheetTable tbody').textContent();
    await page.fill('#SheetQ', '');
    await page.click('#SheetQ');
    await page.keyboard.type('16');
    assert.notEqual(await page.locator('#SheetTable tbody').textContent(), before);
    assert.match(page.url(), /q=16/);
    // Esc closes it, and the address forgets it.
    await page.keyboard.press('Escape');
    await page.locator('#sheet').waitFor({state: 'hidden'});
    assert.doesNotMatch(page.url(), /sheet=1/);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a design the sheet cannot make says why above an empty table', async () => {
    const {context, page} = await sheetOpen();
    await page.fill('#SheetQ', '');
    assert.notEqual(await page.locator('#SheetRefusal').textContent(), '');
    assert.equal(await page.locator('#SheetTable tbody tr').count(), 0);
    assert.ok(await page.locator('#SheetSaveCsv').isDisabled());
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('printed on one A4 page', async () => {
    const {context, page} = await sheetOpen('en');
    await page.evaluate(() => { window.print = () => { document.body.dataset.printed = '1'; }; });
    await page.click('#SheetPrint');
    await page.waitForSelector('body[data-printed="1"]');
    assert.match(await page.locator('#printInputs').textContent(), /2000/);
    await page.emulateMedia({media: 'print'});
    const pdf = await page.pdf({format: 'A4', printBackground: false});
    const pages = pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || [];
    assert.equal(pages.length, 1);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
