// What a screen left alone costs: the page's main thread, the program's own part of it, and the frames shown.
import {setTimeout as pause} from 'node:timers/promises';

/** The middle one of some measurements, the upper one of two. */
export const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export const seconds = 5;
/** The profiler's names for what is not the page's script: the browser's own work, and nothing at all. */
const notScript = new Set(['(root)', '(program)', '(idle)']);

/** The main thread's busy time and the clock, in seconds, as Chromium counts them. */
async function mainThread(devTools) {
    const {metrics} = await devTools.send('Performance.getMetrics');
    const value = name => metrics.find(metric => metric.name === name).value;
    return {busy: value('TaskDuration'), at: value('Timestamp')};
}

/** Seconds of script and WebAssembly, with the canvas calls that they make and the garbage they leave, in a profile
 *  of the main thread. */
function scriptTime({nodes, samples, timeDeltas}) {
    const script = new Set(nodes.filter(node => !notScript.has(node.callFrame.functionName)).map(node => node.id));
    // Each sample stands for the time until the next.
    let microseconds = 0;
    for (let index = 0; index + 1 < samples.length; ++index)
        microseconds += script.has(samples[index]) ? timeDeltas[index + 1] : 0;
    return microseconds / 1e6;
}

/** Collects a trace of the compositor, in which each frame put on the screen is one swap. It answers when each swap
 *  began, in seconds on the clock of the main thread's figures. */
async function traceFrames(devTools) {
    const events = [];
    const collect = ({value}) => events.push(...value.filter(event => event.name === 'Display::DrawAndSwap'));
    devTools.on('Tracing.dataCollected', collect);
    await devTools.send('Tracing.start', {traceConfig: {includedCategories: ['viz']}, transferMode: 'ReportEvents'});
    return async () => {
        const complete = new Promise(resolve => devTools.once('Tracing.tracingComplete', resolve));
        await devTools.send('Tracing.end');
        await complete;
        devTools.off('Tracing.dataCollected', collect);
        return events.filter(event => event.ph === 'X' || event.ph === 'B').map(event => event.ts / 1e6);
    };
}

/** Counts the frames in which the program drew a change, if the page is the game's. The count is read as soon as
 *  the figures of the main thread are, and the last reading stops it. */
async function countDrawnFrames(page) {
    await page.evaluate(async () => {
        const {prototype} = (await import('./screen.js')).Screen;
        const {paint} = prototype;
        let drawn = 0;
        prototype.paint = function (commands) {
            ++drawn;
            return paint.call(this, commands);
        };
        window.drawnFrames = ({last}) => {
            if (last)
                prototype.paint = paint;
            return drawn;
        };
    });
    return last => page.evaluate(options => window.drawnFrames(options), {last});
}

/** Watches the page for some seconds. Each figure is a share of one core, or a count a second. */
export async function load(device, {isGame = true} = {}) {
    const {devTools, page} = device;
    await devTools.send('Performance.enable');
    await devTools.send('Profiler.enable');
    await devTools.send('Profiler.setSamplingInterval', {interval: 500});
    const drawnFrames = isGame ? await countDrawnFrames(page) : () => null;
    const swaps = await traceFrames(devTools);
    await devTools.send('Profiler.start');
    const before = {...await mainThread(devTools), drawn: await drawnFrames(false)};
    await pause(seconds * 1000);
    const after = {...await mainThread(devTools), drawn: await drawnFrames(true)};
    const {profile} = await devTools.send('Profiler.stop');
    const presented = (await swaps()).filter(at => before.at <= at && at < after.at).length;
    const span = after.at - before.at;
    return {
        busy: (after.busy - before.busy) / span,
        own: scriptTime(profile) / ((profile.endTime - profile.startTime) / 1e6),
        presented: presented / span,
        drawn: isGame ? (after.drawn - before.drawn) / span : null,
    };
}
