/**
 * What waits for pages to be decoded: the frames, and the work between them, in order. A frame draws over what the
 * frames before it drew, so the later ones wait behind it.
 */
export class Frames {
    #waiting = [];
    #decode;
    #fail;

    /** `decode(pages)` resolves once the pages are decoded or have failed to be; `fail(message)` stops the game. */
    constructor(decode, fail) {
        this.#decode = decode;
        this.#fail = fail;
    }

    get waiting() {
        return this.#waiting.length > 0;
    }

    /** Does `work` after what waits before it. `work` returns pages to decode before it is tried again, and none once
     *  it is done. */
    add(work) {
        this.#waiting.push(work);
        if (this.#waiting.length === 1)
            this.#work(this.#waiting);
    }

    /** Resolves once the work added so far is done, or was given up; `then` runs at once, before any later work. */
    whenDone(then = () => {}) {
        return new Promise(resolve => {
            let done = false;
            const finish = () => {
                if (!done) {
                    done = true;
                    then();
                    resolve();
                }
                return [];
            };
            finish.givenUp = finish;
            this.add(finish);
        });
    }

    /** Drops what waits, as the program draws the whole screen anew. */
    giveUp() {
        const given = this.#waiting;
        this.#waiting = [];
        given.forEach(work => work.givenUp?.());
    }

    async #work(waiting) {
        while (waiting.length > 0 && waiting === this.#waiting) {
            let needed;
            try {
                needed = waiting[0]();
            } catch (error) {
                waiting.shift();
                this.giveUp();
                return this.#fail(error.message);
            }
            if (needed.length === 0)
                waiting.shift();
            else
                await this.#decode(needed);
        }
    }
}
