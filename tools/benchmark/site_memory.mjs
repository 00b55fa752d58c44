// The site's memory on each screen, over the same browser on a blank page, beside the desktop game's over its floor.
import {setTimeout as pause} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {BackgroundDevice} from '../../tests/web/background.js';
import {compact, Device, phone, smallPhone} from '../../tests/web/device.js';
import {places, villageBar as bar} from '../../tests/web/driver.js';
import {browserMemory, desktopMemory, lateGame, memoryRows, mib, rendererParts} from '../../tests/web/memory.js';
import {median} from './site/load.mjs';

const screenButtons = [bar.research, bar.buildings, bar.evolution];
const throttling = 4;
const settle = 3000;
/** A screen that draws nothing for this many milliseconds has opened. */
const restAfterOpening = 300;

async function settled() {
    await pause(settle);
    return browserMemory();
}

/** The browser's memory, and the largest parts of the game's. */
async function measured(device) {
    return {...await settled(), parts: await largestParts(device)};
}

/** Runs `work` on a device of that kind in a browser of its own, which it then closes as a test would. */
async function inBrowser(kind, screen, work) {
    const cleanups = [];
    try {
        return await work(await kind.start({after: cleanup => cleanups.unshift(cleanup)}, screen));
    } finally {
        for (const cleanup of cleanups)
            await cleanup();
    }
}

function blank(screen) {
    return inBrowser(Device, screen, async device => {
        await device.page.goto('about:blank');
        return settled();
    });
}

/** The largest parts of the memory of the game's renderer, as Chromium's memory dump counts them. */
async function largestParts(device, count = 4) {
    const parts = await rendererParts(device.devTools);
    return [...parts].sort(([, one], [, other]) => other - one).slice(0, count)
        .map(([name, size]) => `${name} ${mib(size)}`).join(', ');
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
function newGame(screen) {
    return inBrowser(Device, screen, async device => {
        const figures = {};
        await device.open();
        await device.reachMenu(places.spanish);
        figures.menu = await measured(device);
        await device.newVillage();
        figures.village = await measured(device);
        await visitScreens(device);
        figures.screens = await measured(device);
        await turns(device, 5);
        figures.fiveTurns = await measured(device);
        return figures;
    });
}

async function atLateVillage(device, slot) {
    await device.open();
    await device.setSlot(slot);
    await device.openSlots(places.spanish);
    await device.tap(places.load);
    await device.closeDialogs();
}

/** A late game, which goes on without end: its village, then five turns, then 45 more with every screen visited
 *  twice, unless the game ends before. */
function lateVillage(screen, slot) {
    return inBrowser(Device, screen, async device => {
        await atLateVillage(device, slot);
        const figures = {late: await measured(device)};
        await turns(device, 5);
        figures.lateFiveTurns = await measured(device);
        let played = 5;
        for (const more of [20, 25]) {
            await visitScreens(device);
            played += await turns(device, more);
        }
        figures.lateFiftyTurns = {...await measured(device), played};
        return figures;
    });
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

/** The first opening of each screen of the bar, with the processor slowed: the median of a few browsers. */
async function openings(screen) {
    const rounds = [];
    for (let round = 0; round < 5; ++round)
        rounds.push(await openingsOnce(screen));
    return rounds[0].map((_, index) => median(rounds.map(times => times[index])));
}

function openingsOnce(screen) {
    return inBrowser(Device, screen, async device => {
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

/** A late village that another tab hides, and that is then frozen, over a browser of the same kind whose two tabs are
 *  blank. */
async function hidden(screen, slot) {
    const base = await inBrowser(BackgroundDevice, screen, async device => {
        await device.page.goto('about:blank');
        return settled();
    });
    const figures = await inBrowser(BackgroundDevice, screen, async device => {
        await atLateVillage(device, slot);
        await device.hide();
        const figures = {hidden: await measured(device)};
        await device.freeze();
        figures.frozen = {...await settled(), parts: ''};
        await device.thaw();
        return figures;
    });
    return {...figures, base};
}

/** Prints the memory rows of both scales, with the desktop's at the same pixels, and the first openings' times. */
export async function printMemory(slot, onlyHidden = false) {
    for (const screen of [phone, smallPhone]) {
        const pixels = [screen.viewport.width, screen.viewport.height].map(side => side * screen.deviceScaleFactor);
        const base = await blank(screen);
        const away = await hidden(screen, slot);
        const figures = onlyHidden ? {} : {...await newGame(screen), ...await lateVillage(screen, slot)};
        const over = (figures, base) => Object.fromEntries(Object.entries(figures).map(
            ([key, {bytes, own, ...rest}]) => [key, {over: bytes - base.bytes, own: own - base.own, ...rest}]));
        const {base: awayBase, ...awayFigures} = away;
        const rows = {...over(figures, base), ...over(awayFigures, awayBase)};
        console.log(`\n${memoryRows('Chromium', screen, rows, desktopMemory(pixels))}`);
    }
    if (!onlyHidden)
        console.log(`\n${openingRows(await openings(phone))}`);
}

function openingRows(times) {
    return `| first opening, processor slowed ${throttling} times | research | buildings | evolution |\n` +
        `|---|---|---|---|\n| from the finger's lift to the last drawing | ${
            times.map(time => `${time.toFixed(0)} ms`).join(' | ')} |`;
}

/** The first openings alone, with `openings`; else every row, or only those of `hidden` pages. */
if (process.argv[1] === fileURLToPath(import.meta.url)) {
    if (process.argv[2] === 'openings')
        console.log(openingRows(await openings(phone)));
    else
        await printMemory(lateGame(), process.argv[2] === 'hidden');
}
