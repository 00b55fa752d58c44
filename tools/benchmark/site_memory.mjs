// The site's memory on each screen, in Chromium, Firefox and WebKit, over the same browser on a blank page and over
// it on the floor page, beside the desktop game's over its bare window at the same pixels.
import assert from 'node:assert/strict';
import {once} from 'node:events';
import {readdirSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {join} from 'node:path';
import {setTimeout as pause} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {compact, Device, eventually, phone, smallPhone} from '../../tests/web/device.js';
import {places, villageBar as bar} from '../../tests/web/driver.js';
import {site} from '../../tests/web/host.js';
import {browserMemory, describeProcesses, desktopMemory, lateGame, mib} from '../../tests/web/memory.js';
import {Ending} from './site/browser.mjs';
import {median} from './site/load.mjs';
import {engines} from './memory/engines.mjs';

const screenButtons = [bar.research, bar.buildings, bar.evolution];
const throttling = 4;
/** Each figure is read this long after the taps that led to it. */
const settle = 3000;
/** A screen that draws nothing for this many milliseconds has opened. */
const restAfterOpening = 300;
const scales = {3: phone, 2: smallPhone};

/** The rows, in their order, each in the group that measures it. */
const rowNames = {
    menu: 'the main menu', village: "a new game's village",
    screens: 'after the research, building and evolution screens', fiveTurns: 'five turns later',
    late: 'a late village (turn 130)', lateFiveTurns: 'five turns later',
    lateFiftyTurns: '50 turns later, every screen visited twice', hidden: 'a late village, hidden',
    frozen: 'a late village, frozen',
};
const groups = {
    new: ['menu', 'village', 'screens', 'fiveTurns'],
    late: ['late', 'lateFiveTurns', 'lateFiftyTurns'],
    hidden: ['hidden', 'frozen'],
};

/** Runs `work` on a device that `start` gives, in a browser of its own, which it then closes as a test would. */
async function inBrowser(start, screen, work) {
    const ending = new Ending();
    try {
        return await work(await start(ending, screen));
    } finally {
        await ending.close();
    }
}

/** The browser's memory once it has settled, its processes' by kind of mapping, and what the browser itself says of
 *  its own where it can (not of a frozen page, which can be asked nothing). */
async function measured(engine, device, {report = true} = {}) {
    await pause(settle);
    await engine.settled?.(device);
    const {root, withRoot} = engine.memoryOf(device);
    const figure = browserMemory(root, {withRoot, kindOf: engine.kindOf});
    const said = !report ? '' : engine.report ?
        await engine.report(device).catch(error => `cannot be had: ${error.message.split('\n')[0]}`) :
        engine.reportCannot;
    return {...figure, report: said};
}

/** The page is as wide and as high as the phone's screen, in points, and its canvas has a pixel for each of the
 *  device's. */
async function checkScreen(device, {viewport: {width, height}, deviceScaleFactor}, canvas) {
    const seen = await eventually(() => device.evaluate(selector => {
        const {width: canvasWidth, height: canvasHeight} = document.querySelector(selector);
        return [innerWidth, innerHeight, devicePixelRatio, canvasWidth, canvasHeight];
    }, canvas));
    assert.deepEqual(seen, [width, height, deviceScaleFactor, width * deviceScaleFactor, height * deviceScaleFactor]);
}

/** A plain host of the floor's page, with the site's pictures that it draws. */
async function floorHost(ending) {
    const page = fileURLToPath(new URL('floor.html', import.meta.url));
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(request.url.split('?')[0]);
        const file = await readFile(path === '/floor.html' ? page : join(site, path)).catch(() => null);
        if (!file)
            return response.writeHead(404).end();
        response.writeHead(200, path.endsWith('.html') ? {'Content-Type': 'text/html'} : {}).end(file);
    }).listen(0, '127.0.0.1');
    await once(server, 'listening');
    ending.after(() => {
        server.close();
        server.closeAllConnections();
    });
    return `http://127.0.0.1:${server.address().port}/`;
}

/** A browser whose page is blank, and one whose page is the floor: a picture scaled to the screen's height and sixty
 *  sprites, drawn thirty times a second on a canvas with a pixel for each of the device's. */
async function blankAndFloor(engine, screen) {
    const blank = await inBrowser(engine.start, screen, async device => {
        await engine.go(device, 'about:blank');
        return measured(engine, device);
    });
    const set = screen.viewport.height * screen.deviceScaleFactor >= 1000 ? 'retina' : 'normal';
    const picture = readdirSync(join(site, 'ast', `${set}-preloader`)).find(name => name.startsWith('preloaderBack'));
    const floor = await inBrowser(engine.start, screen, async device => {
        const ending = new Ending();
        try {
            await engine.go(device, `${await floorHost(ending)}floor.html?picture=ast/${set}-preloader/${picture}`);
            await eventually(async () => assert.equal(await device.evaluate(() => document.title), 'drawing'));
            await checkScreen(device, screen, 'canvas');
            return await measured(engine, device);
        } finally {
            await ending.close();
        }
    });
    return {blank, floor};
}

async function visitScreens(device) {
    for (const button of screenButtons)
        await device.tap(button);
    await device.tap(bar.village);
}

/** Turns as they come, and how many of them ended before the game did, if it did. An event's dialog may need a few
 *  tries. */
async function turns(device, count) {
    for (let turn = 0; turn < count; ++turn) {
        const before = await device.slot();
        for (let tries = 0; await device.slot() === before; ++tries) {
            if (compact(await device.reading()).includes('JUGAR'))
                return turn;
            if (tries === 5) {
                await device.shot('memory-stuck');
                throw new Error('a turn would not end');
            }
            await device.closeDialogs();
            await device.tap(places.endTurn);
            await pause(2000);
        }
    }
    await device.closeDialogs();
    return count;
}

/** A new game's screens, each measured in turn, named as the rows are. */
function newGame(engine, screen) {
    return inBrowser(engine.start, screen, async device => {
        const figures = {};
        await device.open();
        await device.reachMenu(places.spanish);
        await checkScreen(device, screen, '#screen');
        figures.menu = await measured(engine, device);
        await device.newVillage();
        figures.village = await measured(engine, device);
        await visitScreens(device);
        figures.screens = await measured(engine, device);
        await turns(device, 5);
        figures.fiveTurns = await measured(engine, device);
        return figures;
    });
}

async function atLateVillage(engine, device, slot) {
    await device.open();
    await device.setSlot(slot);
    await device.openSlots(places.spanish);
    await device.tap(places.load);
    await device.closeDialogs();
}

/** A late game, which goes on without end: its village, then five turns, then 45 more with every screen visited
 *  twice, unless the game ends before. */
function lateVillage(engine, screen, slot) {
    return inBrowser(engine.start, screen, async device => {
        await atLateVillage(engine, device, slot);
        const figures = {late: await measured(engine, device)};
        await turns(device, 5);
        figures.lateFiveTurns = await measured(engine, device);
        let played = 5;
        for (const more of [20, 25]) {
            await visitScreens(device);
            played += await turns(device, more);
        }
        figures.lateFiftyTurns = {...await measured(engine, device), played};
        return figures;
    });
}

/** A late village in the background, then frozen where the browser can freeze it. */
function hidden(engine, screen, slot) {
    return inBrowser(engine.start, screen, async device => {
        await atLateVillage(engine, device, slot);
        await engine.hide(device);
        const figures = {hidden: await measured(engine, device)};
        if (engine.freeze) {
            await engine.freeze(device);
            figures.frozen = await measured(engine, device, {report: false});
            await engine.thaw(device);
        }
        return figures;
    });
}

const measures = {new: newGame, late: lateVillage, hidden};

/** The table of one browser at one scale: each row over the blank page and over the floor page, and the latter's
 *  ratio to the desktop's figure at the same pixels, with the share of files and without it. */
function memoryRows(engine, {viewport: {width, height}, deviceScaleFactor}, {blank, floor, ...figures}, desktop) {
    const pixels = [width, height].map(side => side * deviceScaleFactor).join('x');
    const cells = (...parts) => `| ${parts.join(' | ')} |`;
    const lines = [
        cells(`${engine.name} at ${width}x${height}, scale ${deviceScaleFactor}`, 'over a blank page',
              'over the floor page', `the desktop at ${pixels}, over its window`, 'ratio',
              'over the floor, without files', 'the desktop, without files', 'ratio',
              'its processes, whole, by kind of mapping', `${engine.name}'s own report`),
        `|${'---|'.repeat(10)}`,
        cells('the blank page, itself', mib(blank.bytes), '', '', '', `${mib(blank.own)} (itself)`, '', '',
              describeProcesses(blank.processes), blank.report),
        cells('the floor page', mib(floor.bytes - blank.bytes), '', '', '', mib(floor.own - blank.own), '', '',
              describeProcesses(floor.processes), floor.report),
    ];
    for (const [key, name] of Object.entries(rowNames)) {
        if (key === 'frozen' && !engine.freeze && 'hidden' in figures) {
            lines.push(cells(name, engine.frozenCannot, ...Array(8).fill('')));
            continue;
        }
        if (!(key in figures))
            continue;
        const {bytes, own, processes, report, played} = figures[key];
        const [over, ownOver] = [bytes - floor.bytes, own - floor.own];
        lines.push(cells(played === undefined ? name : name.replace('50 turns', `${played} turns`),
                         mib(bytes - blank.bytes), mib(over), mib(desktop.bytes), (over / desktop.bytes).toFixed(2),
                         mib(ownOver), mib(desktop.own), (ownOver / desktop.own).toFixed(2),
                         describeProcesses(processes), report));
    }
    return lines.join('\n');
}

/** Prints the memory rows of each browser at each scale, with the desktop's at the same pixels measured once in the
 *  run, and Chromium's first openings' times. */
export async function printMemory(slot, {
    engineNames = Object.keys(engines), scaleNames = Object.keys(scales).reverse(),
    groupNames = [...Object.keys(groups), 'openings'],
} = {}) {
    const desktops = new Map();
    const tables = groupNames.filter(group => group in measures);
    for (const name of tables.length ? engineNames : []) {
        const engine = engines[name];
        for (const scale of scaleNames) {
            const screen = scales[scale];
            const began = Date.now();
            if (!desktops.has(scale))
                desktops.set(scale, desktopMemory(['width', 'height'].map(side => screen.viewport[side] * scale)));
            const figures = await blankAndFloor(engine, screen);
            for (const group of tables)
                Object.assign(figures, await measures[group](engine, screen, slot));
            console.log(`\n${memoryRows(engine, screen, figures, desktops.get(scale))}`);
            console.log(`\n(${engine.name} at scale ${scale}: ${((Date.now() - began) / 60_000).toFixed(1)} minutes)`);
        }
    }
    if (engineNames.includes('chromium') && groupNames.includes('openings'))
        console.log(`\n${openingRows(await openings(phone))}`);
}

/** Milliseconds from the finger's lift until the page has drawn what the tap opened: its last drawing on the screen
 *  before a rest. */
function timeOpening(device, button) {
    const drawn = device.page.evaluate(async rest => {
        const context = CanvasRenderingContext2D.prototype;
        const {drawImage} = context;
        let [lifted, last] = [null, null];
        let settle;
        const settled = new Promise(resolve => settle = resolve);
        let timer = null;
        context.drawImage = function (...arguments_) {
            drawImage.apply(this, arguments_);
            if (lifted === null || this.canvas.id !== 'screen')
                return;
            last = performance.now();
            clearTimeout(timer);
            timer = setTimeout(settle, rest);
        };
        addEventListener('pointerup', () => lifted = performance.now(), {capture: true, once: true});
        await settled;
        context.drawImage = drawImage;
        return last - lifted;
    }, restAfterOpening);
    return device.tap(button).then(() => drawn);
}

/** The first opening of each screen of the bar in Chromium, with the processor slowed: the median of a few
 *  browsers. */
async function openings(screen) {
    const rounds = [];
    for (let round = 0; round < 5; ++round)
        rounds.push(await openingsOnce(screen));
    return rounds[0].map((_, index) => median(rounds.map(times => times[index])));
}

function openingsOnce(screen) {
    return inBrowser((ending, of) => Device.start(ending, of), screen, async device => {
        await device.open();
        await device.reachMenu(places.spanish);
        await device.newVillage();
        await pause(settle);
        await device.devTools.send('Emulation.setCPUThrottlingRate', {rate: throttling});
        const times = [];
        for (const button of screenButtons) {
            times.push(await timeOpening(device, button));
            await device.tap(bar.village);
            await pause(1000);
        }
        return times;
    });
}

function openingRows(times) {
    return `| first opening, processor slowed ${throttling} times | research | buildings | evolution |\n` +
        `|---|---|---|---|\n| from the finger's lift to the last drawing | ${
            times.map(time => `${time.toFixed(0)} ms`).join(' | ')} |`;
}

/** Every row, or those of the browsers, the scales and the groups named: `chromium`, `firefox`, `webkit`; `3`, `2`;
 *  `new`, `late`, `hidden`, `openings` (the blank and floor pages are measured for any group). */
if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const words = process.argv.slice(2);
    const picked = (all, fallback) => {
        const named = words.filter(word => all.includes(word));
        return named.length ? named : fallback;
    };
    const unknown = words.filter(word => ![...Object.keys(engines), ...Object.keys(scales), ...Object.keys(groups),
                                           'openings'].includes(word));
    if (unknown.length) {
        console.error(`site_memory: unknown ${unknown.join(', ')}`);
        process.exit(2);
    }
    await printMemory(lateGame(), {
        engineNames: picked(Object.keys(engines), Object.keys(engines)),
        scaleNames: picked(Object.keys(scales), ['3', '2']),
        groupNames: picked([...Object.keys(groups), 'openings'], [...Object.keys(groups), 'openings']),
    });
}
