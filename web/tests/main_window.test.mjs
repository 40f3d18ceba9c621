// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the page, used as a person would: typed keys, clicks, Tab, Enter.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {accessibleNames, openPage, sharedBrowser, workedExample} from './harness.mjs';

const shared = sharedBrowser();

const value = (page, id) => page.locator(`#${id}`).inputValue();

async function russianPage(options = {}) {
  const context = await shared.browser.newContext({locale: 'ru-RU', ...options});
  const page = await openPage(context, `${shared.server.url}?lang=ru`);
  return {context, page};
}

describe('the main window', () => {
  test('the worked example typed as a user would shows the desktop\'s figures', async () => {
    const {context, page} = await russianPage();
    await page.click('#Edit1');
    await page.keyboard.type('2000');
    await page.click('#Edit2');
    await page.keyboard.type('0.5');  // the typed period becomes the Russian comma
    await page.click('#RadioButton1');  // leaving Ia for another control fills Q
    assert.equal(await value(page, 'Edit2'), '0,5');
    assert.equal(await value(page, 'Edit36'), '12');
    await page.click('#BitBtn1');
    for (const {field, text} of workedExample()) assert.equal(await value(page, field), text, field);
    assert.match(await page.locator('#announce').textContent(), /500/);
    // The band fields' menu: an L into the coil section, the focus on to the winding length.
    await page.click('#Edit32', {button: 'right'});
    await page.locator('#bandMenu button').nth(1).click();
    assert.equal(await value(page, 'Edit26'), '22,203');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit27');
    // Its first item opens the sheet.
    await page.click('#Edit5', {button: 'right'});
    await page.locator('#bandMenu button').first().click();
    await page.locator('#sheet').waitFor({state: 'visible'});
    await page.keyboard.press('Escape');
    await page.locator('#sheet').waitFor({state: 'hidden'});
    // ERASE empties the section again.
    await page.click('#BitBtn2');
    assert.equal(await value(page, 'Edit3'), '');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the coil section: turns of the worked coil, and L taken from the band table', async () => {
    const {context, page} = await russianPage();
    for (const [field, text] of [['Edit26', '10'], ['Edit27', '5'], ['Edit28', '3']]) {
      await page.click(`#${field}`);
      await page.keyboard.type(text);
    }
    await page.focus('#BitBtn4');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit29'), '26,56');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a notice is a modal dialog with the desktop\'s text; Enter dismisses it and the focus returns', async () => {
    const {context, page} = await russianPage();
    await page.fill('#Edit1', '2000');
    await page.fill('#Edit2', '0,5');
    await page.click('#Edit36');  // Q is filled on leaving Ia: typed over
    await page.keyboard.press('Control+A');
    await page.keyboard.type('20');
    await page.focus('#BitBtn1');
    await page.keyboard.press('Enter');
    const box = page.locator('#box');
    await box.waitFor({state: 'visible'});
    assert.equal(await page.locator('#boxText').textContent(),
      'Стоимость Q должна быть не ниже 12 и не больше 16 !');
    await page.keyboard.press('Enter');
    await box.waitFor({state: 'hidden'});
    assert.equal(await page.evaluate(() => document.activeElement.id), 'BitBtn1');
    assert.equal(await value(page, 'Edit3'), '');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the key filter lets digits and one separator through', async () => {
    const {context, page} = await russianPage();
    const cases = [['1a2.3,4', '12,34'], ['-5e3', '53'], [',5', ',5']];
    for (const [typed, shown] of cases) {
      await page.fill('#Edit27', '');
      await page.click('#Edit27');
      await page.keyboard.type(typed);
      assert.equal(await value(page, 'Edit27'), shown, typed);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('every field, button and radio button carries the desktop\'s name and accessible name', async () => {
    const {context, page} = await russianPage();
    for (const {control, name} of accessibleNames()) {
      const element = page.locator(`#${control}`);
      const label = await element.evaluate((el) => el.getAttribute('aria-label') || el.alt);
      assert.equal(label, name, control);
    }
    assert.equal(await page.locator('#BitBtn1').getAttribute('title'), 'Вычислить П-контур');
    await context.close();
  });
});

describe('the language', () => {
  test('English by ?lang=en, with its period', async () => {
    const context = await shared.browser.newContext({locale: 'ru-RU'});
    const page = await openPage(context, `${shared.server.url}?lang=en&ua=2000&ia=0.5&class=ab`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await value(page, 'Edit36'), '12');
    assert.equal(await value(page, 'Edit3'), '2739.726');
    assert.equal(await page.locator('#RadioButton2').getAttribute('aria-label'), 'Class B');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the browser\'s languages choose when the address does not', async () => {
    for (const [locale, expected] of [['en-GB', 'en'], ['ru-RU', 'ru'], ['de-DE', 'en']]) {
      const context = await shared.browser.newContext({locale});
      const page = await openPage(context, shared.server.url);
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected, locale);
      assert.deepEqual(page.errors, []);
      await context.close();
    }
  });
});

describe('a design in the address', () => {
  test('opens filled and calculated; junk is refused or ignored, never a crash', async () => {
    const {context, page} = await russianPage();
    await page.goto(`${shared.server.url}?lang=ru&ua=2000&ia=0,5&q=12&class=ab`);
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await value(page, 'Edit4'), '500');
    // Typed, the letters are filtered out: an empty Ua, and the window's notice for it.
    await page.goto(`${shared.server.url}?lang=ru&ua=abc&ia=1e999&q=${'9'.repeat(100000)}`);
    await page.locator('#box').waitFor({state: 'visible'});
    assert.notEqual(await page.locator('#boxText').textContent(), '');
    await page.keyboard.press('Escape');
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await value(page, 'Edit36'), '12');
    assert.ok(await page.evaluate(() => [...document.querySelectorAll('input')].every((f) => !/nan|inf/i.test(f.value))));
    // A period from an English address is the Russian comma once typed.
    await page.goto(`${shared.server.url}?lang=ru&ua=2000&ia=0.5&q=12`);
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await value(page, 'Edit2'), '0,5');
    assert.equal(await value(page, 'Edit4'), '500');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('a phone', () => {
  test('at 390 px: one column, no sideways scrolling, controls at least 24 px', async () => {
    const {context, page} = await russianPage({viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
    const small = await page.evaluate(() => [...document.querySelectorAll('#form input, #form button')]
      .filter((el) => { const box = el.getBoundingClientRect(); return box.width < 24 || box.height < 24; })
      .map((el) => el.id || el.name));
    assert.deepEqual(small, []);
    assert.equal(await page.locator('#Edit1').getAttribute('inputmode'), 'decimal');
    // One column: the Pi-network's inputs, the band table, then the coil, one below the other.
    const tops = await page.evaluate(() => ['Edit1', 'Edit30', 'Edit33', 'BitBtn1', 'Edit26', 'Edit29']
      .map((id) => document.getElementById(id).getBoundingClientRect().top));
    assert.deepEqual(tops, [...tops].sort((a, b) => a - b));
    assert.ok(tops[5] - tops[0] > 400, `${tops}`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
