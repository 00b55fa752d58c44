// The tables of docs/speed.md, as the benchmark prints them.
import {phone} from '../../../tests/web/device.js';
import {median} from './load.mjs';
import {taps, throttling} from './taps.mjs';

const frameLength = 1000 / 30;
/** The program's own work on a village, as a share of the floor's main thread. */
const ownTarget = 0.2;
const percent = share => `${(100 * share).toFixed(2)} %`;

/** The medians of a place's measurements. */
function medians(loads) {
    const of = key => median(loads.map(load => load[key]));
    return {busy: of('busy'), own: of('own'), presented: of('presented'), drawn: of('drawn')};
}

/** `rows` map each figure to the places measured for it, each with its measurements; a figure is that of its busiest
 *  place. Village rows have a target, and the first row is the busiest of them. */
export function printLoads(rows, floors) {
    const floor = medians(floors);
    const figures = [...rows].map(([figure, {village, places}]) => {
        const busiest = [...places].map(([place, loads]) => ({place, ...medians(loads)}))
            .reduce((one, other) => other.busy > one.busy ? other : one);
        return {figure, village, ...busiest};
    });
    const busiest = figures.filter(row => row.village).reduce((one, other) => other.busy > one.busy ? other : one);
    const line = (figure, target, {busy, own, presented, drawn}) => {
        const drawnFrames = drawn === null ? '' : drawn.toFixed(1);
        return `| ${figure} | ${target} | ${percent(busy)} | ${(busy / floor.busy).toFixed(2)} | ${percent(own)} | ` +
            `${(own / floor.busy).toFixed(2)} | ${presented.toFixed(1)} | ${drawnFrames} |`;
    };
    console.log(`| at ${phone.viewport.width}x${phone.viewport.height}, device scale ${phone.deviceScaleFactor} | ` +
                'target: own work | main thread | of the floor\'s | program\'s own | of the floor\'s | ' +
                'frames presented a second | frames drawn a second |\n|---|---|---|---|---|---|---|---|');
    console.log(line(`the busiest village map: ${busiest.figure}`, `${ownTarget} x`, busiest));
    for (const row of figures)
        console.log(line(row.figure, row.village ? `${ownTarget} x` : '', row));
    const spread = floors.map(load => load.busy);
    console.log(line(`the floor, whose main thread took ${percent(Math.min(...spread))} to ` +
                     `${percent(Math.max(...spread))} in its ${floors.length} turns`, '', floor));
}

export function printTaps({shown, slowest, tick}) {
    console.log(`\n| with the processor slowed ${throttling} times | target | measured |\n|---|---|---|`);
    console.log('| a tap shows, from the finger\'s lift to the frame that shows it | 2 frames | ' +
                `${shown.toFixed(1)} ms, ${(shown / frameLength).toFixed(2)} frames; the slowest of ${taps} ` +
                `${slowest.toFixed(1)} ms |`);
    console.log(`| the longest tick, which a finger may wait for: its frames and its draw | | ${tick.toFixed(1)} ms |`);
}

/** `costs` pair what changes in each frame of a bare page with what that page cost. */
export function printChanges(costs) {
    console.log('\n| what changes in a frame of a bare page | main thread | frames presented a second |\n' +
                '|---|---|---|');
    for (const [what, {busy, presented}] of costs)
        console.log(`| ${what} | ${percent(busy)} | ${presented.toFixed(1)} |`);
}
