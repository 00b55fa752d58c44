// The site in WebKitGTK's MiniBrowser, as a desktop window the size of a phone.
import assert from 'node:assert/strict';
import test from 'node:test';

import {places, villageBar as bar} from './driver.js';
import {testEngine} from './engine_tests.js';
import {WebKit} from './engines.js';
import {installLoneScreen} from './lone_screen.js';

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

/** Runs in the page: paints one frame of three squares, red, green and blue, each from a page of its own that is not
 *  decoded, on a screen so small that its pictures overflow what it keeps, and answers the most pages that were
 *  decoded at once, how often each was decoded, and the colours drawn. */
async function paintFromThreePages() {
    const {screen, canvas} = await loneScreen(30, 5);
    let [held, most] = [0, 0];
    const colors = ['#f00', '#0f0', '#00f'];
    const decodes = colors.map(() => 0);
    for (const [index, color] of colors.entries()) {
        const square = Object.assign(document.createElement('canvas'), {width: 10, height: 10});
        Object.assign(square.getContext('2d'), {fillStyle: color}).fillRect(0, 0, 10, 10);
        const file = await new Promise(resolve => square.toBlob(resolve));
        let bitmap = null;
        screen.keepPage(index + 1, {
            path: color, file, quality: 'high', opaque: false, decoding: null,
            get bitmap() {
                return bitmap;
            },
            set bitmap(value) {
                decodes[index] += value !== null;
                held += (value !== null) - (bitmap !== null);
                most = Math.max(most, held);
                bitmap = value;
            },
        });
    }
    screen.clip({x: 0, y: 0, width: 30, height: 5});
    // Each a picture: its number, its page, the square on the page, and where it goes, unmirrored and opaque.
    screen.paint(colors.flatMap((_, index) => [2, index + 1, index + 1, 0, 0, 10, 10, 10 * index, 0, 10, 10, 0, 1]));
    const drawn = await Promise.race([screen.whenDrawn().then(() => true),
                                      new Promise(resolve => setTimeout(() => resolve(false), 10_000))]);
    return {drawn, most, decodes, colors: colorsAt(canvas, [[5, 2], [15, 2], [25, 2]])};
}

// The pages of a screen decoded together raised WebKit's heap, which stays at the most that it held, by one each.
test('in WebKit, a frame cuts its pictures from each page as it is decoded, and lets the page go before the next',
     async t => {
         const webkit = await WebKit.start(t, {viewport: {width: 844, height: 390}, locale: 'en-GB'});
         await webkit.open();
         await webkit.evaluate(installLoneScreen);
         assert.deepEqual(await webkit.evaluate(paintFromThreePages),
                          {drawn: true, most: 1, decodes: [1, 1, 1], colors: ['255,0,0', '0,255,0', '0,0,255']});
     });
