// How soon a tap shows on the village, and the longest tick that a finger may wait for, with the processor slowed.
import {setTimeout as pause} from 'node:timers/promises';

import {median, seconds} from './load.mjs';

export const throttling = 4;
export const taps = 8;
/** The forest's plus and minus, and the count of its workers between them, in design points. */
const forest = {more: [303, 186], less: [412, 184], count: [359, 185]};

/** Milliseconds from the moment the page hears the finger lift to the first animation frame after the draw in which
 *  that design point changed: the frame that shows it. The events' own time stamps are no help: in runs alike,
 *  Chromium stamped the touches that it was sent from 14 ms to nearly two seconds before the page heard them. */
function timeTap(device, [x, y]) {
    return device.page.evaluate(async ([x, y]) => {
        const {prototype} = (await import('./screen.js')).Screen;
        const canvas = document.querySelector('canvas');
        const scale = canvas.height / 600;
        const [left, top] = [(canvas.width - 800 * scale) / 2 + x * scale, y * scale];
        const {clip} = prototype;
        const within = (start, length, point) => start <= point && point < start + length;
        let lifted = null;
        addEventListener('pointerup', () => {
            lifted = performance.now();
        }, {capture: true, once: true});
        return new Promise(resolve => {
            // A frame is clipped as it is drawn, all in one task, which may come after the frame waited for a picture.
            prototype.clip = function (area) {
                clip.call(this, area);
                if (lifted === null || !within(area.x, area.width, left) || !within(area.y, area.height, top))
                    return;
                prototype.clip = clip;
                requestAnimationFrame(() => resolve(performance.now() - lifted));
            };
        });
    }, [x, y]);
}

/** The longest that the page is kept busy by one tick: every frame that it runs, and its draw. */
function longestTick(device) {
    return device.page.evaluate(async milliseconds => {
        const {prototype} = (await import('./run.js')).Run;
        const {call} = prototype;
        let longest = 0;
        let start = null;
        prototype.call = function (work) {
            if (start === null) {
                start = performance.now();
                // A tick calls the program for each frame and for the draw, all in one task; this runs at its end.
                queueMicrotask(() => {
                    longest = Math.max(longest, performance.now() - start);
                    start = null;
                });
            }
            return call.call(this, work);
        };
        await new Promise(resolve => setTimeout(resolve, milliseconds));
        prototype.call = call;
        return longest;
    }, seconds * 1000);
}

/** Taps the forest's plus and minus in turn on the village shown. */
export async function tapsThrottled(device) {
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
