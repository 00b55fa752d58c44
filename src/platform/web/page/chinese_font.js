import {notices} from './notices.js';

/** After a failed try behind another language, the next waits this long, and each one after twice as long as the last,
 *  up to the longest. A host that keeps failing the file is not asked every few seconds for as long as the page is open.
 */
const firstRetry = 5_000;
const longestRetry = 300_000;

/**
 * The Chinese font comes once the flags are shown. The other languages start without it, and their texts take it up
 * when it comes; only the Chinese texts wait for it, under a bar of their own. Behind the game a failed try is made
 * again after a while; the player hears of it once the Chinese texts wait.
 */
export class ChineseFont {
    #fonts;
    #bar;
    #retryIn = firstRetry;
    #arrived = false;
    #arrive;
    #arrival = new Promise(resolve => this.#arrive = resolve);
    #startWaiting;
    #waitedFor = new Promise(resolve => this.#startWaiting = resolve);

    constructor(fonts, bar) {
        this.#fonts = fonts;
        this.#bar = bar;
    }

    /** Downloads the font until it is in, and lets `takeUp` draw with it before anyone who waits goes on. */
    async load(takeUp) {
        await this.#fonts.load('chinese', this.#bar.add, () => this.#retry());
        takeUp();
        this.#arrived = true;
        this.#arrive();
    }

    /** The Chinese texts are about to be drawn: the run stands still under the bar until the font is in. */
    waitFor(run) {
        if (this.#arrived)
            return;
        this.#startWaiting();
        run.pauseUntil(this.#bar.coverUntil(this.#arrival));
    }

    async #retry() {
        const waited = await new Promise(resolve => {
            const timer = setTimeout(resolve, this.#retryIn, false);
            this.#waitedFor.then(() => {
                clearTimeout(timer);
                resolve(true);
            });
        });
        this.#retryIn = Math.min(2 * this.#retryIn, longestRetry);
        if (waited)
            await notices.askForRetry();
    }
}
