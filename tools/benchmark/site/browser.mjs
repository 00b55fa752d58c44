// A fresh browser for each measurement, closed as a test would close it.
import {Device, phone} from '../../../tests/web/device.js';

/** Closes what a test would close at its end. */
export class Ending {
    #cleanups = [];

    after(cleanup) {
        this.#cleanups.push(cleanup);
    }

    async close() {
        for (const cleanup of this.#cleanups.reverse())
            await cleanup();
    }
}

/** Gives `work` a phone in a browser of its own, which nothing of another measurement reaches. A page that the game
 *  opens, such as the rate prompt's links, is closed at once: in front of the game, it would stop its frames. */
export async function onFreshPhone(work) {
    const ending = new Ending();
    try {
        const device = await Device.start(ending, phone);
        device.context.on('page', page => page.close());
        return await work(device);
    } finally {
        await ending.close();
    }
}
