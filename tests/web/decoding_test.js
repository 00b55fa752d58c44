// What the page keeps decoded of its pictures, in front and in the background.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {BackgroundDevice} from './background.js';
import {Device, eventually, phone} from './device.js';
import {places} from './driver.js';
import {rendererParts} from './memory.js';

const mebibyte = 2 ** 20;
/** Long enough for the browser to count what was let go. */
const settle = 3000;

test('the browser keeps no decoded copy of the pictures that a screen shows', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await device.newVillage();
    await pause(settle);
    // The backgrounds of the menus and the village, each 10 to 12 MiB decoded, and their copies at the screen's size.
    const cached = (await rendererParts(device.devTools)).get('cc');
    assert.ok(cached < 8 * mebibyte, `the browser's image cache holds ${(cached / mebibyte).toFixed(0)} MiB`);
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: counts the frames in its first second back in front whose middle is black, as a cleared canvas
 *  is. */
function countBlankFrames() {
    window.blankFrames = 0;
    document.addEventListener('visibilitychange', () => {
        const canvas = document.getElementById('screen');
        const end = performance.now() + 1000;
        const look = () => {
            const middle = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
            window.blankFrames += middle[0] + middle[1] + middle[2] === 0;
            if (performance.now() < end)
                requestAnimationFrame(look);
        };
        look();
    }, {once: true});
}

const screenPicture = device => device.page.evaluate(() => document.getElementById('screen').toDataURL());

test('in the background the page lets go of its decoded pictures, and in front draws the same screen again',
     async t => {
    const device = await BackgroundDevice.start(t, phone);
    // The list of slots stands still.
    await device.openSlots(places.spanish);
    await pause(settle);
    const [shown, inFront] = [await screenPicture(device), (await rendererParts(device.devTools)).get('malloc')];
    await device.hide();
    await pause(settle);
    const hidden = (await rendererParts(device.devTools)).get('malloc');
    // The main menus' atlas pages are 16 MiB decoded, the list's background alone 11 MiB at the screen's size.
    assert.ok(inFront - hidden > 30 * mebibyte,
              `${(inFront / mebibyte).toFixed(0)} MiB in front, ${(hidden / mebibyte).toFixed(0)} MiB hidden`);
    await device.page.evaluate(countBlankFrames);
    await device.bringBack();
    // Compared whole, as a failure would print both pictures otherwise.
    await eventually(async () => assert.ok(await screenPicture(device) === shown, 'the list looks otherwise'));
    await pause(1000);
    assert.equal(await device.page.evaluate(() => window.blankFrames), 0, 'the screen went black while it was drawn');
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: from now on no picture can be decoded. */
function refuseDecoding() {
    window.createImageBitmap = () => Promise.reject(new Error('no room'));
}

test('a picture that can no longer be decoded is left out with one line, and the game goes on', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await device.page.evaluate(refuseDecoding);
    const failed = () => device.warnings.filter(line => /can no longer be decoded/.test(line))
        .map(line => line.split(' ')[0]);
    // A new size cuts every picture again, and the main menu's single pictures must be decoded again for it.
    await device.resize({width: 800, height: 380});
    await device.sees('JUGAR');
    await eventually(() => assert.ok(failed().some(path => /mainMenuBack1/.test(path)), failed().join('\n')));
    await device.resize(phone.viewport);
    await device.tap(places.play);
    await device.sees('PERFILES');
    assert.equal(new Set(failed()).size, failed().length, failed().join('\n'));
    assert.deepEqual(device.errors, []);
});
