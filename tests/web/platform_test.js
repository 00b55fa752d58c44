// What a device owes the game.
import assert from 'node:assert/strict';
import test from 'node:test';

import {compact, Device, eventually, phone, smallPhone} from './device.js';
import {Driver, places} from './driver.js';

const flag = places.spanish;
const saveFailed = 'No se ha podido guardar la partida';
const spanish = async t => (await (await Driver.atSlots(t, {flag})).run('strings')).strings;

async function startGame(device, strings) {
    await device.tap(places.create, places.africa, places.continue, places.noTutorial);
    await device.sees(strings.endTurnButtonString);
    await device.closeDialogs();
}

test('turned or resized, the game stays whole; back asks, then quits to a page that starts it again', async t => {
    const strings = await spanish(t);
    const device = await Device.start(t, {...phone, viewport: {width: 390, height: 844}});
    const {page} = device;
    await device.openSlots(flag);
    await startGame(device, strings);
    await device.shot('upright');
    for (const viewport of [phone.viewport, {width: 620, height: 600}]) {
        await device.resize(viewport);
        const width = () => page.$eval('canvas', canvas => canvas.width);
        await eventually(async () => assert.equal(await width(), 3 * viewport.width));
        await device.closeDialogs();
        await device.endTurn();
    }
    await device.resize(phone.viewport);

    for (const asked of [true, false, true]) {
        await page.evaluate(() => history.back());
        await eventually(async () => {
            const reading = (await device.reading()).toUpperCase();
            assert.equal(reading.includes(strings.exitWindowsTextDesc.toUpperCase().slice(0, 20)), asked);
            assert.ok(await page.evaluate(() => history.state));
        });
    }
    await device.tap([345, 360]);
    await page.getByText('Has salido del juego').waitFor();
    assert.ok(await page.locator('canvas').isHidden());
    await device.shot('quit');
    await page.getByRole('button', {name: 'Volver a jugar'}).tap();
    await device.sees('SELECT YOUR LANGUAGE');
    assert.deepEqual(device.errors, []);
});

test('captions take the capitals of the chosen language, as on the desktop', async t => {
    const driver = await Driver.atSlots(t, {flag: places.turkish});
    await driver.tap(places.create, 30);
    const device = await Device.start(t, phone);
    await device.openSlots(places.turkish);
    await device.tap(places.create);
    const expected = compact(await driver.reading());
    for (const caption of ['BÖLGESEÇİN', 'AFRİKA', 'BAŞLANGIÇ', 'MİLYONYILÖNCE', 'görmekiçinbirbölgeye'])
        assert.ok(expected.includes(caption), `"${caption}" is not in "${expected}"`);
    await eventually(async () => assert.equal(compact(await device.reading()), expected));
    await device.shot('turkish-regions');
});

test('storage that is full or refused is a failed write with its notice, and the old save stays', async t => {
    const strings = await spanish(t);
    const device = await Device.start(t, smallPhone);
    await device.openSlots(flag);
    await startGame(device, strings);
    await device.endTurn();
    await device.closeDialogs();
    await device.setSlot('an older, shorter save');
    await device.page.evaluate(() => {
        for (let size = 1 << 22, key = 0; size >= 1; ++key) {
            try {
                localStorage.setItem(key, 'x'.repeat(size));
            } catch {
                size >>= 1;
            }
        }
    });
    await device.tap(places.endTurn);
    await device.sees(saveFailed);
    await device.shot('storage-full');
    assert.equal(await device.slot(), 'an older, shorter save');

    // That text is damaged as a save: a new game in its slot must not wipe it out.
    await device.page.evaluate(() => localStorage.clear());
    await device.setSlot('an older, shorter save');
    await device.openSlots(flag);
    await startGame(device, strings);
    await device.endTurn();
    assert.ok((await device.page.evaluate(() => Object.values(localStorage))).includes('an older, shorter save'));

    await device.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
        get() {
            throw new DOMException('refused', 'SecurityError');
        },
    }));
    await device.openSlots(flag);
    await startGame(device, strings);
    await device.tap(places.endTurn);
    await device.sees(saveFailed);
    assert.deepEqual(device.errors, []);
});

/** Runs in the page: notes what the game asks of the loudspeaker and the wake lock. */
function overhear() {
    window.heard = {sources: [], locks: []};
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function () {
        heard.sources.push(this);
        start.call(this);
    };
    const {connect} = GainNode.prototype;
    GainNode.prototype.connect = function (output) {
        heard.music = this;
        connect.call(this, output);
    };
    navigator.wakeLock.request = async () => heard.locks[heard.locks.push({}) - 1];
    window.setHidden = hidden => {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        if (hidden)
            heard.locks.at(-1).onrelease();
        document.dispatchEvent(new Event('visibilitychange'));
    };
}

test('sound and the wake lock follow the foreground; one finger counts; a link opens a new tab', async t => {
    const device = await Device.start(t, smallPhone);
    const {page, context, devTools} = device;
    await page.addInitScript(overhear);
    await device.open();
    await device.reachMenu(flag);
    const state = () => page.evaluate(() => ({
        loops: heard.sources.map(source => source.loop),
        sound: heard.music.context.state,
        volume: heard.music.gain.value,
        locks: heard.locks.length,
    }));
    // The splash, which the first tap set off, sounded; the music started once and goes on.
    for (const [hidden, expected] of [[false, {sound: 'running', volume: 1, locks: 1}],
                                      [true, {sound: 'suspended', volume: 0, locks: 1}],
                                      [false, {sound: 'running', volume: 1, locks: 2}]]) {
        await page.evaluate(value => setHidden(value), hidden);
        await eventually(async () => {
            const {loops, ...rest} = await state();
            assert.deepEqual([loops, rest], [[false, true], expected]);
        });
    }

    // A pinch whose second finger lands on a button neither zooms nor presses it.
    const menu = await device.reading();
    const finger = async (point, id) => ({...await device.locate(point), id});
    const fingers = (...points) => Promise.all(points.map(finger));
    for (const [type, touchPoints] of [['touchStart', await fingers([400, 250])],
                                       ['touchStart', await fingers([400, 250], places.play)],
                                       ['touchMove', await fingers([200, 250], places.play)], ['touchEnd', []]])
        await devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
    assert.deepEqual([await device.reading(), await page.evaluate(() => visualViewport.scale)], [menu, 1]);

    await context.route(/support-en$/, route => route.fulfill({body: 'support'}));
    const [tab] = await Promise.all([context.waitForEvent('page'), device.tap(places.support)]);
    await tab.waitForURL(/\/support-en$/);
    assert.deepEqual([...device.errors, ...device.warnings], []);
});

test('a browser that cannot decode the sounds plays in silence', async t => {
    const device = await Device.start(t, smallPhone);
    device.host.alter = (path, content) => path.endsWith('.ogg') ? Buffer.from('not a sound') : content;
    await device.context.addInitScript(() => delete Navigator.prototype.serviceWorker);
    await device.openSlots(flag);
    await startGame(device, await spanish(t));
    assert.ok(device.warnings.some(line => line.startsWith('cannot play')));
    assert.deepEqual(device.errors, []);
});

test('the name stays in sight above the keyboard, where the button beside it still works', async t => {
    const strings = await spanish(t);
    const device = await Device.start(t, phone);
    const {page} = device;
    await device.openSlots(flag);
    await device.tap(places.create, places.africa, places.name);
    await page.keyboard.type('A name that is far too long');
    assert.equal(await page.inputValue('input'), 'A name that ');

    const aboveKeyboard = 150;
    await page.evaluate(value => {
        Object.defineProperty(visualViewport, 'height', {value});
        visualViewport.dispatchEvent(new Event('resize'));
    }, aboveKeyboard);
    const field = await page.locator('input').boundingBox();
    assert.ok(field.y >= 0 && field.y + field.height <= aboveKeyboard + 1);
    await page.touchscreen.tap((await device.locate(places.continue)).x, field.y + field.height / 2);
    await device.sees(strings.tutorialTitleString);
    assert.equal((await page.locator('canvas').boundingBox()).y, 0);
});
