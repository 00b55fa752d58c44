// The Chinese font's tries behind another language, run in Node.js with a clock of the test's own.
import assert from 'node:assert/strict';
import test from 'node:test';

import {ChineseFont} from '../../src/platform/web/page/chinese_font.js';

const seconds = 1000;
const settle = () => new Promise(setImmediate);
// Node.js takes the list alone before 20.11, as Debian 12's does.
const [major, minor] = process.versions.node.split('.').map(Number);
const mockedTimeouts = major > 20 || (major === 20 && minor >= 11) ? {apis: ['setTimeout']} : ['setTimeout'];

test('behind another language a failing font is tried again ever more rarely, and at last every five minutes', async t => {
    t.mock.timers.enable(mockedTimeouts);
    let now = 0;
    const tries = [];
    const fonts = {
        async load(name, onBytes, retry) {
            assert.equal(name, 'chinese');
            while (tries.push(now) < 10)
                await retry();
        },
    };
    let takenUp = false;
    const loading = new ChineseFont(fonts, {add() {}}).load(() => takenUp = true);
    for (; now < 30 * 60 * seconds && !takenUp; now += seconds) {
        await settle();
        t.mock.timers.tick(seconds);
    }
    await loading;
    const waits = tries.slice(1).map((at, index) => (at - tries[index]) / seconds);
    assert.deepEqual(waits, [5, 10, 20, 40, 80, 160, 300, 300, 300]);
});
