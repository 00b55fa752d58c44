import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {delimiter, join} from 'node:path';
import {setTimeout as pause} from 'node:timers/promises';

import {chromium} from 'playwright-core';

import {firstChoice, places} from './driver.js';
import {build, Host} from './host.js';

export const phone = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3};
export const smallPhone = {viewport: {width: 667, height: 375}, deviceScaleFactor: 2};
export const tablet = {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2};

const slotKey = 'Kaldermoor/Profile1';
/** Lines may break at any blank, so texts are compared without them. */
export const compact = text => text.replace(/\s/g, '');

function launchChromium() {
    const executablePath = process.env.PATH.split(delimiter)
        .flatMap(folder => ['chromium', 'chromium-browser'].map(name => join(folder, name))).find(existsSync);
    assert.ok(executablePath, 'there is no chromium on the PATH');
    // Chromium refuses its sandbox to root.
    return chromium.launch({executablePath, chromiumSandbox: process.getuid() !== 0});
}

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

/** A touch device with a fresh browser, and a host of its own. */
export class Device {
    /** What the console reported as an error, and what was thrown. */
    errors = [];
    warnings = [];

    static async start(test, options) {
        const device = new Device();
        const browser = await launchChromium();
        test.after(() => browser.close());
        device.host = await Host.start(test);
        device.context = await browser.newContext({isMobile: true, hasTouch: true, locale: 'en-GB', ...options});
        await device.newPage();
        return device;
    }

    async newPage() {
        await this.page?.close();
        this.page = await this.context.newPage();
        this.page.on('pageerror', error => this.errors.push(error.stack));
        this.page.on('console', line => ({error: this.errors, warning: this.warnings})[line.type()]?.push(line.text()));
        this.devTools = await this.context.newCDPSession(this.page);
    }

    async open() {
        await this.page.goto(this.host.address);
    }

    async reachMenu(flag) {
        await this.sees('SELECT YOUR LANGUAGE');
        await this.tap(flag);
        await this.sees('V.1.5.5');
    }

    async openSlots(flag) {
        await this.open();
        await this.reachMenu(flag);
        await this.tap(places.play);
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
        const [width, height] = await this.page.evaluate(() => [innerWidth, innerHeight]);
        const scale = Math.min(width / 800, height / 600);
        return {x: width / 2 + (x - 400) * scale, y: height / 2 + (y - 300) * scale};
    }

    async tap(...points) {
        for (const point of points) {
            const {x, y} = await this.locate(point);
            await this.page.touchscreen.tap(x, y);
        }
    }

    /** All that can be read on the canvas, in drawing order: it is overheard while the screen is drawn afresh. */
    reading() {
        return this.page.evaluate(async () => {
            const {prototype} = (await import('./screen.js')).Screen;
            const {drawText} = prototype;
            let reading = '';
            prototype.drawText = function (run, ...place) {
                reading += run.text;
                drawText.call(this, run, ...place);
            };
            dispatchEvent(new Event('resize'));
            prototype.drawText = drawText;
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
        return this.page.evaluate(key => localStorage.getItem(key), slotKey);
    }

    setSlot(text) {
        return this.page.evaluate(([key, value]) => localStorage.setItem(key, value), [slotKey, text]);
    }

    keptOffline() {
        return eventually(async () => assert.ok(await this.page.evaluate(() => !!navigator.serviceWorker.controller)));
    }

    async resize(viewport) {
        await this.page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
        await eventually(() => this.page.setViewportSize(viewport));
    }

    shot(name) {
        return this.page.screenshot({path: join(build, 'web-shots', `${name}.png`)});
    }
}
