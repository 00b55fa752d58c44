// The music of the site, as a phone plays it.
import assert from 'node:assert/strict';
import {setTimeout as pause} from 'node:timers/promises';
import test from 'node:test';

import {Device, eventually, smallPhone} from './device.js';
import {places} from './driver.js';
import {atPhoneRate, joints, menuTrack, musicHeld, overhearSound} from './music.js';

const mebibyte = 2 ** 20;

test('the music holds at most 5 MiB as it plays, and joins its pieces and its loop without a gap or a click', async t => {
    const device = await Device.start(t, smallPhone);
    const {page} = device;
    await page.addInitScript(atPhoneRate);
    await page.addInitScript(overhearSound);
    await device.open();
    await device.reachMenu(places.spanish);
    await eventually(async () => assert.ok(await page.evaluate(() => heard.pieces.length > 0)));
    // Over several joints between pieces, counting what waits for the collector.
    for (const end = Date.now() + 14_000; Date.now() < end; await pause(1000)) {
        const held = await musicHeld(page, 'sounds');
        assert.ok(held <= 5 * mebibyte, `the music holds ${(held / mebibyte).toFixed(1)} MiB`);
    }
    assert.equal(await page.evaluate(() => heard.stops), 0);

    const music = await page.evaluate(joints, menuTrack('sounds'));
    assert.ok(music.start > -50, `${music.start} dB`);
    assert.ok(music.joints >= music.pieces, `${music.joints} joints`);
    assert.ok(music.seam < -12 && music.step < 1.5, `the music after a joint differs by ${music.seam} dB, ` +
              `and steps ${music.step} times as far as its own steps`);
    assert.deepEqual([...device.errors, ...device.warnings], []);
});
