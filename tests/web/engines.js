// Firefox over WebDriver BiDi, and WebKitGTK's MiniBrowser over WebDriver in a screen of its own, as players.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {existsSync, mkdirSync, readdirSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {delimiter, join} from 'node:path';
import {createInterface} from 'node:readline';

import puppeteer from 'puppeteer-core';
import {Builder} from 'selenium-webdriver';

import {build, Host} from './host.js';
import {eventually, Player} from './player.js';

function onPath(...names) {
    const found = process.env.PATH.split(delimiter).flatMap(folder => names.map(name => join(folder, name)))
        .find(existsSync);
    assert.ok(found, `there is no ${names[0]} on the PATH`);
    return found;
}

function shotPath(name) {
    mkdirSync(join(build, 'web-shots'), {recursive: true});
    return join(build, 'web-shots', `${name}.png`);
}

/** A desktop browser with a window of that size, a tab in it, and a host of its own. */
export class Firefox extends Player {
    name = 'firefox';
    /** What the console reported as an error, and what was thrown. */
    errors = [];

    /** Every error so far. */
    problems() {
        return this.errors;
    }

    static async start(test, {viewport, locale}) {
        const firefox = new Firefox();
        firefox.browser = await puppeteer.launch({
            browser: 'firefox', executablePath: onPath('firefox-esr', 'firefox'), headless: true,
            extraPrefsFirefox: {'intl.accept_languages': locale},
        });
        test.after(() => firefox.browser.close());
        firefox.host = await Host.start(test);
        firefox.viewport = viewport;
        await firefox.openTab();
        return firefox;
    }

    /** Opens another tab, and plays there. */
    async openTab() {
        this.page = await this.browser.newPage();
        await this.page.setViewport({...this.viewport, deviceScaleFactor: 1});
        this.page.on('pageerror', error => this.errors.push(error.message));
        this.page.on('console', line => line.type() === 'error' && this.errors.push(line.text()));
        return this.page;
    }

    tab() {
        return this.page;
    }

    useTab(page) {
        this.page = page;
    }

    closeTab() {
        return this.page.close();
    }

    async open() {
        await this.page.goto(this.host.address);
    }

    reload() {
        return this.page.reload();
    }

    async resize(viewport) {
        this.viewport = viewport;
        await this.page.setViewport({...viewport, deviceScaleFactor: 1});
    }

    evaluate(pageFunction, argument) {
        return this.page.evaluate(pageFunction, argument);
    }

    tapPage({x, y}) {
        return this.page.mouse.click(x, y);
    }

    type(text) {
        return this.page.keyboard.type(text);
    }

    /** Keeps a screenshot, and gives it as a PNG in base64. */
    async shot(name) {
        const png = await this.page.screenshot();
        writeFileSync(shotPath(`${this.name}-${name}`), png);
        return Buffer.from(png).toString('base64');
    }
}

export async function freePort() {
    const server = createServer().listen(0, '127.0.0.1');
    await once(server, 'listening');
    const {port} = server.address();
    server.close();
    return port;
}

/** Debian keeps it among the libraries of the machine's architecture. */
export function miniBrowser() {
    const folders = readdirSync('/usr/lib', {withFileTypes: true}).filter(entry => entry.isDirectory())
        .map(entry => join('/usr/lib', entry.name));
    const found = folders.flatMap(folder => readdirSync(folder).filter(name => /^webkit2?gtk-/.test(name))
        .map(name => join(folder, name, 'MiniBrowser'))).find(existsSync);
    assert.ok(found, 'there is no MiniBrowser of WebKitGTK');
    return found;
}

/** MiniBrowser has a toolbar, which WebDriver's window size includes. */
async function fitWindow(remote, {width, height}) {
    const window = remote.manage().window();
    await eventually(async () => {
        const outer = await window.getRect();
        const [innerWidth, innerHeight] = await remote.executeScript('return [innerWidth, innerHeight]');
        if (innerWidth !== width || innerHeight !== height)
            await window.setRect({width: outer.width + width - innerWidth, height: outer.height + height - innerHeight});
        assert.deepEqual([innerWidth, innerHeight], [width, height]);
    });
}

/** Keeps what the page throws or reports as an error, from when it is called. */
function overhearErrors() {
    window.heardErrors = [];
    addEventListener('error', event => heardErrors.push(event.message));
    addEventListener('unhandledrejection', event => heardErrors.push(String(event.reason)));
    const {error} = console;
    console.error = (...parts) => {
        heardErrors.push(parts.join(' '));
        error.apply(console, parts);
    };
}

export class WebKit extends Player {
    name = 'webkit';
    /** What pages that are gone overheard. */
    errors = [];

    /** Every error so far, but those of the page's start: this driver can neither reach the console nor add a script
     *  to a page before it runs. */
    async problems() {
        await this.#keepErrors();
        return this.errors;
    }

    async #keepErrors() {
        this.errors.push(...await this.evaluate(() => window.heardErrors ?? []).catch(() => []));
    }

    async #overhear() {
        await this.evaluate(overhearErrors);
    }

    static async start(test, {viewport, locale}) {
        const webkit = new WebKit();
        const programs = [];
        // The browser ends before its driver, and the driver before its screen.
        test.after(async () => {
            await webkit.remote?.quit();
            programs.reverse().forEach(program => program.kill());
        });
        const start = (command, args, options) => programs[programs.push(spawn(command, args, options)) - 1];
        const screen = start('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
                             {stdio: ['ignore', 'pipe', 'ignore']});
        const [display] = await once(createInterface(screen.stdout), 'line');
        const port = await freePort();
        const language = locale.replace('-', '_');
        start(onPath('WebKitWebDriver'), [`--port=${port}`], {
            stdio: 'ignore',
            env: {...process.env, DISPLAY: `:${display}`, LANGUAGE: language, LANG: `${language}.UTF-8`},
        });
        webkit.remote = await eventually(() => new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            'browserName': 'MiniBrowser',
            'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']},
        }).build());
        webkit.host = await Host.start(test);
        webkit.viewport = viewport;
        await fitWindow(webkit.remote, viewport);
        return webkit;
    }

    /** A window rather than a tab: MiniBrowser draws only the tab in front, and makes no other one the front. */
    async openTab() {
        await this.remote.switchTo().newWindow('window');
        await fitWindow(this.remote, this.viewport);
        return this.remote.getWindowHandle();
    }

    async useTab(handle) {
        await this.remote.switchTo().window(handle);
    }

    async closeTab() {
        await this.#keepErrors();
        await this.remote.close();
    }

    tab() {
        return this.remote.getWindowHandle();
    }

    async open() {
        await this.#keepErrors();
        await this.remote.get(this.host.address);
        await this.#overhear();
    }

    async reload() {
        await this.#keepErrors();
        await this.remote.navigate().refresh();
        await this.#overhear();
    }

    async resize(viewport) {
        this.viewport = viewport;
        await fitWindow(this.remote, viewport);
    }

    evaluate(pageFunction, argument) {
        return this.remote.executeScript(`return (${pageFunction})(arguments[0]);`, argument);
    }

    tapPage({x, y}) {
        return this.remote.actions().move({x: Math.round(x), y: Math.round(y)}).click().perform();
    }

    type(text) {
        return this.remote.actions().sendKeys(text).perform();
    }

    async shot(name) {
        const png = await this.remote.takeScreenshot();
        writeFileSync(shotPath(`${this.name}-${name}`), png, 'base64');
        return png;
    }
}
