import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {delimiter, join} from 'node:path';

import {chromium} from 'playwright-core';

import {build, Host} from './host.js';
import {eventually, Player} from './player.js';

export {compact, eventually} from './player.js';

export const phone = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3};
export const smallPhone = {viewport: {width: 667, height: 375}, deviceScaleFactor: 2};
export const tablet = {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2};

export function chromiumPath() {
    const executablePath = process.env.PATH.split(delimiter)
        .flatMap(folder => ['chromium', 'chromium-browser'].map(name => join(folder, name))).find(existsSync);
    assert.ok(executablePath, 'there is no chromium on the PATH');
    return executablePath;
}

function launchChromium() {
    // Chromium refuses its sandbox to root.
    return chromium.launch({executablePath: chromiumPath(), chromiumSandbox: process.getuid() !== 0});
}

/** A touch device with a fresh browser, and a host of its own. */
export class Device extends Player {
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

    evaluate(pageFunction, argument) {
        return this.page.evaluate(pageFunction, argument);
    }

    tapPage({x, y}) {
        return this.page.touchscreen.tap(x, y);
    }

    async resize(viewport) {
        await this.page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
        await eventually(() => this.page.setViewportSize(viewport));
    }

    shot(name) {
        return this.page.screenshot({path: join(build, 'web-shots', `${name}.png`)});
    }
}
