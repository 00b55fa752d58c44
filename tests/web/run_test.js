// The page's frame clock, run in Node.js with a stand-in for the program.
import assert from 'node:assert/strict';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

globalThis.document = Object.assign(new EventTarget(), {hidden: false});
const {Run} = await import('../../src/platform/web/page/run.js');

/** Counts the program's frames, and how often the page's timers wake it up. */
function counting() {
    const counts = {frames: 0, wakeUps: 0};
    const {setTimeout} = globalThis;
    globalThis.setTimeout = (callback, ...rest) => setTimeout(() => ++counts.wakeUps && callback(), ...rest);
    const program = {
        framesPerSecond: 30,
        Browser: class {
            start() {}
            stop() {}
            frame() {
                ++counts.frames;
            }
            draw() {}
        },
    };
    return {counts, program, restore: () => globalThis.setTimeout = setTimeout};
}

test('while the game waits for a file, the page rests, and the game goes on once the file is there', async t => {
    const {counts, program, restore} = counting();
    t.after(restore);
    const run = new Run(program);
    t.after(() => run.quit(() => {}));
    run.start({});
    let arrive;
    const paused = run.pauseUntil(new Promise(resolve => arrive = resolve));
    await pause(20);
    const before = {...counts};
    await pause(500);
    // A frame's timer that was already set may still go off.
    assert.ok(counts.wakeUps - before.wakeUps <= 1, `${counts.wakeUps - before.wakeUps} wake-ups while paused`);
    assert.equal(counts.frames, before.frames);

    arrive();
    await paused;
    await pause(500);
    const frames = counts.frames - before.frames;
    assert.ok(frames >= 5 && frames <= 20, `${frames} frames in half a second after the pause`);
});
