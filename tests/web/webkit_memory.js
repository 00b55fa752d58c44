// The site's memory in WebKit, on each screen, beside the desktop game's: the rows of docs/speed.md.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import test from 'node:test';
import {setTimeout as pause} from 'node:timers/promises';

import {Builder, Capabilities} from 'selenium-webdriver';

import {Device, eventually, phone, smallPhone} from './device.js';
import {places, villageBar as bar} from './driver.js';
import {freePort, miniBrowser} from './engines.js';
import {Host} from './host.js';
import {browserMemory, desktopMemory, lateGame, memoryRows} from './memory.js';

const settle = 3000;


/** An X server of its own, large enough for the window at every scale. */
async function display(test) {
    const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '2700x1400x24', '-noreset'],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    test.after(() => server.kill());
    const [number] = await once(server.stdout, 'data');
    return `:${String(number).trim()}`;
}

/** Playwright's page as far as the device needs it, over WebDriver. */
class WebDriverPage {
    constructor(driver) {
        this.driver = driver;
        this.touchscreen = {tap: (x, y) => this.#click(x, y)};
    }

    goto(address) {
        return this.driver.get(address);
    }

    /** Runs `work` in the page, as the other browsers' tests do; what it gives must pass as JSON. */
    async evaluate(work, argument) {
        const {value, thrown} = await this.driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((${work})(arguments[0]))
                 .then(value => done({value}), error => done({thrown: String(error)}));`,
            argument);
        if (thrown)
            throw new Error(thrown);
        return value;
    }

    async #click(x, y) {
        await this.driver.actions().move({x: Math.round(x), y: Math.round(y), origin: 'viewport'}).click().perform();
    }
}

/** MiniBrowser, with a page of that many points at that scale, through WebKit's WebDriver. */
class WebKitDevice extends Device {
    static async start(test, {viewport: {width, height}, deviceScaleFactor}) {
        const device = new WebKitDevice();
        const port = await freePort();
        device.driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], {
            stdio: 'ignore',
            env: {...process.env, DISPLAY: await display(test), GDK_SCALE: String(deviceScaleFactor)},
        });
        test.after(() => device.close());
        device.host = await Host.start(test);
        const capabilities = new Capabilities(
            {browserName: 'MiniBrowser', 'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']}});
        const driver = await eventually(
            () => new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build());
        device.page = new WebDriverPage(driver);
        // The window's frame takes part of its size.
        await driver.manage().window().setRect({width, height});
        const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
        await driver.manage().window().setRect({width: 2 * width - innerWidth, height: 2 * height - innerHeight});
        assert.deepEqual(await driver.executeScript('return [innerWidth, innerHeight, devicePixelRatio]'),
                         [width, height, deviceScaleFactor]);
        return device;
    }

    async close() {
        await this.page?.driver.quit();
        this.page = null;
        this.driverProcess.kill();
    }

    async memory() {
        await pause(settle);
        return browserMemory(this.driverProcess.pid);
    }
}

async function measure(t, screen, slot) {
    const blank = await WebKitDevice.start(t, screen);
    await blank.page.goto('about:blank');
    const base = await blank.memory();
    await blank.close();

    const device = await WebKitDevice.start(t, screen);
    const figures = {};
    const note = async key => {
        const {bytes, own} = await device.memory();
        figures[key] = {over: bytes - base.bytes, own: own - base.own};
    };
    await device.open();
    await device.reachMenu(places.spanish);
    await note('menu');
    await device.newVillage();
    await note('village');
    await device.tap(bar.research, bar.buildings, bar.evolution, bar.village);
    await note('screens');
    for (let turn = 0; turn < 5; ++turn) {
        await device.closeDialogs();
        await device.endTurn();
    }
    await note('fiveTurns');

    await device.setSlot(slot);
    await device.openSlots(places.spanish);
    await device.tap(places.load);
    await device.closeDialogs();
    await note('late');
    await device.close();
    return figures;
}

test('WebKit\'s memory on each screen, beside the desktop\'s', {timeout: 30 * 60_000}, async t => {
    const slot = lateGame();
    for (const screen of [phone, smallPhone]) {
        const pixels = [screen.viewport.width, screen.viewport.height].map(side => side * screen.deviceScaleFactor);
        const figures = await measure(t, screen, slot);
        memoryRows('WebKit', screen, figures, desktopMemory(pixels)).split('\n').forEach(row => t.diagnostic(row));
    }
});
