// The phone in the background tests and the memory rows holds what a phone's browser would, and no more for the tools.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {BackgroundDevice} from './background.js';
import {eventually, phone} from './device.js';
import {places} from './driver.js';
import {browserMemory, rendererParts} from './memory.js';
import {chromium, firefox, inChrome, reportedBytes} from '../../tools/benchmark/memory/engines.mjs';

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

test('the Firefox of the memory rows has answered the question to keep the saves, and counts no garbage of its own', async t => {
    const device = await firefox.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await eventually(async () => assert.ok(await device.evaluate(() => navigator.storage.persisted()),
                                           'the question is still open'));
    // The browser's scripts in its parent process, its own and those that run the tools' commands, leave garbage
    // that a figure would count as the collector came round or not: some 40 MiB on the main menu.
    const parentScripts = () => reportedBytes(
        device, (process, path) => !process && path.startsWith('explicit/js-non-window/'));
    await firefox.settled(device);
    const settled = await parentScripts();
    assert.ok(settled > 10 * mebibyte, `the parent's scripts hold ${settled} bytes`);
    // Collected here by the test itself, so that a benchmark that collected nothing would be caught.
    await inChrome(device, 'Cu.forceGC(), Cu.forceCC(), Cu.forceGC(), true');
    const garbage = settled - await parentScripts();
    assert.ok(garbage < 8 * mebibyte, `a figure counts ${(garbage / mebibyte).toFixed(0)} MiB of the parent's garbage`);
});
