// The site in WebKitGTK's MiniBrowser, as a desktop window the size of a phone.
import assert from 'node:assert/strict';
import test from 'node:test';

import {places, villageBar as bar} from './driver.js';
import {testEngine} from './engine_tests.js';
import {WebKit} from './engines.js';

testEngine(WebKit);

/** Runs in the page: counts the bitmaps decoded from here on, the most pictures decoded at once, and whether each new
 *  canvas draws on the processor. */
function noteDrawing() {
    window.drawing = {bitmaps: 0, onProcessor: [], decoding: 0, mostAtOnce: 0};
    const {decode: decodeImage} = HTMLImageElement.prototype;
    HTMLImageElement.prototype.decode = async function () {
        drawing.mostAtOnce = Math.max(drawing.mostAtOnce, ++drawing.decoding);
        try {
            return await decodeImage.call(this);
        } finally {
            --drawing.decoding;
        }
    };
    const {createImageBitmap: decode} = window;
    window.createImageBitmap = (...sources) => {
        ++drawing.bitmaps;
        return decode(...sources);
    };
    const {getContext} = HTMLCanvasElement.prototype;
    HTMLCanvasElement.prototype.getContext = function (kind, options) {
        drawing.onProcessor.push(options?.willReadFrequently === true);
        return getContext.call(this, kind, options);
    };
}

// Drawn with the graphics library, WebKit kept what every decoded page had held: hundreds of mebibytes at a
// phone's pixels.
test('WebKit decodes no page into a bitmap, one page at a time, and draws every canvas on the processor', async t => {
    const webkit = await WebKit.start(t, {viewport: {width: 844, height: 390}, locale: 'en-GB'});
    await webkit.open();
    await webkit.reachMenu(places.spanish);
    await webkit.evaluate(noteDrawing);
    await webkit.newVillage();
    await webkit.tap(bar.research, bar.buildings, bar.evolution, bar.village);
    const {bitmaps, onProcessor, mostAtOnce} = await webkit.evaluate(() => window.drawing);
    assert.equal(bitmaps, 0);
    // Its heap keeps the most that it held, and a screen's pages decoded at once raised that by one each.
    assert.equal(mostAtOnce, 1);
    assert.ok(onProcessor.length > 0 && onProcessor.every(Boolean), `${onProcessor}`);
    const screenOnProcessor = () => document.getElementById('screen').getContext('2d').getContextAttributes()
        .willReadFrequently;
    assert.equal(await webkit.evaluate(screenOnProcessor), true);
});
