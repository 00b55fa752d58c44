// The phone in the background tests and the memory rows holds what a phone's browser would, and no more for the tools.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {BackgroundDevice} from './background.js';
import {phone} from './device.js';
import {places} from './driver.js';
import {browserMemory, rendererParts} from './memory.js';
import {chromium, firefox} from '../../tools/benchmark/memory/engines.mjs';

const mebibyte = 2 ** 20;

test('the phone keeps no copy of what the page downloads for the tools that drive it', async t => {
    const device = await BackgroundDevice.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await device.newVillage();
    await pause(3000);
    // Blink's partitions hold, besides the sound's buffers, a copy of each response's body while the tools watch
    // the page's requests: 33 to 36 MiB here, most of it the game's files.
    const partitions = (await rendererParts(device.devTools)).get('partition_alloc');
    assert.ok(partitions < 20 * mebibyte, `the renderer's partitions hold ${(partitions / mebibyte).toFixed(0)} MiB`);
    assert.deepEqual(device.errors, []);
});

test('the memory rows leave out the process that a memory dump starts for the tools', async t => {
    const device = await BackgroundDevice.start(t, phone);
    await device.page.goto('about:blank');
    const measured = () => browserMemory(device.page.browser().process().pid, {withRoot: true, kindOf: chromium.kindOf});
    await pause(3000);
    const before = measured().own;
    // The tracing service, which holds the trace's buffers from then on.
    await rendererParts(device.devTools);
    await pause(3000);
    const grown = measured().own - before;
    assert.ok(grown < 10 * mebibyte, `the browser grew by ${(grown / mebibyte).toFixed(0)} MiB with the dump`);
});

test('the Firefox of the memory rows has answered the question to keep the saves, as a player would', async t => {
    const device = await firefox.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    assert.ok(await device.evaluate(() => navigator.storage.persisted()), 'the question is still open');
});
