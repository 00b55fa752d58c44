import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';

import {build} from './host.js';

/** Design points. */
export const places = {
    chinese: [200, 220], spanish: [325, 220], russian: [450, 220], turkish: [580, 220],
    play: [690, 275], support: [690, 440], create: [400, 140], load: [610, 140],
    africa: [320, 370], name: [480, 560], continue: [740, 555], noTutorial: [455, 360],
    gather: [303, 186], ungather: [410, 186], endTurn: [710, 565],
};
/** The buttons of the village's bar, in design points. */
export const villageBar = {village: [45, 568], research: [130, 568], buildings: [215, 568], evolution: [300, 568]};
/** The leftmost button of a dialog that has so many. */
export const firstChoice = buttons => [[400, 345, 300, 250][buttons - 1], 360];

/** The desktop game, run through kaldermoor-driver. */
export class Driver {
    #process;
    #answers;
    #slotFile;

    /** Starts it with that text in the first slot, if any, and goes to the list of slots. */
    static async atSlots(test, {flag, slot, seed = 1}) {
        const driver = new Driver();
        const data = mkdtempSync(join(tmpdir(), 'kaldermoor-'));
        driver.#slotFile = join(data, 'Profile1.json');
        if (slot)
            writeFileSync(driver.#slotFile, slot);
        driver.#process = spawn(join(build, 'kaldermoor-driver'), ['--data', data, '--seed', seed],
                                {stdio: ['pipe', 'pipe', 'ignore']});
        driver.#answers = createInterface(driver.#process.stdout)[Symbol.asyncIterator]();
        test.after(() => {
            driver.#process.kill();
            rmSync(data, {recursive: true});
        });
        await driver.run('frames 60');
        await driver.tap(flag, 71);
        await driver.tap(places.play);
        return driver;
    }

    async run(command) {
        this.#process.stdin.write(`${command}\n`);
        return JSON.parse((await this.#answers.next()).value);
    }

    /** Answers how many buttons the dialog has that is open so many frames later. */
    async tap([x, y], frames = 0) {
        await this.run(`tap ${x} ${y}`);
        return (await this.run(`frames ${frames}`)).dialogButtons;
    }

    /** All that can be read on screen, in drawing order. */
    async reading() {
        return (await this.run('texts')).texts.map(shown => shown.text).join('');
    }

    slot() {
        return readFileSync(this.#slotFile, 'utf-8');
    }
}
