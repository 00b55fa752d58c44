// The three browsers that the memory rows are measured in, each as a phone of the given screen. Each gives a player of
// the game's screens, how its processes are told apart, how its page goes into the background, and what the browser
// itself says of its memory, where it can say it.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {createRequire} from 'node:module';
import {createInterface} from 'node:readline';

import {BackgroundDevice} from '../../../tests/web/background.js';
import {eventually} from '../../../tests/web/device.js';
import {Firefox, freePort, miniBrowser, WebKit} from '../../../tests/web/engines.js';
import {Host} from '../../../tests/web/host.js';
import {memoryDump, mibs} from '../../../tests/web/memory.js';

// The browser tests' packages, where they are installed.
const require = createRequire(new URL('../../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const {Builder, Capabilities} = require('selenium-webdriver');

/** The largest of some parts by name, as a list. */
function largest(parts, count) {
    return [...parts].sort(([, one], [, other]) => other - one).slice(0, count)
        .map(([name, size]) => `${name} ${mibs(size)}`).join(', ');
}

/** Closes every page that the game opens, such as the rate prompt's links: in front of the game, it would hide it. */
function closeOpenedPages(browser) {
    browser.on('targetcreated', async target => {
        if (target.type() === 'page')
            await (await target.page())?.close().catch(() => {});
    });
}

/** Chromium, through puppeteer: a second tab brought to the front hides the first, which can then be frozen. */
export const chromium = {
    name: 'Chromium',
    async start(ending, screen) {
        const device = await BackgroundDevice.start(ending, screen);
        closeOpenedPages(device.page.browser());
        return device;
    },
    go: (device, address) => device.page.goto(address),
    memoryOf: device => ({root: device.page.browser().process().pid, withRoot: true}),
    /** Chromium writes its processes' command lines over, each as one line. The tracing service, which the memory
     *  dump of a row starts, holds the trace's buffers (26 MiB) for the rest of the browser's run: it is the tools'. */
    kindOf({name, command}) {
        const line = command.join(' ');
        if (name.startsWith('chrome_crashpad'))
            return 'crash reporter';
        if (/TracingService/.test(line))
            return null;
        const type = line.match(/ --type=(\S+)/)?.[1];
        if (type === 'utility')
            return /NetworkService/.test(line) ? 'network' : 'utility';
        return {'undefined': 'browser', 'gpu-process': 'GPU'}[type] ?? type;
    },
    hide: device => device.hide(),
    freeze: device => device.freeze(),
    thaw: device => device.thaw(),
    /** The largest parts of the game's renderer in the memory dump, and of the graphics process. */
    async report(device) {
        const {renderer, gpu} = await memoryDump(device.devTools);
        return `renderer: ${largest(renderer, 4)}; GPU process: ${largest(gpu, 2) || 'none'}`;
    },
};

/** The memory reporters of every process, as about:memory shows them, summed under the first two levels of each
 *  path, with what the heap holds that no reporter names. Runs in the browser's own privileged window. */
const reportersScript = `new Promise(resolve => {
    const manager = Cc['@mozilla.org/memory-reporter-manager;1'].getService(Ci.nsIMemoryReporterManager);
    const processes = {};
    manager.getReports((process, path, kind, units, amount) => {
        if (units !== Ci.nsIMemoryReporter.UNITS_BYTES)
            return;
        const sizes = processes[process || 'parent'] ??= {explicit: {}, explicitHeap: 0, heapAllocated: 0};
        if (path === 'heap-allocated')
            sizes.heapAllocated = amount;
        if (!path.startsWith('explicit/'))
            return;
        const part = path.split('/')[1];
        sizes.explicit[part] = (sizes.explicit[part] ?? 0) + amount;
        if (kind === Ci.nsIMemoryReporter.KIND_HEAP)
            sizes.explicitHeap += amount;
    }, null, () => resolve(JSON.stringify(processes)), null, false);
})`;

/** What the expression gives, evaluated in the browser's own privileged window. */
export async function inChrome({browser: {connection}}, expression) {
    const {result: {contexts}} = await connection.send('browsingContext.getTree', {'moz:scope': 'chrome'});
    const {result} = await connection.send('script.evaluate', {
        expression, target: {context: contexts[0].context}, awaitPromise: true,
    });
    if (result.type === 'exception')
        throw new Error(`the browser's window could not evaluate it: ${result.exceptionDetails.text}`);
    return result.result.value;
}

/** The bytes that Firefox's memory reporters count where `counts(process, path)` holds, the parent process's name
 *  being empty. `counts` is sent as its source, so it can use nothing around it. */
export function reportedBytes(device, counts) {
    return inChrome(device, `new Promise(resolve => {
        const counts = ${counts};
        let sum = 0;
        Cc['@mozilla.org/memory-reporter-manager;1'].getService(Ci.nsIMemoryReporterManager).getReports(
            (process, path, kind, units, amount) => sum += units === Ci.nsIMemoryReporter.UNITS_BYTES &&
                counts(process, path) ? amount : 0,
            null, () => resolve(sum), null, false);
    })`);
}

/** Firefox, through puppeteer's WebDriver BiDi, with its own device scale: a second tab brought to the front hides
 *  the first. Started with access to its privileged windows, which the memory reporters need. */
export const firefox = {
    name: 'Firefox',
    async start(ending, {viewport, deviceScaleFactor}) {
        const device = new Firefox();
        device.browser = await puppeteer.launch({
            browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
            args: ['-remote-allow-system-access'],
            // No room for the copies of the responses' bodies that puppeteer asks the browser to collect, which no
            // phone holds: its request for them is refused. The game asks on its first tap to keep its saves, which a
            // player answers once; left open, the browser's question held 30 MiB of its compositor, by its reporters,
            // for the whole run.
            extraPrefsFirefox: {
                'intl.accept_languages': 'en-GB', 'remote.network.maxTotalDataSize': 0,
                'permissions.default.persistent-storage': 1,
            },
        });
        ending.after(() => device.browser.close());
        device.host = await Host.start(ending);
        device.viewport = viewport;
        device.page = await device.browser.newPage();
        const response = await device.page.goto(`${device.host.address}offline_copy.js`);
        await assert.rejects(response.buffer(), /no such network data/i, 'Firefox kept a copy of a body for the tools');
        await device.page.setViewport({...viewport, deviceScaleFactor});
        device.other = await device.browser.newPage();
        await device.page.bringToFront();
        closeOpenedPages(device.browser);
        return device;
    },
    go: (device, address) => device.page.goto(address),
    memoryOf: device => ({root: device.browser.process().pid, withRoot: true}),
    kindOf({name}) {
        return {'Isolated Web Co': 'content', 'Web Content': 'content', 'WebExtensions': 'extensions',
                'Privileged Cont': 'privileged content', 'RDD Process': 'RDD', 'Socket Process': 'socket',
                'GPU Process': 'GPU', 'Utility Process': 'utility', 'forkserver': 'fork server'}[name] ??
            (name.startsWith('firefox') ? 'parent' : name);
    },
    async hide(device) {
        await device.other.bringToFront();
        await eventually(async () => assert.ok(await device.evaluate(() => document.hidden)));
    },
    frozenCannot: 'Firefox has no way to freeze a page from outside it',
    /** Collects the garbage of the browser's own scripts in its parent process, which the page does not make: left
     *  from the browser's start and from the tools' commands, it held up to 40 MiB of the parent's script memory
     *  until the collector came round. The page's processes are left as they are. */
    async settled(device) {
        await inChrome(device, 'Cu.forceGC(), Cu.forceCC(), Cu.forceGC(), true');
    },
    /** about:memory's figures: the explicit allocations of the two largest processes, by their largest parts. */
    async report(device) {
        const processes = Object.entries(JSON.parse(await inChrome(device, reportersScript))).map(([process, sizes]) => {
            const parts = {...sizes.explicit, 'heap-unclassified': sizes.heapAllocated - sizes.explicitHeap};
            const whole = Object.values(parts).reduce((sum, size) => sum + size, 0);
            return {process: process.replace(/ \(pid \d+\)$/, ''), parts, whole};
        }).sort((one, other) => other.whole - one.whole);
        return processes.slice(0, 2).map(({process, parts, whole}) =>
            `${process} explicit ${mibs(whole)}: ${largest(Object.entries(parts), 4)}`).join('; ');
    },
};

/** An X server of its own, large enough for the window at every scale. */
async function display(ending) {
    const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '2700x1400x24', '-noreset', '-nolisten', 'tcp'],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    ending.after(() => server.kill());
    const [number] = await once(createInterface(server.stdout), 'line');
    return `:${number.trim()}`;
}

/** A window that the game opens, such as a link's, is closed after the tap that opened it. A tap while it opens may
 *  fail, and is tried again once it is closed. */
class WebKitPhone extends WebKit {
    async tapPage(point) {
        try {
            await super.tapPage(point);
        } catch {
            await this.closeOpened();
            await super.tapPage(point);
        }
        await this.closeOpened();
    }

    async closeOpened() {
        const others = (await this.remote.getAllWindowHandles()).filter(handle => handle !== this.window);
        for (const handle of others) {
            await this.remote.switchTo().window(handle);
            await this.remote.close();
        }
        if (others.length)
            await this.remote.switchTo().window(this.window);
    }
}

/** WebKitGTK's MiniBrowser over WebDriver, in a screen of its own, at the device's scale by GDK_SCALE: a minimised
 *  window hides its page. */
export const webkit = {
    name: 'WebKit',
    async start(ending, {viewport, deviceScaleFactor}) {
        const device = new WebKitPhone();
        const port = await freePort();
        device.driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], {
            stdio: 'ignore',
            env: {...process.env, DISPLAY: await display(ending), GDK_SCALE: String(deviceScaleFactor)},
        });
        // The browser ends before its driver, and the driver before its screen.
        ending.after(() => device.driverProcess.kill());
        ending.after(() => device.remote?.quit());
        device.host = await Host.start(ending);
        const capabilities = new Capabilities(
            {browserName: 'MiniBrowser', 'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']}});
        device.remote = await eventually(
            () => new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build());
        await device.resize(viewport);
        device.window = await device.remote.getWindowHandle();
        return device;
    },
    go: (device, address) => device.remote.get(address),
    // The driver is not the browser.
    memoryOf: device => ({root: device.driverProcess.pid, withRoot: false}),
    kindOf({name}) {
        return {'MiniBrowser': 'UI', 'WebKitWebProces': 'web', 'WebKitNetworkPr': 'network',
                'WebKitGPUProces': 'GPU', 'bwrap': 'sandbox', 'xdg-dbus-proxy': 'sandbox'}[name] ?? name;
    },
    async hide(device) {
        await device.remote.manage().window().minimize();
        await eventually(async () => assert.ok(await device.evaluate(() => document.hidden)));
    },
    frozenCannot: 'WebKit has no way to freeze a page from outside it',
    reportCannot: 'none: WebKit gives its memory\'s parts only to its Web Inspector, which its WebDriver does not reach',
};

export const engines = {chromium, firefox, webkit};
