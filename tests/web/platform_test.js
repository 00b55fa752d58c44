// What a device owes the game.
import assert from 'node:assert/strict';
import {setTimeout as pause} from 'node:timers/promises';
import test from 'node:test';

import {compact, Device, eventually, phone, smallPhone} from './device.js';
import {Driver, places} from './driver.js';
import {atPhoneRate, joints, menuTrack, overhearSound} from './music.js';

const flag = places.spanish;
const saveFailed = 'No se ha podido guardar la partida';
const notSavedYet = 'Esta partida aún no se ha guardado nunca';
const earlierSaveSafe = 'La anterior sigue a salvo';
const damagedNotKept = 'No había espacio para conservar la partida dañada';
const storageRefused = 'Este navegador no permite guardar datos';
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
    await page.addInitScript(overhearSound);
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
    const sound = () => page.evaluate(() => [heard.pieces.length > 0, heard.stops, heard.music.context.state,
                                             heard.music.gain.value]);
    const playing = [true, 0, 'running', 1];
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
    // The game's own save: another's in its place would be kept aside first, which a full storage cannot.
    const saved = await device.slot();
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
    assert.equal(await device.slot(), saved);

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

test('a damaged save with no room for its copy gives way to a new game, which the next visit finds', async t => {
    const strings = await spanish(t);
    const device = await Device.start(t, smallPhone);
    await device.open();
    const copyFits = await device.page.evaluate(free => {
        localStorage.clear();
        localStorage.setItem('Kaldermoor/Profile1', '{"saveData": {"turnNum": '.padEnd(20_000, '7'));
        for (let size = 1 << 22, key = 0; size >= 1; ++key) {
            try {
                localStorage.setItem(key, 'x'.repeat(size));
            } catch {
                size >>= 1;
            }
        }
        localStorage.setItem(0, localStorage.getItem(0).slice(free));
        try {
            localStorage.setItem('copy', 'x'.repeat(20_000));
            return true;
        } catch {
            return false;
        }
    }, 12_000);
    assert.equal(copyFits, false);

    await device.reachMenu(flag);
    await device.tap(places.play);
    await startGame(device, strings);
    await device.endTurn();
    await device.sees(damagedNotKept);
    await device.shot('damaged-not-kept');
    assert.equal(JSON.parse(await device.slot()).saveData.turnNum, 2);

    await device.openSlots(flag);
    await device.sees(strings.startButtonString);
    assert.deepEqual(device.errors, []);
});

for (const [refusal, refuse] of Object.entries({
    'cannot be reached': () => Object.defineProperty(window, 'localStorage', {
        get() {
            throw new DOMException('refused', 'SecurityError');
        },
    }),
    'takes nothing': () => {
        Storage.prototype.setItem = () => {
            throw new DOMException('no room', 'QuotaExceededError');
        };
    },
})) {
    test(`storage that ${refusal} is told before a game, and no turn claims an earlier save`, async t => {
        const strings = await spanish(t);
        const device = await Device.start(t, smallPhone);
        await device.page.addInitScript(refuse);
        await device.open();
        await device.reachMenu(flag);
        await device.sees(storageRefused);
        await device.shot(`storage-refused-${refusal.replace(/ /g, '-')}`);
        await device.tap(places.play);
        await startGame(device, strings);
        await device.tap(places.endTurn);
        await device.sees(notSavedYet);
        assert.ok(!compact(await device.reading()).includes(compact(earlierSaveSafe)));
        assert.deepEqual(device.errors, []);
    });
}

/** Runs in the page: notes what the game asks of the wake lock, and hides or shows the page. */
function overhear() {
    window.locks = [];
    navigator.wakeLock.request = async () => locks[locks.push({}) - 1];
    window.setHidden = hidden => {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        if (hidden)
            locks.at(-1).onrelease();
        document.dispatchEvent(new Event('visibilitychange'));
    };
}

test('sound and the wake lock follow the foreground; one finger counts; a link opens a new tab', async t => {
    const device = await Device.start(t, smallPhone);
    const {page, context, devTools} = device;
    await page.addInitScript(overhear);
    await page.addInitScript(overhearSound);
    await device.open();
    await device.reachMenu(flag);
    const state = () => page.evaluate(() => ({
        effects: heard.effects.length,
        music: heard.pieces.length > 0,
        stops: heard.stops,
        sound: heard.music.context.state,
        volume: heard.music.gain.value,
        locks: locks.length,
    }));
    // The splash, which the first tap set off, sounded; the music started once and goes on.
    const started = {effects: 1, music: true, stops: 0};
    for (const [hidden, expected] of [[false, {sound: 'running', volume: 1, locks: 1}],
                                      [true, {sound: 'suspended', volume: 0, locks: 1}],
                                      [false, {sound: 'running', volume: 1, locks: 2}]]) {
        await page.evaluate(value => setHidden(value), hidden);
        await eventually(async () => assert.deepEqual(await state(), {...started, ...expected}));
    }
    const pieces = await page.evaluate(() => heard.pieces.length);
    await eventually(async () => assert.ok(await page.evaluate(() => heard.pieces.length) > pieces));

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

/** Runs in the page: a browser that cannot decode Ogg, as Safari before 18.4, and says so if `oggAnswer` is "". */
function refuseOgg(oggAnswer) {
    const {canPlayType} = HTMLMediaElement.prototype;
    HTMLMediaElement.prototype.canPlayType = function (type) {
        return type.includes('ogg') ? oggAnswer : canPlayType.call(this, type);
    };
    const {decodeAudioData} = BaseAudioContext.prototype;
    BaseAudioContext.prototype.decodeAudioData = function (data) {
        const isOgg = new TextDecoder().decode(data.slice(0, 4)) === 'OggS';
        return isOgg ? Promise.reject(new DOMException('Unable to decode audio data', 'EncodingError'))
                     : decodeAudioData.call(this, data);
    };
}

/** An MP3 without its first frame, which tells the decoder how much silence the encoder added: some keep it. */
function untagged(mp3) {
    const kilobitsASecond = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320][mp3[2] >> 4];
    const padding = (mp3[2] >> 1) & 1;
    return mp3.subarray(Math.floor(144_000 * kilobitsASecond / 44_100) + padding);
}

/** Runs in the page: how loud the first tap's effect is where it starts. */
function effectStart() {
    const [{buffer, offset}] = heard.effects;
    const at = Math.round(offset * buffer.sampleRate);
    const samples = buffer.getChannelData(0).slice(at, at + Math.round(0.005 * buffer.sampleRate));
    return 10 * Math.log10(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
}

test('where Ogg cannot be decoded, the MP3 copies are played at once, loop without a gap, and are kept', async t => {
    for (const {oggAnswer, decoderKeepsDelay, phoneRate, offline} of [
        {oggAnswer: '', decoderKeepsDelay: false, phoneRate: false, offline: true},
        {oggAnswer: 'probably', decoderKeepsDelay: false, phoneRate: false, offline: true},
        {oggAnswer: 'maybe', decoderKeepsDelay: true, phoneRate: true, offline: false},
    ]) {
        const device = await Device.start(t, smallPhone);
        const {page, host} = device;
        // The effects' MP3s tell their delay; the music's pieces never do, so every decoder keeps it there.
        if (decoderKeepsDelay)
            host.alter = (path, content) => path.endsWith('.mp3') ? untagged(content) : content;
        if (!offline)
            await page.addInitScript(() => delete Navigator.prototype.serviceWorker);
        if (phoneRate)
            await page.addInitScript(atPhoneRate);
        await page.addInitScript(refuseOgg, oggAnswer);
        await page.addInitScript(overhearSound);
        await device.open();
        await device.reachMenu(flag);
        const sent = () => new Set(host.sent.map(({path}) => path).filter(path => /^ast\/(sounds|mp3)\//.test(path)));
        // The first tap's effect sounds from its first moment; the music plays, and joins its pieces and its loop
        // without a gap or a click, whatever the decoder's delay.
        await eventually(async () => assert.deepEqual(await page.evaluate(() => [heard.effects.length,
                                                                                 heard.pieces.length > 0]), [1, true]));
        const level = await page.evaluate(effectStart);
        assert.ok(level > -40, `${level} dB`);
        const music = await page.evaluate(joints, menuTrack('mp3'));
        assert.ok(music.start > -50, `${music.start} dB`);
        assert.ok(music.joints >= music.pieces, `${music.joints} joints`);
        assert.ok(music.seam < -12 && music.step < 1.5, `the music after a joint differs by ${music.seam} dB, ` +
                  `and steps ${music.step} times as far as its own steps`);
        assert.ok(sent().has('ast/mp3/splashSound.mp3') && sent().has(menuTrack('mp3')));

        if (offline) {
            await device.keptOffline();
            const kept = () => page.evaluate(async () => {
                const cache = await caches.open((await caches.keys())[0]);
                return (await cache.keys()).map(({url}) => new URL(url).pathname.match(/\/ast\/(sounds|mp3)\//)?.[1]);
            });
            await eventually(async () => {
                const worker = await page.evaluate(async () => {
                    const {installing, waiting, active} = await navigator.serviceWorker.getRegistration();
                    return (installing ?? waiting ?? active).scriptURL;
                });
                assert.match(worker, /sounds=mp3/);
            });
            if (oggAnswer === '') {
                await eventually(async () => assert.ok((await kept()).includes('mp3')));
                assert.ok(!(await kept()).includes('sounds'));
                assert.ok(![...sent()].some(path => path.startsWith('ast/sounds/')));
            }
        }
        assert.deepEqual(device.errors, []);
        await device.context.close();
    }
});

test('a browser that cannot decode the sounds plays in silence', async t => {
    const device = await Device.start(t, smallPhone);
    device.host.alter = (path, content) => /\.(ogg|mp3|pieces)$/.test(path) ? Buffer.from('not a sound') : content;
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

test('Enter ends the typing as a tap beside the field does, and the name stays', async t => {
    const device = await Device.start(t, smallPhone);
    const {page} = device;
    const field = page.locator('#typing');
    await device.openSlots(flag);
    await device.tap(places.create, places.africa, places.name);
    await page.keyboard.type('Ayşe');
    await page.keyboard.press('Enter');
    // The game closes the field itself once it has stopped its caret.
    await field.waitFor({state: 'hidden'});
    assert.equal(await page.evaluate(() => document.activeElement.id), '');
    await device.sees('Ayşe');
    await device.tap(places.name);
    await field.waitFor();
    assert.equal(await field.inputValue(), 'Ayşe');
    assert.deepEqual(device.errors, []);
});

test('a second tab downloads and touches nothing, says why in the best language known, and plays once the first is closed', async t => {
    const strings = await spanish(t);
    for (const {locale, locks, says} of [
        {locale: 'es-ES', locks: true, says: 'El juego ya está abierto en otra pestaña'},
        {locale: 'tr-TR', locks: false, says: 'Oyun başka bir sekmede ya da pencerede zaten açık'},
        {locale: 'ru-RU', locks: true, says: 'Игра уже открыта в другой вкладке'},
        {locale: 'zh-CN', locks: false, says: '游戏已在另一个标签页或窗口中打开'},
    ]) {
        const device = await Device.start(t, {...smallPhone, locale});
        if (!locks)
            await device.context.addInitScript(() => delete Navigator.prototype.locks);
        await device.openSlots(flag);
        await startGame(device, strings);
        await device.endTurn();
        const [first, saved] = [device.page, await device.slot()];
        const second = device.page = await device.context.newPage();
        second.on('pageerror', error => device.errors.push(error.stack));
        await device.open();
        await device.page.getByText(says).waitFor();
        await device.shot(`second-tab-${locale}`);
        assert.ok(await device.page.locator('canvas').isHidden());
        const fetched = await device.page.evaluate(() => performance.getEntriesByType('resource').map(file => file.name));
        assert.deepEqual(fetched.filter(name => /\.(wasm|ttf|otf|webp)|index\.json/.test(name)), []);
        assert.equal(await device.slot(), saved);

        // The first plays on.
        device.page = first;
        await device.closeDialogs();
        await device.endTurn();
        await first.close();
        device.page = second;
        await second.getByRole('alert').getByRole('button').tap();
        await device.reachMenu(flag);
        assert.deepEqual(device.errors, []);
        await device.context.close();
    }
});

/** A game a turn old, in a browser without locks, whose tab holds the saves by a lease. */
async function playWithoutLocks(t) {
    const strings = await spanish(t);
    const device = await Device.start(t, {...smallPhone, locale: 'es-ES'});
    await device.context.addInitScript(() => delete Navigator.prototype.locks);
    await device.openSlots(flag);
    await startGame(device, strings);
    await device.endTurn();
    await device.closeDialogs();
    return {strings, device};
}

test('without locks, a tab frozen past its lease while another played and closed writes nothing more', async t => {
    const {strings, device} = await playWithoutLocks(t);
    const first = device.page;
    // As a phone stops a tab in the background: its scripts, timers and renewals stand still.
    await device.devTools.send('Debugger.enable');
    await device.devTools.send('Debugger.pause');
    await pause(11_000);

    const second = device.page = await device.context.newPage();
    second.on('pageerror', error => device.errors.push(error.stack));
    await device.playOnInFirstSlot(flag, strings);
    const playedMeanwhile = await device.slot();
    await second.close();

    device.page = first;
    await device.devTools.send('Debugger.resume');
    await device.tap(places.endTurn);
    await first.getByText('El juego ya está abierto en otra pestaña').waitFor();
    assert.equal(await device.slot(), playedMeanwhile);
    assert.deepEqual(device.errors, []);
});

test('without locks, a tab that was away while another took the saves writes nothing more and says why', async t => {
    const {device} = await playWithoutLocks(t);
    const saved = await device.slot();
    // What a tab opened meanwhile leaves, while this one lay frozen in the background.
    await device.page.evaluate(() => localStorage.setItem('Kaldermoor/heldBy',
        JSON.stringify({holder: 'another tab', until: Date.now() + 60_000})));
    await device.tap(places.endTurn);
    await device.page.getByText('El juego ya está abierto en otra pestaña').waitFor();
    assert.equal(await device.slot(), saved);
    assert.deepEqual(device.errors, []);
});
