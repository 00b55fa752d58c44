// The screens measured, each reached by taps in a browser of its own.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as pause} from 'node:timers/promises';

import {phone} from '../../../tests/web/device.js';
import {firstChoice, places} from '../../../tests/web/driver.js';
import {site} from '../../../tests/web/host.js';
import {onFreshPhone} from './browser.mjs';
import {load} from './load.mjs';

/** The region's button on the list of regions, and the menu button of its late game: the East's bar has no evolution
 *  button before it. */
export const regions = [
    {name: 'Africa', button: places.africa, menuButton: [470, 565]},
    {name: 'the East', button: [704, 370], menuButton: [384, 565]},
];

/** A late game of each region, as the text of a slot. */
export function lateGames(build) {
    const folder = mkdtempSync(join(tmpdir(), 'kaldermoor-'));
    execFileSync(join(build, 'kaldermoor-turns'), ['--late-games', folder]);
    const slots = ['Profile1', 'Profile2'].map(name => readFileSync(join(folder, `${name}.json`), 'utf-8'));
    rmSync(folder, {recursive: true});
    return slots;
}

/** The floor's page, served beside the site, once it has begun to draw. */
function bareLoad(query) {
    return onFreshPhone(async device => {
        const body = readFileSync(new URL('../floor.html', import.meta.url));
        await device.page.route(url => url.pathname.endsWith('/floor.html'),
                                route => route.fulfill({body, contentType: 'text/html'}));
        await device.page.goto(`${device.host.address}floor.html?${query}`);
        await device.page.waitForFunction(() => document.title === 'drawing');
        await pause(1000);
        return load(device, {isGame: false});
    });
}

/** The floor: a bare page that draws a picture and sixty sprites thirty times a second. */
export function floor() {
    const set = phone.viewport.height * phone.deviceScaleFactor >= 1000 ? 'retina' : 'normal';
    const pictures = readdirSync(join(site, 'ast', `${set}-preloader`));
    const picture = pictures.find(name => name.startsWith('preloaderBack'));
    return bareLoad(`picture=ast/${set}-preloader/${picture}`);
}

/** What the floor's page draws instead, to show what the browser's frames cost by what changes in them. */
export const changes = {
    nothing: 'nothing',
    square: 'a square of 20 pixels, 30 times a second',
    canvas: 'the whole canvas, 30 times a second',
};

export function changingPage(changed) {
    return bareLoad(`changed=${changed}`);
}

/** Opens a late game of that region from its slot. */
export async function openLateGame(device, slot) {
    await device.open();
    await device.setSlot(slot);
    await device.openSlots(places.spanish);
    await device.tap(places.load);
    await pause(3000);
    await device.closeDialogs();
}

/** The main menu, then the game's village, then the options panel over it. */
export function lateGame(slot, {menuButton}) {
    return onFreshPhone(async device => {
        await device.open();
        await device.setSlot(slot);
        await device.reachMenu(places.spanish);
        const menu = await load(device);
        await device.tap(places.play, places.load);
        await pause(3000);
        await device.closeDialogs();
        await pause(1000);
        const village = await load(device);
        await device.tap(menuButton);
        await device.sees('SONIDOS');
        await pause(1000);
        const options = await load(device);
        return {menu, village, options};
    });
}

/** The village of a new game in that region, as it first shows: with the tutorial declined, or taken and showing its
 *  first hint once the introduction is closed. */
export function newGame({button}, tutorial) {
    return onFreshPhone(async device => {
        await device.openSlots(places.spanish);
        await device.tap(places.create, button, places.continue, tutorial ? firstChoice(2) : places.noTutorial);
        await device.sees('TURNO');
        await pause(1000);
        await device.tap(firstChoice(1));
        await pause(1000);
        return load(device);
    });
}
