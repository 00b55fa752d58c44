// What Firefox and WebKit must do as Chromium does: each engine's test file runs these.
import assert from 'node:assert/strict';
import test from 'node:test';

import {Driver, places} from './driver.js';
import {eventually} from './player.js';

const flag = places.spanish;
const tribe = 'Ayşe 龙';
/** A desktop window the size of a phone in landscape, and the smallest such phone. */
const window = {width: 844, height: 390};
const smallestPhone = {width: 568, height: 320};
/** None of the game's languages, so that the page's own notices come in all four, at their longest. */
const locale = 'en-GB';
const saveOf = slot => JSON.parse(slot).saveData;

/** How much ink the acute carries above O, I and E, against that above E: the same accent in the font. */
function acutesInk(sizes) {
    return import('./fonts.js').then(({Fonts}) => {
        const fonts = new Fonts();
        const ink = (text, size) => {
            const {picture} = fonts.rasterise({text, typeface: 'game', size, color: 0, outline: 0, outlineColor: 0,
                                               letterSpacing: 0});
            // A canvas or a bitmap, read through a canvas of its own.
            const context = Object.assign(document.createElement('canvas'), {width: picture.width,
                                                                              height: picture.height}).getContext('2d');
            context.drawImage(picture, 0, 0);
            const {data} = context.getImageData(0, 0, picture.width, picture.height);
            return data.filter((_, index) => index % 4 === 3).reduce((sum, alpha) => sum + alpha, 0);
        };
        const acute = (accented, plain, size) => ink(accented, size) - ink(plain, size);
        return sizes.map(size => [size, ...[['Ó', 'O'], ['Í', 'I']].map(
            ([accented, plain]) => Math.round(100 * acute(accented, plain, size) / acute('É', 'E', size)) / 100)]);
    });
}

/** The colours of the column of pixels through the middle of the loading bar's empty part, from above it to below. */
function throughEmptyBar(png) {
    return new Promise((resolve, reject) => {
        const image = new Image();
        image.onerror = reject;
        image.onload = () => {
            const box = document.querySelector('#loading progress').getBoundingClientRect();
            const context = Object.assign(document.createElement('canvas'), {width: image.width, height: image.height})
                .getContext('2d');
            context.drawImage(image, 0, 0);
            const x = Math.round(box.left + 0.8 * box.width);
            const {data} = context.getImageData(x, Math.round(box.top) - 4, 1, Math.round(box.height) + 8);
            resolve(Array.from({length: data.length / 4}, (_, row) => [...data.slice(4 * row, 4 * row + 3)]));
        };
        image.src = `data:image/png;base64,${png}`;
    });
}

/** Whether a notice shows whole without being scrolled. */
const scrolls = id => {
    const notice = document.getElementById(id);
    return notice.scrollHeight > notice.clientHeight || notice.scrollWidth > notice.clientWidth;
};

export function testEngine(Engine) {
    const start = t => Engine.start(t, {viewport: window, locale});

    test('from the first visit, a new game plays a turn, is found after a reload and goes on offline', async t => {
        const {strings} = await (await Driver.atSlots(t, {flag})).run('strings');
        const player = await start(t);
        await player.open();
        await player.sees('SELECT YOUR LANGUAGE');
        await player.shot('flags');
        await player.tap(flag);
        await player.sees('V.1.5.5');
        await player.tap(places.play, places.create, places.africa, places.name);
        await player.type(tribe);
        await player.sees(tribe);
        await player.tap(places.continue, places.noTutorial);
        await player.sees(strings.endTurnButtonString);
        await player.sees(strings.evolButtonString);
        await player.shot('village');
        // Glyphs drawn 6 to 8 pixels high, as the village's tabs are at a device scale of 1.
        for (const [size, ...ratios] of await player.evaluate(acutesInk, [6, 6.5, 7, 7.15, 7.5, 8])) {
            for (const ratio of ratios)
                assert.ok(ratio > 0.75 && ratio < 1.33, `at ${size} pixels an acute has ${ratio} of the ink of É's`);
        }

        await player.closeDialogs();
        await player.endTurn();
        await player.shot('turn');
        const {tribeName, turnNum} = saveOf(await player.slot());
        assert.deepEqual([tribeName, turnNum], [tribe, 2]);

        await player.reload();
        await player.reachMenu(flag);
        await player.tap(places.play);
        await player.sees(tribe);
        await player.shot('reload');

        await player.keptOffline();
        player.host.alter = () => null;
        const online = await player.tab();
        const offline = await player.openTab();
        await player.useTab(online);
        await player.closeTab();
        await player.useTab(offline);
        await player.playOnInFirstSlot(flag, strings);
        assert.equal(saveOf(await player.slot()).turnNum, 3);
        await player.shot('offline');
        assert.deepEqual(await player.problems(), []);
    });

    test('a second tab says the game is open, whole on the smallest phone, and plays once the first is closed',
         async t => {
             const player = await start(t);
             await player.openSlots(flag);
             const first = await player.tab();
             await player.openTab();
             await player.open();
             const second = await player.tab();
             await eventually(async () => assert.ok(await player.evaluate(() => !document.getElementById('inUse').hidden)));
             for (const [name, viewport] of Object.entries({window, smallestPhone})) {
                 await player.resize(viewport);
                 await player.shot(`second-tab-${name}`);
                 assert.equal(await player.evaluate(scrolls, 'inUse'), false, `the notice scrolls in a ${name}`);
             }

             await player.useTab(first);
             await player.closeTab();
             await player.useTab(second);
             await player.tapPage(await player.evaluate(() => {
                 const {left, top, width, height} = document.querySelector('#inUse button').getBoundingClientRect();
                 return {x: left + width / 2, y: top + height / 2};
             }));
             await player.reachMenu(flag);
             assert.deepEqual(await player.problems(), []);
         });

    test('the empty part of the loading bar stands out from the cover', async t => {
        const player = await start(t);
        // The program never comes, so the bar stays where it is.
        player.host.alter = (path, content) => path === 'kaldermoor.wasm' ? new Promise(() => {}) : content;
        await player.open();
        // All else has come by then, and the bar is filled as far as it will be.
        await eventually(async () => assert.ok(await player.evaluate(() => document.querySelector('#loading progress')
            .value > 0.1)));
        const column = await player.evaluate(throughEmptyBar, await player.shot('loading'));
        const [cover] = column;
        const difference = colour => colour.reduce((sum, part, index) => sum + Math.abs(part - cover[index]), 0);
        assert.ok(Math.max(...column.map(difference)) > 100, `the bar's column is ${JSON.stringify(column)}`);
    });
}
