// The phone in the background tests and the memory rows holds what a phone's browser would, and no more for the tools.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {BackgroundDevice} from './background.js';
import {phone} from './device.js';
import {places} from './driver.js';
import {rendererParts} from './memory.js';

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
