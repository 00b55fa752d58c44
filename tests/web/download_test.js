// What is downloaded, and what happens when that fails or the site changes.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import test from 'node:test';

import {Device, eventually, phone, smallPhone} from './device.js';
import {places} from './driver.js';
import {site} from './host.js';

const megabytes = bytes => bytes / 1e6;
const sum = numbers => numbers.reduce((total, number) => total + number, 0);
const sizeOf = path => statSync(path).isFile() ? statSync(path).size
                                               : sum(readdirSync(path).map(name => sizeOf(join(path, name))));

test('the flags come after a small download, and the Chinese flag waits for its font', async t => {
    for (const [screen, set, folder, limit] of [[smallPhone, 'SD', 'normal', 3], [phone, 'HD', 'retina', 6]]) {
        const device = await Device.start(t, screen);
        let release;
        const released = new Promise(resolve => release = resolve);
        device.host.alter = (path, content) => path.endsWith('chinese.otf') ? released.then(() => content) : content;
        await device.open();
        await device.sees('SELECT YOUR LANGUAGE');
        const size = megabytes(sum(device.host.sent.map(({bytes}) => bytes)));
        t.diagnostic(`${set}: ${size.toFixed(2)} MB up to the flags`);
        assert.ok(size <= limit, `${size} MB`);
        // Only the set that suits the screen, and of it only the modules of the preloader and the main menu.
        const moduleOf = ({path}) => path.match(/^ast\/(\w+-\w+)\//)?.[1];
        const modules = new Set(device.host.sent.map(moduleOf).filter(Boolean));
        assert.deepEqual(modules, new Set([`${folder}-preloader`, `${folder}-mainmenus`]));
        await device.shot(`flags-${set}`);

        await device.tap(places.chinese);
        // The game stands still behind the font's progress.
        await device.page.locator('#waiting progress').waitFor();
        assert.match(await device.page.locator('#waiting p').innerText(), /^\d+%$/);
        assert.ok(!(await device.reading()).includes('V.1.5.5'));
        release();
        await device.sees(`V.1.5.5${set}`);
        const {errors, manifest} = await device.devTools.send('Page.getAppManifest');
        assert.deepEqual([...errors, ...device.errors], []);
        assert.deepEqual([manifest.display, manifest.orientation], ['kFullscreen', 'LANDSCAPE']);
    }
    t.diagnostic(`the whole site: ${megabytes(sizeOf(site)).toFixed(2)} MB`);
    assert.ok(megabytes(sizeOf(site)) <= 25);
});

test('a failed download says so, in the best language known, and can be retried', async t => {
    const everyLanguage = 'ПОВТОРИТЬ重试TEKRAR DENEREINTENTAR';
    const logInPage = Buffer.from('<html>Log in to this network</html>');
    for (const {file, instead = null, locale = 'en-GB', button, inGame = false} of [
        {file: /^audio\.js/, button: everyLanguage},
        {file: /\.wasm/, button: everyLanguage},
        {file: /\.wasm/, instead: logInPage, locale: 'zh-CN', button: '重试'},
        {file: /mainmenus.index/, instead: logInPage, locale: 'tr-TR', button: 'TEKRAR DENE'},
        {file: /village.*webp/, locale: 'tr-TR', button: 'REINTENTAR', inGame: true},
    ]) {
        const device = await Device.start(t, {...smallPhone, locale});
        device.host.alter = (path, content) => file.test(path) ? instead : content;
        if (inGame) {
            await device.openSlots(places.spanish);
            await device.tap(places.create, places.africa, places.continue, places.noTutorial);
        } else {
            await device.open();
        }
        const retry = device.page.getByRole('alert').getByRole('button');
        // The second failure is told like the first.
        for (const mended of [false, true]) {
            await eventually(async () => assert.equal(await retry.innerText({timeout: 1000}), button));
            await device.shot(`failed-${locale}${inGame ? '-village' : ''}`);
            if (mended)
                device.host.alter = (path, content) => content;
            await retry.tap();
        }
        await device.sees(inGame ? 'Fin de turno' : 'SELECT YOUR LANGUAGE');
        assert.equal(await retry.count(), 0);
        await device.context.close();
    }
});

test('an update takes over only when it is whole and the game was closed, and fetches only what changed', async t => {
    const device = await Device.start(t, smallPhone);
    const {host} = device;
    await device.open();
    await device.keptOffline();

    const checksum = content => createHash('sha256').update(content).digest('base64');
    const oldPage = readFileSync(join(site, 'index.html'), 'utf-8');
    const newPage = oldPage.replace('<title>', '<title>New ');
    const publish = page => host.alter = (path, content) => ({
        'index.html': page,
        'service_worker.js': content.toString().replace(checksum(oldPage), checksum(newPage)),
    })[path] ?? content;
    const lookForUpdate = () => device.page.evaluate(async () => {
        const {installing} = await (await navigator.serviceWorker.ready).update();
        return installing && new Promise(resolve => installing.onstatechange = () => resolve(installing.state));
    });

    // The host has the new list of files, but not yet the new page.
    publish(oldPage);
    await eventually(async () => assert.equal(await lookForUpdate(), 'redundant'));
    publish(newPage);
    host.sent = [];
    await eventually(async () => {
        await lookForUpdate();
        assert.ok(await device.page.evaluate(async () => !!(await navigator.serviceWorker.ready).waiting));
    });
    assert.deepEqual(new Set(host.sent.map(({path}) => path)), new Set(['service_worker.js', 'index.html']));
    await device.page.reload();
    assert.equal(await device.page.title(), 'Kaldermoor');

    host.alter = () => null;
    await eventually(async () => {
        await device.newPage();
        await device.open();
        assert.equal(await device.page.title(), 'New Kaldermoor');
    });
    await device.sees('SELECT YOUR LANGUAGE');
});

/** Runs in the page: keeps every buffer that a download's pieces arrive in, and the program's binary. */
function keepDownloadedBuffers() {
    window.downloaded = [];
    const {read} = ReadableStreamDefaultReader.prototype;
    ReadableStreamDefaultReader.prototype.read = async function () {
        const piece = await read.call(this);
        if (piece.value instanceof Uint8Array)
            window.downloaded.push(piece.value.buffer);
        return piece;
    };
    const {instantiate} = WebAssembly;
    WebAssembly.instantiate = (binary, ...rest) => {
        window.downloaded.push(binary);
        return instantiate(binary, ...rest);
    };
}

/** Put in front of the service worker: counts the files that it keeps, and the bodies of responses that it reads. */
const countReadings = `self.counted = {kept: 0, read: 0};
const count = (prototype, name, what) => {
    const original = prototype[name];
    prototype[name] = function (...asked) {
        ++self.counted[what];
        return original.apply(this, asked);
    };
};
count(Cache.prototype, 'put', 'kept');
['arrayBuffer', 'blob', 'bytes', 'formData', 'json', 'text'].forEach(name => count(Response.prototype, name, 'read'));
`;

test('the offline copy is kept without reading a file in the worker, where it would wait for the collector', async t => {
    const device = await Device.start(t, phone);
    device.host.alter = (path, content) => (
        path === 'service_worker.js' ? Buffer.concat([Buffer.from(countReadings), content]) : content);
    await device.open();
    await device.reachMenu(places.spanish);
    await device.keptOffline();
    const [worker] = device.context.serviceWorkers();
    const {kept, read} = await worker.evaluate(() => self.counted);
    assert.ok(kept > 10, `${kept} files kept`);
    assert.equal(read, 0);
});

test('what the page downloads is given back at once, not left to the collector', async t => {
    const device = await Device.start(t, phone);
    await device.page.addInitScript(keepDownloadedBuffers);
    await device.open();
    await device.reachMenu(places.spanish);
    const [count, kept] = await device.page.evaluate(() => [window.downloaded.length,
                                                            window.downloaded.filter(buffer => !buffer.detached).length]);
    assert.ok(count > 10, `${count} buffers`);
    assert.equal(kept, 0, `${kept} of ${count} buffers are still held`);
    assert.deepEqual(device.errors, []);
});
