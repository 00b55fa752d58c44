// Measures a first visit on slow phone networks: the seconds from opening the link to the flags, and on to a
// village that can be played, with every tap made as soon as its screen is there. It is a measurement, not a test:
//     node slow_start.js
// Its screenshots of the loading go to build/web-shots/.
import test from 'node:test';

import {Device, smallPhone} from './device.js';
import {places} from './driver.js';

const networks = [
    {name: '1.44 Mbit/s', latency: 150, bits: 1.44e6},
    {name: '400 kbit/s', latency: 400, bits: 4e5},
];

/** On the slower network the village alone takes minutes, where one wait for a text lasts one. */
async function seesAtLast(device, text, waits = 5) {
    for (let wait = 1; ; ++wait) {
        try {
            return await device.sees(text);
        } catch (error) {
            if (wait === waits)
                throw error;
        }
    }
}

for (const {name, latency, bits} of networks) {
    test(`a first visit at ${name}`, async t => {
        const device = await Device.start(t, smallPhone);
        await device.devTools.send('Network.emulateNetworkConditions',
                                   {offline: false, latency, downloadThroughput: bits / 8, uploadThroughput: bits / 8});
        const started = Date.now();
        const seconds = () => ((Date.now() - started) / 1000).toFixed(1);
        await device.open();
        const label = name.replace(/\W+/g, '-');
        setTimeout(() => device.shot(`slow-start-${label}-early`).catch(() => {}), 4000);
        await device.sees('SELECT YOUR LANGUAGE');
        const flags = seconds();
        t.diagnostic(`${name}, ${latency} ms: ${flags} s to the flags`);
        await device.shot(`slow-start-${label}-flags`);
        await device.tap(places.spanish);
        await device.sees('V.1.5.5');
        await device.tap(places.play, places.create, places.africa, places.continue, places.noTutorial);
        await device.shot(`slow-start-${label}-village-loading`);
        await seesAtLast(device, 'Fin de turno');
        t.diagnostic(`${name}, ${latency} ms: ${flags} s to the flags, ${seconds()} s to a playable village`);
        await device.shot(`slow-start-${label}-village`);
    });
}
