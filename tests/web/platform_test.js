// What a device owes the game.
import assert from 'node:assert/strict';
import test from 'node:test';

import {Device, eventually, phone, smallPhone} from './device.js';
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
    const device = await Device.start(t, {...phone, viewport: {width: 620, height: 600}});
    const {page} = device;
    await device.openSlots(flag);
    await startGame(device, strings);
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

test('held upright, a picture covers the game until it is turned; the name, game and music go on', async t => {
    const strings = await spanish(t);
    const upright = {width: 390, height: 844};
    const device = await Device.start(t, {...phone, viewport: upright});
    const {page} = device;
    await page.addInitScript(overhear);
    const covered = () => page.evaluate(() => document.elementFromPoint(innerWidth / 2, innerHeight / 2).id);
    const turn = async viewport => {
        await page.setViewportSize(viewport);
        await eventually(async () => assert.equal(await covered(), viewport === upright ? 'turnDevice' : 'screen'));
    };
    await device.open();
    await device.sees('SELECT YOUR LANGUAGE');
    await eventually(async () => assert.equal(await covered(), 'turnDevice'));
    await device.shot('upright');

    await turn(phone.viewport);
    await device.tap(flag);
    await device.sees('V.1.5.5');
    await device.tap(places.play, places.create, places.africa, places.name);
    await page.keyboard.type('Ayla');
    // The menu's music, once it has arrived, must neither stop nor start again. Effects may still be arriving.
    const sound = () => page.evaluate(() => [heard.sources.filter(source => source.loop).length,
                                             heard.music.context.state, heard.music.gain.value]);
    const playing = [1, 'running', 1];
    await eventually(async () => assert.deepEqual(await sound(), playing));
    await turn(upright);
    // A tap on the picture reaches nothing below it.
    await device.tap(places.continue);
    await turn(phone.viewport);
    assert.deepEqual(await sound(), playing);
    await page.keyboard.type('x');
    await device.sees('Aylax');
    assert.equal(await page.$eval('canvas', canvas => canvas.width), 2532);
    await device.tap(places.continue);
    await device.sees(strings.tutorialTitleString);
    assert.deepEqual(device.errors, []);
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

/** Runs in the page: a keyboard that covers the page leaves its layout alone and shrinks what can be seen of it. */
function coverBelow(height) {
    if (height === null)
        delete visualViewport.height;
    else
        Object.defineProperty(visualViewport, 'height', {value: height, configurable: true});
    visualViewport.dispatchEvent(new Event('resize'));
}

const shrunk = height => ({...phone.viewport, height});
/** What each keyboard does in turn to the page: it covers all but so many pixels of it, or makes it so large. */
const keyboards = {
    'covers the page': [{covers: 170}],
    'shrinks the page': [{page: shrunk(170)}],
    'covers the page, then shrinks it': [{covers: 170}, {page: shrunk(170)}],
    'shrinks the page, then covers more of it': [{page: shrunk(220)}, {covers: 150}],
    'shrinks the page, which is turned upright and back': [{page: shrunk(170)}, {page: {width: 390, height: 500}},
                                                          {page: shrunk(170)}],
    'is a hardware one': [],
};

test('under every keyboard the name stays in sight with the game around it, and the game comes back whole', async t => {
    const strings = await spanish(t);
    const device = await Device.start(t, phone);
    const {page} = device;
    const box = selector => page.locator(selector).boundingBox();
    for (const [keyboard, steps] of Object.entries(keyboards)) {
        await device.openSlots(flag);
        await device.tap(places.create, places.africa, places.name);
        await page.keyboard.type('A name that is far too long');
        assert.equal(await page.inputValue('input'), 'A name that ');

        const continueX = (await device.locate(places.continue)).x;
        let visible = phone.viewport.height;
        for (const {covers, page: size} of steps) {
            if (size)
                await page.setViewportSize(size);
            else
                await page.evaluate(coverBelow, covers);
            visible = Math.min(covers ?? visible, size?.height ?? visible);
        }
        // Tapped again while the keyboard is up, the field opens it anew.
        for (const tapped of [false, true]) {
            if (tapped) {
                const field = await box('input');
                await page.touchscreen.tap(field.x + field.width / 2, field.y + field.height / 2);
            }
            await eventually(async () => {
                const [field, game] = [await box('input'), await box('canvas')];
                const inSight = field.y >= 0 && field.y + field.height <= visible + 1;
                assert.ok(inSight, `${keyboard}: the field is at ${field.y}`);
                assert.deepEqual([game.width, game.height], [phone.viewport.width, phone.viewport.height], keyboard);
                assert.ok(game.y <= 0 && game.y + game.height >= visible, `${keyboard}: the game is at ${game.y}`);
            });
            assert.deepEqual(await page.$eval('canvas', canvas => [canvas.width, canvas.height]), [2532, 1170]);
        }
        await device.shot(`keyboard-${keyboard.replaceAll(' ', '-').replaceAll(',', '')}`);

        // The button beside the field still works, and closes the keyboard.
        const field = await box('input');
        await page.touchscreen.tap(continueX, field.y + field.height / 2);
        await device.sees(strings.tutorialTitleString);
        await page.evaluate(coverBelow, null);
        await page.setViewportSize(phone.viewport);
        await eventually(async () => assert.deepEqual(await box('canvas'), {x: 0, y: 0, ...phone.viewport}));
        assert.deepEqual(await page.$eval('canvas', canvas => [canvas.width, canvas.height]), [2532, 1170]);
    }
    await device.shot('keyboard-closed');
    assert.deepEqual(device.errors, []);
});
