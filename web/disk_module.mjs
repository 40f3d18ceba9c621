// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the module as a script, for a page opened from disk, where the browser fetches no file:
//   node disk_module.mjs tubepi.wasm tubepi-disk.js
import {readFileSync, writeFileSync} from 'node:fs';

const [module, script] = process.argv.slice(2);
const text = readFileSync(module).toString('base64');
writeFileSync(script, `// SPDX-License-Identifier: GPL-3.0-or-later\nglobalThis.tubepiModule = '${text}';\n`);
