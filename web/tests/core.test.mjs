// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own tests (tests/core), built to WebAssembly and run under node: the same vectors
// pass as in the native builds, to the last digit.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {join} from 'node:path';
import {test} from 'node:test';
import {build} from './harness.mjs';

test('the core\'s vectors in WebAssembly', () => {
  const run = spawnSync(process.execPath, [join(build, 'web', 'core_tests_wasm.js')], {encoding: 'utf8'});
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.match(run.stdout, /\[ {2}PASSED {2}\] \d+ tests?/);
  assert.doesNotMatch(run.stdout, /FAILED|DISABLED/);
});
