import {notices} from './notices.js';

/** After a longer stall the frames that were missed are dropped. */
const mostFramesAtOnce = 4;

/** One run of the program: its frame clock, every call into it, and its end. */
export class Run {
    #program;
    #browser = null;
    #ending = new AbortController();
    #nextFrame = 0;
    #paused = false;
    #timer = 0;
    #frameListeners = [];

    constructor(program) {
        this.#program = program;
    }

    get ended() {
        return this.#ending.signal.aborted;
    }

    start(services) {
        this.#browser = new this.#program.Browser(services);
        this.call(browser => browser.start());
        this.listen(document, 'visibilitychange', () => this.call(browser => browser.setActive(!document.hidden)));
        this.#nextFrame = performance.now();
        this.#tick();
    }

    /** Gives the program's side of the platform to `work`, unless the run is over. */
    call(work) {
        try {
            return this.ended ? undefined : work(this.#browser);
        } catch (error) {
            return this.fail(error.message);
        }
    }

    /** Listens for as long as the run lasts. */
    listen(target, type, listener) {
        target.addEventListener(type, listener, {signal: this.#ending.signal, passive: false});
    }

    /** The game stands still until `ready` resolves, and its clock with it: the page rests meanwhile. */
    async pauseUntil(ready) {
        this.#paused = true;
        try {
            await ready;
        } finally {
            this.#paused = false;
            clearTimeout(this.#timer);
            this.#nextFrame = performance.now();
            this.#tick();
        }
    }

    /** Hears every frame of the game's clock, after the program. */
    everyFrame(listener) {
        this.#frameListeners.push(listener);
    }

    whenEnded(listener) {
        this.#ending.signal.addEventListener('abort', listener);
    }

    /** Ends the run and shows `notice`. */
    quit(notice = notices.showEnd) {
        if (this.ended)
            return;
        this.#ending.abort();
        // The callback that asked for this is still running.
        queueMicrotask(() => {
            this.#browser.stop();
            notice();
        });
    }

    fail(message) {
        this.#ending.abort();
        notices.showFailure(message);
    }

    // A timer, where animation frames would wake the page up to 120 times a second.
    #tick() {
        if (this.#paused)
            return;
        const frameLength = 1000 / this.#program.framesPerSecond;
        const now = performance.now();
        this.#nextFrame = Math.max(this.#nextFrame, now - mostFramesAtOnce * frameLength);
        for (; this.#nextFrame <= now; this.#nextFrame += frameLength) {
            this.call(browser => browser.frame());
            this.#frameListeners.forEach(listener => listener());
        }
        if (!document.hidden)
            this.call(browser => browser.draw());
        if (!this.ended)
            this.#timer = setTimeout(() => this.#tick(), Math.ceil(this.#nextFrame - performance.now()));
    }
}
