// What the start asks of a slow network, a device without one, and a player who does not read Chinese.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {compact, Device, eventually, smallPhone} from './device.js';
import {places} from './driver.js';

/** Holds a file back until the test lets it go. */
function holdBack(host, name) {
    let release;
    const released = new Promise(resolve => release = resolve);
    host.alter = (path, content) => path.endsWith(name) ? released.then(() => content) : content;
    return release;
}

/** Runs in the page: notes each text that is drawn, and whether the Chinese font was there for it. */
function overhearTexts() {
    window.drawnTexts = [];
    const note = async () => {
        const {Fonts} = await import('./fonts.js');
        const {rasterise} = Fonts.prototype;
        Fonts.prototype.rasterise = function (run) {
            const chinese = [...document.fonts].some(face => face.family === 'kaldermoor-chinese');
            drawnTexts.push({text: run.text, chinese});
            return rasterise.call(this, run);
        };
    };
    addEventListener('DOMContentLoaded', note);
}

test('Spanish starts without the Chinese font, and a Chinese name is drawn again once it is there', async t => {
    const device = await Device.start(t, smallPhone);
    const {page} = device;
    const release = holdBack(device.host, 'chinese.otf');
    await page.addInitScript(overhearTexts);
    await device.openSlots(places.spanish);
    await device.tap(places.create, places.africa, places.name);
    await page.keyboard.insertText('部落');
    await eventually(async () => assert.ok(await page.evaluate(() => drawnTexts.some(({text}) => text === '部落'))));
    assert.equal(await page.evaluate(() => drawnTexts.some(({chinese}) => chinese)), false);
    release();
    // No resize, no typing: the font's arrival alone draws the name again.
    await eventually(async () => assert.ok(await page.evaluate(() => drawnTexts.some(
        ({text, chinese}) => text === '部落' && chinese))));
    await device.shot('chinese-name-in-spanish');
    assert.deepEqual(device.errors, []);
});

test('a Chinese font that fails to arrive troubles only the player who waits for it', async t => {
    for (const [flag, waits] of [[places.spanish, false], [places.chinese, true]]) {
        const device = await Device.start(t, smallPhone);
        const {host, page} = device;
        let broken = true;
        host.alter = (path, content) => path.endsWith('chinese.otf') && broken ? null : content;
        const tries = () => host.asked.filter(({path}) => path.endsWith('chinese.otf')).length;
        const notice = page.locator('#downloadFailed');
        await device.open();
        await device.sees('SELECT YOUR LANGUAGE');
        await eventually(() => assert.ok(tries() >= 1));
        await device.tap(flag);
        if (waits) {
            await notice.waitFor();
            await device.shot('chinese-font-failed');
            broken = false;
            await notice.locator('button').tap();
        } else {
            await device.sees('V.1.5.5');
            // Tried again behind the game, without a word to the player.
            await eventually(() => assert.ok(tries() >= 2));
            broken = false;
            await eventually(() => assert.ok(host.sent.some(({path}) => path.endsWith('chinese.otf'))));
            assert.ok(await notice.isHidden());
        }
        await device.sees('V.1.5.5');
        assert.deepEqual(device.errors.filter(line => !line.startsWith('Failed to load resource')), []);
        await device.context.close();
    }
});

test('the offline copy is made while the Chinese font fails, and the font joins it once it comes', async t => {
    const device = await Device.start(t, smallPhone);
    const {host} = device;
    let broken = true;
    host.alter = (path, content) => path.endsWith('chinese.otf') && broken ? null : content;
    await device.open();
    await device.reachMenu(places.spanish);
    await device.keptOffline();
    const keptFont = () => device.page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).some(({url}) => url.includes('chinese.otf'));
    });
    assert.equal(await keptFont(), false);
    broken = false;
    await eventually(async () => assert.ok(await keptFont()));

    host.alter = () => null;
    await device.newPage();
    await device.open();
    await device.reachMenu(places.chinese);
    assert.ok(await device.page.locator('#downloadFailed').isHidden());
    assert.ok(await device.page.evaluate(() => [...document.fonts].some(face => face.family === 'kaldermoor-chinese')));
});

test('offline, the game starts with the picture set that is kept whole, and takes the other once it is kept', async t => {
    // A first visit at a low resolution keeps the standard set.
    const device = await Device.start(t, {viewport: {width: 640, height: 360}, deviceScaleFactor: 2});
    const {host} = device;
    await device.open();
    await device.keptOffline();
    await device.reachMenu(places.spanish);

    const wide = {width: 1100, height: 520};
    const startAt = async (online, version) => {
        host.alter = online ? (path, content) => content : () => null;
        await device.newPage();
        await device.page.setViewportSize(wide);
        await device.open();
        await device.reachMenu(places.spanish);
        await device.sees(version);
    };
    await startAt(false, 'V.1.5.5SD');
    await device.shot('offline-other-set');
    // With the host back, the set that suits the screen is downloaded and kept beside the other.
    await startAt(true, 'V.1.5.5HD');
    await eventually(async () => assert.deepEqual(
        await device.page.evaluate(async () => (await fetch('kept-sets.json')).json()), ['normal', 'retina']));
    await startAt(false, 'V.1.5.5HD');
    // The browser itself reports that the host did not answer.
    assert.deepEqual(device.errors.filter(line => !line.startsWith('Failed to load resource')), []);
});

/** Runs in the page: at each frame, notes which of the covers' texts is shown before its font is there. */
function watchCoverFonts() {
    window.coverTexts = {shown: new Set(), early: new Set()};
    const look = () => {
        for (const text of document.querySelectorAll('.cover:not([hidden]) :is(h1, p, button)')) {
            const family = getComputedStyle(text).fontFamily.split(',')[0].trim();
            const name = `${text.closest('.cover').id} ${text.localName}`;
            if (getComputedStyle(text).visibility === 'visible' && text.offsetParent) {
                coverTexts.shown.add(name);
                if (![...document.fonts].some(face => face.family === family && face.status === 'loaded'))
                    coverTexts.early.add(`${name} before ${family}`);
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

test('the loading cover and the notice of a second tab show their texts in the game\'s fonts from the first frame',
     async t => {
    const device = await Device.start(t, {...smallPhone, locale: 'zh-CN'});
    const {host} = device;
    const slowly = content => new Promise(resolve => setTimeout(resolve, 1000, content));
    host.alter = (path, content) => path.endsWith('title.otf') ? slowly(content) : content;
    await device.context.addInitScript(watchCoverFonts);
    const seen = async () => device.page.evaluate(() => ({
        shown: [...coverTexts.shown].sort(), early: [...coverTexts.early]}));
    await device.open();
    await device.sees('SELECT YOUR LANGUAGE');
    assert.deepEqual(await seen(), {shown: ['loading h1'], early: []});
    await device.keptOffline();

    device.page = await device.context.newPage();
    await device.open();
    await device.page.getByText('游戏已在另一个标签页或窗口中打开').waitFor();
    await device.shot('second-tab-fonts');
    assert.deepEqual(await seen(), {shown: ['inUse button', 'inUse h1', 'inUse p'], early: []});
});

/** Runs in the page: notes the start's bar ten times a second, and any percentage that the game draws beside it. */
function watchStartBar() {
    window.startBar = [];
    window.secondBar = [];
    addEventListener('DOMContentLoaded', async () => {
        const {prototype} = (await import('./screen.js')).Screen;
        const {drawText} = prototype;
        prototype.drawText = function (run, ...place) {
            if (/^\d+%$/.test(run.text) && document.getElementById('loading').hidden)
                secondBar.push(run.text);
            drawText.call(this, run, ...place);
        };
    });
    const look = () => {
        const cover = document.getElementById('loading');
        if (!cover?.hidden)
            setTimeout(look, 100, cover && startBar.push(cover.querySelector('progress').value));
    };
    look();
}

test('on a slow network one bar moves from the start to the flags, and never goes back', async t => {
    const device = await Device.start(t, smallPhone);
    await device.page.addInitScript(watchStartBar);
    await device.devTools.send('Network.emulateNetworkConditions',
                               {offline: false, latency: 150, downloadThroughput: 1.44e6 / 8, uploadThroughput: 1e5});
    await device.open();
    await device.sees('SELECT YOUR LANGUAGE');
    const samples = await device.page.evaluate(() => startBar);
    assert.deepEqual(samples, [...samples].sort((a, b) => a - b), 'the bar went back');
    // A tenth of a second for each sample: the bar stands still only for round trips.
    const longestStill = Math.max(...samples.map((value, index) => samples.slice(index).findIndex(later => later > value))
        .filter(length => length >= 0));
    t.diagnostic(`${samples.length / 10} s to the flags; the bar stood still for at most ${longestStill / 10} s`);
    assert.ok(longestStill <= 15, `${longestStill / 10} s`);
    assert.ok(samples.at(-1) > 0.95, `${samples.at(-1)} at the flags`);
    assert.deepEqual(await device.page.evaluate(() => secondBar), []);
});

test('at 400 kbit/s the village arrives without a word of failure, though its files wait their turn', async t => {
    const device = await Device.start(t, smallPhone);
    // Else the offline copy might have kept the village by then.
    await device.page.addInitScript(() => delete Navigator.prototype.serviceWorker);
    await device.openSlots(places.spanish);
    await device.tap(places.create, places.africa, places.continue);
    // Twenty-two pages at once: the browser asks for six at a time, and the others wait longer than any silence.
    await device.devTools.send('Network.emulateNetworkConditions',
                               {offline: false, latency: 400, downloadThroughput: 4e5 / 8, uploadThroughput: 4e5 / 8});
    await device.tap(places.noTutorial);
    // The village takes minutes; a download given up would be told long before.
    const playable = async () => compact(await device.reading()).toUpperCase().includes('FINDETURNO');
    for (const deadline = Date.now() + 300_000; !await playable(); await pause(1000)) {
        assert.ok(await device.page.locator('#downloadFailed').isHidden(), 'a download was given up');
        assert.ok(Date.now() < deadline, 'the village did not arrive');
    }
    assert.deepEqual(device.warnings.filter(line => line.startsWith('cannot download')), []);
});

test('the offline copy stands aside while the village that the player waits for is downloading', async t => {
    const device = await Device.start(t, smallPhone);
    const {host, page} = device;
    // The copy takes its time, and so do the village's pictures.
    const slowly = content => new Promise(resolve => setTimeout(resolve, 200, content));
    host.alter = (path, content, byOfflineCopy) => byOfflineCopy || path.includes('-village/') ? slowly(content) : content;
    await device.openSlots(places.spanish);
    await eventually(async () => assert.ok(await page.evaluate(
        async () => !!(await navigator.serviceWorker.getRegistration())?.installing)));
    await device.tap(places.create, places.africa, places.continue);
    const villageAsked = host.asked.length;
    await device.tap(places.noTutorial);
    // A file that the copy asked for just before the page's word reached it is let go at once. The word may take a
    // while on a busy machine, and the village's files take longer still.
    await eventually(() => assert.ok(host.asked.slice(villageAsked).some(({path}) => path.includes('-village/'))));
    await pause(400);
    const standingAside = host.asked.length;
    await device.sees('Fin de turno');
    const meanwhile = host.asked.slice(standingAside);
    assert.ok(meanwhile.some(({path}) => path.includes('-village/')));
    assert.deepEqual(meanwhile.filter(({byOfflineCopy}) => byOfflineCopy), []);
    // Then it goes on.
    await eventually(() => assert.ok(host.asked.length > standingAside + meanwhile.length));
    await device.keptOffline();
});

test('on a slow network the page sends only a few requests at once, so that none waits unheard behind the others',
     async t => {
    const device = await Device.start(t, smallPhone);
    const {host, page} = device;
    // A browser opens six connections to a host and holds further requests back, silent, until one is free.
    const connectionsToAHost = 6;
    await page.addInitScript(() => {
        window.mostFetches = 0;
        let open = 0;
        const {fetch} = window;
        window.fetch = async (...request) => {
            window.mostFetches = Math.max(window.mostFetches, ++open);
            try {
                return await fetch(...request);
            } finally {
                --open;
            }
        };
    });
    const slowly = content => new Promise(resolve => setTimeout(resolve, 200, content));
    host.alter = (path, content) => path.includes('-village/') ? slowly(content) : content;
    await device.openSlots(places.spanish);
    await device.tap(places.create, places.africa, places.continue, places.noTutorial);
    await device.sees('Fin de turno');
    const most = await page.evaluate(() => window.mostFetches);
    assert.ok(most > 1 && most < connectionsToAHost, `${most} requests at once`);
});
