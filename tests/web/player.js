import assert from 'node:assert/strict';
import {setTimeout as pause} from 'node:timers/promises';

import {firstChoice, places} from './driver.js';

const slotKey = 'Kaldermoor/Profile1';
/** Lines may break at any blank, so texts are compared without them. */
export const compact = text => text.replace(/\s/g, '');

/** Tries `check` until it no longer throws. */
export async function eventually(check) {
    for (const deadline = Date.now() + 60_000; ; await pause(100)) {
        try {
            return await check();
        } catch (error) {
            if (Date.now() > deadline)
                throw error;
        }
    }
}

/** What a player does in any browser. A browser's own class runs a function in the page, `evaluate(page function,
 *  argument)`, and taps a point of the page, `tapPage({x, y})`. */
export class Player {
    async reachMenu(flag) {
        await this.sees('SELECT YOUR LANGUAGE');
        await this.tap(flag);
        await this.sees('V.1.5.5');
    }

    /** From the main menu in Spanish to a new game of Africa without the tutorial, its dialogs closed. */
    async newVillage() {
        await this.tap(places.play, places.create, places.africa, places.continue, places.noTutorial);
        await this.sees('FIN DE TURNO');
        await this.closeDialogs();
    }

    async openSlots(flag) {
        await this.open();
        await this.reachMenu(flag);
        await this.tap(places.play);
    }

    /** From the flags, goes on with the game of the first slot and ends a turn of it. */
    async playOnInFirstSlot(flag, strings) {
        await this.openSlots(flag);
        await this.tap(places.load);
        await this.sees(strings.endTurnButtonString);
        await this.closeDialogs();
        await this.endTurn();
    }

    /** Ends a turn and waits for its save. */
    async endTurn() {
        const before = await this.slot();
        await this.tap(places.endTurn);
        await eventually(async () => assert.notEqual(await this.slot(), before));
    }

    /** Where no dialog is open, these taps fall on the village's picture. */
    async closeDialogs() {
        for (const buttons of [4, 3, 2, 1, 1, 1])
            await this.tap(firstChoice(buttons));
    }

    /** Where a design point is on the page, if the game is shown whole and centred. */
    async locate([x, y]) {
        const [width, height] = await this.evaluate(() => [innerWidth, innerHeight]);
        const scale = Math.min(width / 800, height / 600);
        return {x: width / 2 + (x - 400) * scale, y: height / 2 + (y - 300) * scale};
    }

    async tap(...points) {
        for (const point of points)
            await this.tapPage(await this.locate(point));
    }

    /** All that can be read on the canvas, in drawing order: it is overheard while the screen is drawn afresh. */
    reading() {
        return this.evaluate(async () => {
            const {prototype} = (await import('./screen.js')).Screen;
            const {drawText, paint} = prototype;
            let [reading, screen] = ['', null];
            prototype.drawText = function (run, ...place) {
                reading += run.text;
                drawText.call(this, run, ...place);
            };
            prototype.paint = function (commands) {
                screen = this;
                paint.call(this, commands);
            };
            dispatchEvent(new Event('resize'));
            prototype.paint = paint;
            // A frame waits for the pictures that it needs to be decoded, and later ones may be drawn behind it.
            const heard = () => prototype.drawText = drawText;
            await (screen ? screen.whenDrawn(heard) : heard());
            return reading;
        });
    }

    sees(text) {
        const plain = anyText => compact(anyText).toUpperCase();
        return eventually(async () => {
            const reading = await this.reading();
            assert.ok(plain(reading).includes(plain(text)), `"${text}" is not in "${reading}"`);
        });
    }

    slot() {
        return this.evaluate(key => localStorage.getItem(key), slotKey);
    }

    setSlot(text) {
        return this.evaluate(([key, value]) => localStorage.setItem(key, value), [slotKey, text]);
    }

    keptOffline() {
        return eventually(async () => assert.ok(await this.evaluate(() => !!navigator.serviceWorker.controller)));
    }
}
