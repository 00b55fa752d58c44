// Whole games by touch, and their likeness to the desktop's.
import assert from 'node:assert/strict';
import test from 'node:test';

import {compact, Device, eventually, phone, tablet} from './device.js';
import {Driver, firstChoice, places} from './driver.js';

const saveOf = slot => JSON.parse(slot).saveData;

for (const {name, screen, flag, pixels} of [
    {name: 'phone', screen: phone, flag: places.chinese, pixels: [2532, 1170]},
    {name: 'tablet', screen: tablet, flag: places.russian, pixels: [2048, 1536]},
]) {
    test(`on a ${name}, a named tribe plays, is found after a reload and goes on offline`, async t => {
        const {strings} = await (await Driver.atSlots(t, {flag})).run('strings');
        const device = await Device.start(t, screen);
        const {page, devTools} = device;
        await device.open();
        await device.reachMenu(flag);
        assert.deepEqual(await page.$eval('canvas', canvas => [canvas.width, canvas.height]), pixels);
        await device.shot(`${name}-menu`);

        await device.tap(places.play, places.create, places.africa, places.name);
        await page.keyboard.type('Ríoo');
        await page.keyboard.press('Backspace');
        const compose = text => devTools.send('Input.imeSetComposition', {text, selectionStart: 2, selectionEnd: 2});
        await compose('buluo');
        await device.sees('Ríobuluo');
        await page.keyboard.insertText('部落');
        // This word is still being composed when the finger goes on.
        await compose('Ay');
        await device.shot(`${name}-name`);
        await device.tap(places.continue, places.noTutorial);
        await device.sees(strings.endTurnButtonString);
        assert.equal(await page.evaluate(() => document.activeElement.tagName), 'BODY', 'the keyboard stays open');
        await device.shot(`${name}-start`);

        for (let turn = 1; turn <= 2; ++turn) {
            await device.closeDialogs();
            await device.endTurn();
        }
        const {tribeName, turnNum} = saveOf(await device.slot());
        assert.deepEqual([tribeName, turnNum], ['Río部落Ay', 3]);

        await page.reload();
        await device.reachMenu(flag);
        await device.tap(places.play);
        await device.sees(tribeName);
        await device.shot(`${name}-slots`);

        await device.keptOffline();
        assert.deepEqual(device.host.sent.filter(({path}) => path.includes('normal-')), []);
        // A browser that decodes Ogg never needs the MP3 copies.
        assert.deepEqual(device.host.sent.filter(({path}) => path.startsWith('ast/mp3/')), []);
        device.host.alter = () => null;
        await device.context.setOffline(true);
        await device.newPage();
        await device.playOnInFirstSlot(flag, strings);
        assert.equal(saveOf(await device.slot()).turnNum, 4);
        await device.shot(`${name}-offline`);
        assert.deepEqual([...device.errors, ...device.warnings], []);
    });
}

/** Plays on the desktop, and gives the slots of the first turns that bring an event with a choice. */
async function slotsWithChoices(t, count) {
    const driver = await Driver.atSlots(t, {flag: places.spanish, seed: 7});
    for (const place of [places.create, places.africa, places.continue])
        await driver.tap(place);
    const slots = [];
    let buttons = await driver.tap(places.noTutorial, 60);
    for (let turn = 1; slots.length < count; ++turn) {
        assert.ok(turn < 100, 'too few events came');
        while (buttons > 0)
            buttons = await driver.tap(firstChoice(buttons));
        for (let worker = 0; worker < 8; ++worker)
            await driver.tap(places.gather);
        buttons = await driver.tap(places.endTurn, 45);
        if (buttons > 1)
            slots.push(driver.slot());
    }
    return slots;
}

test('the same slot and taps give the same event, outcome and next save as on the desktop', async t => {
    const device = await Device.start(t, phone);
    await device.open();
    for (const slot of await slotsWithChoices(t, 3)) {
        const driver = await Driver.atSlots(t, {flag: places.spanish, slot});
        await device.setSlot(slot);
        await device.openSlots(places.spanish);
        const tapBoth = async place => {
            const buttons = await driver.tap(place, 60);
            const expected = compact(await driver.reading());
            await device.tap(place);
            await eventually(async () => assert.equal(compact(await device.reading()), expected));
            return buttons;
        };

        let buttons = await tapBoth(places.load);
        assert.ok(buttons > 1, 'the event was not replayed');
        await device.shot('phone-event');
        while (buttons > 0)
            buttons = await tapBoth(firstChoice(buttons));

        await driver.tap(places.endTurn, 45);
        await device.endTurn();
        // Each turn draws its seeds from the device's own chance.
        const seedless = text => ({...saveOf(text), rndSeed: 0, rndSeed2: 0});
        assert.deepEqual(seedless(await device.slot()), seedless(driver.slot()));
    }
    assert.deepEqual(device.errors, []);
});
