// What the page lets go of is given back at once in Firefox, whose memory reporters can say so.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {phone} from './device.js';
import {places} from './driver.js';
import {firefox, reportedBytes} from '../../tools/benchmark/memory/engines.mjs';

const mebibyte = 2 ** 20;

/** What the heap of the page's content process holds, in bytes. */
const contentHeap = device => reportedBytes(
    device, (process, path) => process.startsWith('web') && path === 'heap-allocated');

test('a buffer that the page lets go of gives its memory back at once in Firefox', async t => {
    const device = await firefox.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await pause(3000);
    const before = await contentHeap(device);
    assert.ok(before > 10 * mebibyte, `the content process's heap holds ${before} bytes`);
    await device.evaluate(async () => {
        const {letGoOf} = await import('./buffers.js');
        for (let number = 1; number <= 40; ++number)
            letGoOf(new Uint8Array(2 ** 20).fill(number).buffer);
    });
    await pause(3000);
    // A message between the page's own ports kept all 40 MiB.
    const grown = await contentHeap(device) - before;
    assert.ok(grown < 8 * mebibyte, `the content process holds ${(grown / mebibyte).toFixed(0)} MiB more`);
});
