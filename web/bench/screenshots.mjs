// SPDX-License-Identifier: GPL-3.0-or-later
// Remakes the README's pictures of the page after the worked example, on a wide screen and on
// a phone, in both languages. Run from web/tests after npm ci: node ../bench/screenshots.mjs
import {join} from 'node:path';
import {launch, root, serve} from '../tests/harness.mjs';

const server = await serve();
const browser = await launch();
for (const language of ['ru', 'en']) {
  for (const [kind, viewport] of [['wide', {width: 640, height: 500}], ['phone', {width: 390, height: 844}]]) {
    const context = await browser.newContext({viewport, deviceScaleFactor: kind === 'phone' ? 2 : 1,
      isMobile: kind === 'phone', hasTouch: kind === 'phone'});
    const page = await context.newPage();
    await page.goto(`${server.url}?lang=${language}&ua=2000&ia=${language === 'ru' ? '0,5' : '0.5'}&q=12&class=ab`);
    await page.waitForSelector('body[data-ready="1"]');
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({path: join(root, 'docs', `screenshot-web-${kind}-${language}.png`),
      fullPage: kind === 'wide'});
    await context.close();
  }
}
await browser.close();
await server.close();
