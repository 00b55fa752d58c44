// Measures the site in Chromium beside a bare page, the floor, in the same run, and prints the rows of docs/speed.md.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as pause} from 'node:timers/promises';

import {Device, phone} from '../../tests/web/device.js';
import {firstChoice, places} from '../../tests/web/driver.js';
import {site} from '../../tests/web/host.js';

const floorPage = readFileSync(new URL('floor.html', import.meta.url));
const seconds = 5;
const rounds = 3;
const throttling = 4;
const frameLength = 1000 / 30;
const taps = 8;
/** The forest's plus and minus, and the count of its workers between them, in design points. */
const forest = {more: [303, 186], less: [412, 184], count: [359, 185]};
/** The menu button of a late game of each region: the East's bar has no evolution button before it. */
const menuButtons = [[470, 565], [384, 565]];
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Closes what a test would close at its end. */
class Ending {
    #cleanups = [];

    after(cleanup) {
        this.#cleanups.push(cleanup);
    }

    async close() {
        for (const cleanup of this.#cleanups.reverse())
            await cleanup();
    }
}

/** The main thread's busy time over some seconds, as a share of one core. */
async function mainThread(device) {
    const busy = async () => {
        const {metrics} = await device.devTools.send('Performance.getMetrics');
        return metrics.find(metric => metric.name === 'TaskDuration').value;
    };
    const before = await busy();
    await pause(seconds * 1000);
    return (await busy() - before) / seconds;
}

/** In a browser of its own, which nothing of the game's reaches. */
async function floor() {
    const ending = new Ending();
    try {
        const device = await Device.start(ending, phone);
        await device.devTools.send('Performance.enable');
        const set = phone.viewport.height * phone.deviceScaleFactor >= 1000 ? 'retina' : 'normal';
        const pictures = readdirSync(join(site, 'ast', `${set}-preloader`));
        const picture = pictures.find(name => name.startsWith('preloaderBack'));
        await device.page.route(url => url.pathname.endsWith('/floor.html'),
                                route => route.fulfill({body: floorPage, contentType: 'text/html'}));
        await device.page.goto(`${device.host.address}floor.html?picture=ast/${set}-preloader/${picture}`);
        await device.page.waitForFunction(() => document.title === 'drawing');
        await pause(1000);
        return await mainThread(device);
    } finally {
        await ending.close();
    }
}

/** Milliseconds from the moment the page hears the finger lift until that design point is redrawn and the page has
 *  finished with the finger. */
function timeTap(device, [x, y]) {
    return device.page.evaluate(async ([x, y]) => {
        const {prototype} = (await import('./screen.js')).Screen;
        const canvas = document.querySelector('canvas');
        const scale = canvas.height / 600;
        const [left, top] = [(canvas.width - 800 * scale) / 2 + x * scale, y * scale];
        const {clip} = prototype;
        let [lifted, drawn, handled] = [null, null, null];
        return new Promise(resolve => {
            const settle = () => drawn !== null && handled !== null && resolve(Math.max(drawn, handled) - lifted);
            prototype.clip = function (area) {
                clip.call(this, area);
                const within = (start, length, point) => start <= point && point < start + length;
                if (lifted !== null && within(area.x, area.width, left) && within(area.y, area.height, top)) {
                    prototype.clip = clip;
                    drawn = performance.now();
                    settle();
                }
            };
            addEventListener('pointerup', () => {
                lifted = performance.now();
            }, {capture: true, once: true});
            addEventListener('pointerup', () => {
                handled = performance.now();
                settle();
            }, {once: true});
        });
    }, [x, y]);
}

/** The longest that one frame of the program keeps the page busy. */
function longestTick(device) {
    return device.page.evaluate(async milliseconds => {
        const {prototype} = (await import('./run.js')).Run;
        const {call} = prototype;
        let longest = 0;
        prototype.call = function (work) {
            const start = performance.now();
            const result = call.call(this, work);
            longest = Math.max(longest, performance.now() - start);
            return result;
        };
        await new Promise(resolve => setTimeout(resolve, milliseconds));
        prototype.call = call;
        return longest;
    }, seconds * 1000);
}

async function lateGame(slot, menuButton) {
    const ending = new Ending();
    try {
        const device = await Device.start(ending, phone);
        await device.devTools.send('Performance.enable');
        return await lateGameIn(device, slot, menuButton);
    } finally {
        await ending.close();
    }
}

async function lateGameIn(device, slot, menuButton) {
    await device.open();
    await device.setSlot(slot);
    await device.reachMenu(places.spanish);
    const menu = await mainThread(device);
    await device.tap(places.play, places.load);
    await pause(3000);
    await device.closeDialogs();
    await pause(1000);
    const village = await mainThread(device);
    await device.tap(menuButton);
    await device.sees('SONIDOS');
    await pause(1000);
    const options = await mainThread(device);
    await device.tap(firstChoice(1));
    return {menu, village, options};
}

async function tapsThrottled(device) {
    await device.devTools.send('Emulation.setCPUThrottlingRate', {rate: throttling});
    const shown = [];
    for (let tap = 0; tap < taps; ++tap) {
        const drawn = timeTap(device, forest.count);
        await pause(200);
        await device.tap(tap % 2 ? forest.less : forest.more);
        shown.push(await drawn);
        await pause(300 + 40 * tap);
    }
    const tick = await longestTick(device);
    await device.devTools.send('Emulation.setCPUThrottlingRate', {rate: 1});
    return {shown: median(shown), slowest: Math.max(...shown), tick};
}

function lateGames() {
    const folder = mkdtempSync(join(tmpdir(), 'kaldermoor-'));
    execFileSync(join(process.argv[2], 'kaldermoor-turns'), ['--late-games', folder]);
    const slots = ['Profile1', 'Profile2'].map(name => readFileSync(join(folder, `${name}.json`), 'utf-8'));
    rmSync(folder, {recursive: true});
    return slots;
}

function print(floors, games, tapping) {
    const rows = [
        ['the busiest village map, a late game', 'village', '0.5 x'],
        ['the options panel over it', 'options', ''],
        ['the main menu', 'menu', ''],
    ];
    const floorBusy = median(floors);
    console.log(`| main thread at ${phone.viewport.width}x${phone.viewport.height}, device scale ` +
                `${phone.deviceScaleFactor} | target | game | floor | ratio |\n|---|---|---|---|---|`);
    for (const [figure, key, target] of rows) {
        const busy = Math.max(...games.map(game => median(game.map(round => round[key]))));
        console.log(`| ${figure} | ${target} | ${(100 * busy).toFixed(3)} % | ${(100 * floorBusy).toFixed(3)} % | ` +
                    `${(busy / floorBusy).toFixed(2)} |`);
    }
    console.log(`\n| with the processor slowed ${throttling} times | target | measured |\n|---|---|---|`);
    console.log(`| a tap shows, from the finger's lift | 2 frames | ${tapping.shown.toFixed(1)} ms, ` +
                `${(tapping.shown / frameLength).toFixed(2)} frames; the slowest of ${taps} ` +
                `${tapping.slowest.toFixed(1)} ms |`);
    console.log(`| the longest frame, which a finger may wait for | | ${tapping.tick.toFixed(1)} ms |`);
}

const ending = new Ending();
try {
    const slots = lateGames();
    // The floor and the game take turns, so that both meet the same noise.
    const floors = [];
    const games = slots.map(() => []);
    for (let round = 0; round < rounds; ++round) {
        for (const [index, slot] of slots.entries()) {
            floors.push(await floor());
            games[index].push(await lateGame(slot, menuButtons[index]));
        }
    }
    const device = await Device.start(ending, phone);
    await device.open();
    await device.setSlot(slots[0]);
    await device.openSlots(places.spanish);
    await device.tap(places.load);
    await pause(3000);
    await device.closeDialogs();
    print(floors, games, await tapsThrottled(device));
} catch (error) {
    console.error(`benchmark: ${error.message}`);
    process.exitCode = 1;
} finally {
    await ending.close();
}
