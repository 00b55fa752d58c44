import {forgetPicture} from './drawn_where.js';

/** Things kept up to a total cost; the ones asked for least recently go first. */
export class Kept {
    #capacity;
    #cost;
    #total = 0;
    /** Counts the things asked for, to tell which was asked for last. */
    #clock = 0;
    #entries = new Map();
    #holding = false;
    /** What stays whatever the total, until `unpin` or `reset`. */
    #pinned = new Set();

    constructor(capacity, cost) {
        this.#capacity = capacity;
        this.#cost = cost;
    }

    has(key) {
        return this.#entries.has(key);
    }

    get(key, make) {
        let entry = this.#entries.get(key);
        if (!entry) {
            entry = {kept: make(), used: 0};
            this.#entries.set(key, entry);
            this.#total += this.#cost(entry.kept);
            if (!this.#holding)
                this.#makeRoom(entry);
        }
        entry.used = ++this.#clock;
        return entry.kept;
    }

    /** Does `work`, in which nothing goes: what was kept when a frame began is there when it is drawn. */
    holding(work) {
        this.#holding = true;
        try {
            work();
        } finally {
            this.#holding = false;
            this.#makeRoom();
        }
    }

    /** Keeps the thing that is there, whatever the total, until `unpin` or `reset`. */
    pin(key) {
        this.#pinned.add(key);
    }

    unpin() {
        this.#pinned.clear();
        this.#makeRoom();
    }

    /** Lets everything go, and keeps what comes up to a new total cost. */
    reset(capacity = this.#capacity) {
        this.#pinned.clear();
        this.#entries.forEach(({kept}) => forgetPicture(kept.picture));
        this.#entries.clear();
        this.#total = 0;
        this.#capacity = capacity;
    }

    /** Only new things can make the total too high, so only then are the others sorted. */
    #makeRoom(newest) {
        if (this.#total <= this.#capacity)
            return;
        const oldestFirst = [...this.#entries].filter(([key, entry]) => entry !== newest && !this.#pinned.has(key))
            .sort(([, one], [, other]) => one.used - other.used);
        for (const [key, {kept}] of oldestFirst) {
            if (this.#total <= this.#capacity)
                break;
            this.#entries.delete(key);
            this.#total -= this.#cost(kept);
            forgetPicture(kept.picture);
        }
    }
}
