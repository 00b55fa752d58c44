// What the page keeps decoded of its pictures, in front and in the background.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {BackgroundDevice} from './background.js';
import {Device, eventually, phone} from './device.js';
import {places, villageBar} from './driver.js';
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

test('each picture and text is kept as a bitmap, as a canvas of its own costs Chromium more than its pixels',
     async t => {
    const device = await Device.start(t, phone);
    await device.page.addInitScript(() => {
        window.canvasesMade = 0;
        const {createElement} = Document.prototype;
        Document.prototype.createElement = function (name, ...options) {
            window.canvasesMade += name === 'canvas';
            return createElement.call(this, name, ...options);
        };
    });
    await device.open();
    await device.reachMenu(places.spanish);
    await device.newVillage();
    for (const button of [villageBar.research, villageBar.buildings, villageBar.evolution, villageBar.village])
        await device.tap(button);
    // Hundreds of texts and pictures; the few canvases are the page's own, those that measure the texts and learn
    // how the browser smooths pictures.
    const made = await device.page.evaluate(() => window.canvasesMade);
    assert.ok(made < 20, `${made} canvases were made`);
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: counts the frames in the first second after `change` whose middle is black, as a cleared canvas
 *  is. */
function countBlankFrames({target, change}) {
    window.blankFrames = 0;
    ({document, window})[target].addEventListener(change, () => {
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
    // The pictures of the list at the screen's size, its background alone 11 MiB; its pages were let go in front.
    assert.ok(inFront - hidden > 15 * mebibyte,
              `${(inFront / mebibyte).toFixed(0)} MiB in front, ${(hidden / mebibyte).toFixed(0)} MiB hidden`);
    await device.page.evaluate(countBlankFrames, {target: 'document', change: 'visibilitychange'});
    await device.bringBack();
    // Compared whole, as a failure would print both pictures otherwise.
    await eventually(async () => assert.ok(await screenPicture(device) === shown, 'the list looks otherwise'));
    await pause(1000);
    assert.equal(await device.page.evaluate(() => window.blankFrames), 0, 'the screen went black while it was drawn');
    assert.deepEqual(device.errors, []);
});

test('a new size shows the last picture until the screen is drawn at that size', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    await device.reachMenu(places.spanish);
    await pause(settle);
    await device.page.evaluate(countBlankFrames, {target: 'window', change: 'resize'});
    await device.resize({width: 800, height: 380});
    await device.sees('JUGAR');
    await pause(1000);
    assert.equal(await device.page.evaluate(() => window.blankFrames), 0, 'the screen went black at its new size');
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: keeps count of the bitmaps decoded from files and not yet closed, in pixels. */
function countDecoded() {
    const open = new Set();
    window.decodedPixels = () => [...open].reduce((sum, {width, height}) => sum + width * height, 0);
    const {close} = ImageBitmap.prototype;
    ImageBitmap.prototype.close = function () {
        open.delete(this);
        return close.call(this);
    };
    const decode = window.createImageBitmap;
    window.createImageBitmap = async (source, ...options) => {
        const bitmap = await decode(source, ...options);
        if (source instanceof Blob)
            open.add(bitmap);
        return bitmap;
    };
}

test('a page is decoded only while pictures are cut from it', async t => {
    const device = await Device.start(t, phone);
    await device.page.addInitScript(countDecoded);
    await device.open();
    await device.reachMenu(places.spanish);
    await device.newVillage();
    const decoded = () => device.page.evaluate(() => window.decodedPixels());
    // The figures of the map are all cut once they have gone round.
    await pause(settle);
    assert.equal(await decoded(), 0);
    await device.tap(villageBar.research);
    await eventually(async () => assert.ok(await decoded() > 0, 'the research screen was drawn undecoded'));
    await eventually(async () => assert.equal(await decoded(), 0));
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
    // A second after the last picture was cut from them, the pages are let go.
    await pause(settle);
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
