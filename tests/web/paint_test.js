// What the page draws, and when.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {Device, phone} from './device.js';
import {Driver, places} from './driver.js';
import {installLoneScreen} from './lone_screen.js';

const flag = places.spanish;

/** Counts what is done to the screen's canvas and to any other, from the page's first line on. */
function overhear(device) {
    return device.context.addInitScript(() => {
        const heard = window.heardDrawing = {onScreen: 0, scaled: 0, clips: 0, elsewhere: 0, pixels: 0, readBack: 0};
        // Reading a few pixels, as the page does once to learn how the browser smooths pictures, costs nothing.
        for (const {prototype} of [CanvasRenderingContext2D, OffscreenCanvasRenderingContext2D]) {
            const {getImageData} = prototype;
            prototype.getImageData = function (...area) {
                heard.readBack += area[2] * area[3] > 100;
                return getImageData.apply(this, area);
            };
        }
        const {prototype} = CanvasRenderingContext2D;
        const onScreen = context => context.canvas.id === 'screen';
        const {drawImage, fillRect, clip} = prototype;
        prototype.drawImage = function (picture, ...place) {
            if (!onScreen(this)) {
                ++heard.elsewhere;
            } else {
                ++heard.onScreen;
                const [width, height] = place.length === 8 ? place.slice(6) : [picture.width, picture.height];
                heard.pixels += width * height;
                heard.scaled += place.length === 8 && (place[2] !== place[6] || place[3] !== place[7]);
                heard.scaled += place.length === 4;
            }
            return drawImage.call(this, picture, ...place);
        };
        prototype.fillRect = function (...area) {
            if (onScreen(this)) {
                ++heard.onScreen;
                heard.pixels += area[2] * area[3];
            }
            return fillRect.apply(this, area);
        };
        prototype.clip = function (...path) {
            heard.clips += onScreen(this);
            return clip.apply(this, path);
        };
        const offscreen = OffscreenCanvasRenderingContext2D.prototype;
        const drawOffscreen = offscreen.drawImage;
        offscreen.drawImage = function (...drawn) {
            ++heard.elsewhere;
            return drawOffscreen.apply(this, drawn);
        };
    });
}

/** What the page drew in a second, and how much of the canvas that covered. */
async function drawingInASecond(device) {
    const start = await device.page.evaluate(() => ({...window.heardDrawing}));
    await pause(1000);
    return device.page.evaluate(([start]) => {
        const since = ([key, value]) => [key, value - start[key]];
        const heard = Object.fromEntries(Object.entries(window.heardDrawing).map(since));
        const canvas = document.getElementById('screen');
        return {...heard, canvases: heard.pixels / (canvas.width * canvas.height)};
    }, [start]);
}

test('a still screen draws nothing; the village draws only what changed, each picture as it was resampled once, ' +
     'and a tap shows in its own event', async t => {
    const strings = (await (await Driver.atSlots(t, {flag})).run('strings')).strings;
    const device = await Device.start(t, phone);
    await overhear(device);
    await device.openSlots(flag);
    await pause(1000);
    const still = await drawingInASecond(device);
    assert.equal(still.onScreen, 0, 'the list of slots keeps drawing');

    await device.tap(places.create, places.africa, places.continue, places.noTutorial);
    await device.sees(strings.endTurnButtonString);
    await device.closeDialogs();
    await pause(1000);
    const village = await drawingInASecond(device);
    assert.ok(village.onScreen > 0, 'the waves do not move');
    assert.ok(village.canvases < 3, `a second of the village drew ${village.canvases.toFixed(1)} canvases`);
    assert.deepEqual([village.scaled, village.clips, village.elsewhere], [0, 0, 0],
                     'pictures are scaled, clipped or resampled again as they are drawn');

    // The gatherer's figure is cut from a page that is not decoded, and its frame waits for it. The minus, pressed
    // once it has gone round, shows a look never shown before, from a page that was let go meanwhile.
    await device.tap(places.gather);
    await pause(1500);
    await device.page.evaluate(() => {
        let before = null;
        addEventListener('pointerup', () => {
            before = window.heardDrawing.pixels;
        }, {capture: true, once: true});
        addEventListener('pointerup', () => {
            window.drawnInTap = window.heardDrawing.pixels > before;
        }, {once: true});
    });
    await device.tap(places.ungather);
    assert.equal(await device.page.evaluate(() => window.drawnInTap), true, 'the tap waits for the next frame to show');
    assert.equal(await device.page.evaluate(() => window.heardDrawing.readBack), 0, 'pictures were read back');
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: paints the commands on a canvas of its own, after a clip set by the frame's earlier commands,
 *  and answers the colours of the pixels asked for. */
async function paintAfterClip({clip, commands, pixels}) {
    const {screen, canvas} = await loneScreen(100, 100);
    const red = document.createElement('canvas');
    [red.width, red.height] = [10, 10];
    const context = red.getContext('2d');
    context.fillStyle = '#f00';
    context.fillRect(0, 0, 10, 10);
    screen.keepPage(1, {bitmap: red, quality: 'high'});
    screen.clip(clip);
    screen.paint(commands);
    return colorsAt(canvas, pixels);
}

test('what comes before a frame\'s first clip is drawn in the clip that stood before it', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    // A picture at (0, 0), then a blue fill in a clip of its own to the right: as after a text in a changed area.
    const [picture, clip, fill] = [2, 0, 1];
    const commands = [
        picture, 0, 1, 0, 0, 10, 10, 0, 0, 10, 10, 0, 1,
        clip, 50, 0, 10, 10,
        fill, 50, 0, 10, 10, 0xff, 1,
    ];
    await device.evaluate(installLoneScreen);
    const colors = await device.page.evaluate(
        paintAfterClip, {clip: {x: 0, y: 0, width: 20, height: 20}, commands, pixels: [[5, 5], [55, 5]]});
    assert.deepEqual(colors, ['255,0,0', '0,0,255']);
});

/** Runs in the page: a frame that waits for its page, the program numbering its pictures afresh, and a look cut ahead
 *  in the new numbering; answers the colours of the two pictures of the frame. */
async function prepareWhileAFrameWaits() {
    const {screen, canvas} = await loneScreen(100, 100);
    const painted = (width, colors) => {
        const page = document.createElement('canvas');
        [page.width, page.height] = [width, 10];
        const context = page.getContext('2d');
        colors.forEach((color, index) => {
            context.fillStyle = color;
            context.fillRect(10 * index, 0, 10, 10);
        });
        return page;
    };
    const blue = await new Promise(resolve => painted(10, ['#00f']).toBlob(resolve));
    // A page at hand, red then green, and one still to decode.
    screen.keepPage(1, {bitmap: painted(20, ['#f00', '#0f0']), quality: 'high'});
    screen.keepPage(2, {path: 'blue', file: blue, bitmap: null, quality: 'high', opaque: false, decoding: null});
    const [clip, picture] = [0, 2];
    // Picture 0 is the red half, picture 1 the blue page; then picture 0 is the green half.
    screen.paint([clip, 0, 0, 100, 100, picture, 0, 1, 0, 0, 10, 10, 0, 0, 10, 10, 0, 1,
                  picture, 1, 2, 0, 0, 10, 10, 30, 0, 10, 10, 0, 1]);
    screen.forgetPictures();
    screen.prepare([0, 1, 10, 0, 10, 10, 0, 0, 10, 10, 0]);
    await screen.whenDrawn();
    return colorsAt(canvas, [[5, 5], [35, 5]]);
}

test('a look cut ahead while a frame waits for its page does not take the place of that frame\'s picture', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    await device.evaluate(installLoneScreen);
    assert.deepEqual(await device.page.evaluate(prepareWhileAFrameWaits), ['255,0,0', '0,0,255']);
});

test('a command of a kind that the page does not know stops the game with a message, and is not drawn', async t => {
    const device = await Device.start(t, phone);
    const {page} = device;
    await device.open();
    await device.sees('SELECT YOUR LANGUAGE');
    await page.evaluate(async () => {
        const {prototype} = (await import('./screen.js')).Screen;
        const {paint} = prototype;
        const red = document.createElement('canvas');
        [red.width, red.height] = [10, 10];
        Object.assign(red.getContext('2d'), {fillStyle: '#f00'}).fillRect(0, 0, 10, 10);
        prototype.paint = function (commands) {
            prototype.paint = paint;
            this.keepPage(-1, {bitmap: red, quality: 'high'});
            // The numbers that a picture of that page at the corner would have after its kind.
            paint.call(this, [...commands, 99, 1e6, -1, 0, 0, 10, 10, 0, 0, 10, 10, 0, 1]);
        };
        dispatchEvent(new Event('resize'));
    });
    await page.locator('#gameEnded').waitFor();
    assert.match(await page.locator('#gameEnded p').textContent(), /unknown kind, 99/);
    assert.ok(device.errors.some(line => /unknown kind, 99/.test(line)), device.errors.join('\n'));
    const corner = await page.evaluate(() => [...document.getElementById('screen').getContext('2d')
        .getImageData(5, 5, 1, 1).data.slice(0, 3)].join());
    assert.notEqual(corner, '255,0,0');
});

/** Runs in the page: notes the largest number of a picture that the program draws. */
function watchPictureNumbers() {
    window.largestPicture = -1;
    addEventListener('DOMContentLoaded', async () => {
        const {prototype} = (await import('./screen.js')).Screen;
        const {drawPicture} = prototype;
        prototype.drawPicture = function (picture, ...drawn) {
            window.largestPicture = Math.max(window.largestPicture, picture);
            return drawPicture.call(this, picture, ...drawn);
        };
    });
}

test('the pictures that the program numbers for the page are bounded, however often the screen changes size',
     async t => {
    const device = await Device.start(t, phone);
    const {page} = device;
    await page.addInitScript(watchPictureNumbers);
    await device.open();
    await device.reachMenu(flag);
    const largest = [];
    for (let size = 0; size < 60; ++size) {
        await device.resize({width: 700 + 5 * size, height: 360 + 2 * size});
        await device.sees('V.1.5.5');
        largest.push(await page.evaluate(() => window.largestPicture));
    }
    // The numbers start again at each size, as the page lets the pictures of the old size go.
    assert.ok(Math.max(...largest) <= 2 * largest[0], `pictures numbered up to ${largest.join(', ')}`);
});

test('a browser without off-screen canvases, or one that cannot take a bitmap off one, draws the same screen',
     async t => {
    const device = await Device.start(t, phone);
    await device.context.addInitScript(() => {
        if (location.search === '?without')
            delete window.OffscreenCanvas;
        if (location.search === '?failing') {
            OffscreenCanvas.prototype.transferToImageBitmap = () => {
                throw new DOMException('no room', 'UnknownError');
            };
        }
    });
    const flags = async search => {
        await device.newPage();
        await device.page.goto(device.host.address + search);
        await device.sees('SELECT YOUR LANGUAGE');
        await pause(1000);
        return device.page.evaluate(() => document.getElementById('screen').toDataURL());
    };
    const withThem = await flags('');
    // Compared whole, as a failure would print both pictures otherwise.
    assert.ok(await flags('?without') === withThem, 'the flags look otherwise');
    assert.ok(await flags('?failing') === withThem, 'the flags look otherwise where no bitmap can be had');
    assert.deepEqual(device.errors, []);
});
