import assert from 'node:assert/strict';

import puppeteer from 'puppeteer-core';

import {chromiumPath, Device, eventually} from './device.js';
import {Host} from './host.js';

/**
 * A device whose page can go into the background and be frozen, as a phone's does. Playwright's pages stay visible,
 * and a visible page is never frozen; in puppeteer's browser, a second tab brought to the front hides the first.
 */
export class BackgroundDevice extends Device {
    #other;

    static async start(test, {viewport: {width, height}, deviceScaleFactor}) {
        const device = new BackgroundDevice();
        // Chromium refuses its sandbox to root. Nothing here listens to the page's requests: while the tools watch
        // them, Chromium keeps a copy of every response's body in the page's process, as no phone does.
        const browser = await puppeteer.launch({executablePath: chromiumPath(), networkEnabled: false,
                                                args: process.getuid() === 0 ? ['--no-sandbox'] : []});
        test.after(() => browser.close());
        device.host = await Host.start(test);
        device.page = await browser.newPage();
        await device.page.setViewport({width, height, deviceScaleFactor, isMobile: true, hasTouch: true,
                                       isLandscape: true});
        device.page.on('pageerror', error => device.errors.push(error.stack));
        const lines = {error: device.errors, warn: device.warnings};
        device.page.on('console', line => lines[line.type()]?.push(line.text()));
        device.devTools = await device.page.createCDPSession();
        device.#other = await browser.newPage();
        await device.page.bringToFront();
        return device;
    }

    /** Another tab comes to the front. */
    async hide() {
        await this.#other.bringToFront();
        await eventually(async () => assert.ok(await this.page.evaluate(() => document.hidden)));
    }

    /** The browser freezes the hidden page, telling it first. Nothing can be asked of it until it thaws. */
    async freeze() {
        await this.page.evaluate(() => document.addEventListener('freeze', () => window.froze = true, {once: true}));
        await this.devTools.send('Page.setWebLifecycleState', {state: 'frozen'});
    }

    async thaw() {
        await this.devTools.send('Page.setWebLifecycleState', {state: 'active'});
        assert.equal(await this.page.evaluate(() => window.froze), true, 'the page was never told of its freezing');
    }

    async bringBack() {
        await this.page.bringToFront();
        await eventually(async () => assert.ok(await this.page.evaluate(() => !document.hidden)));
    }
}
