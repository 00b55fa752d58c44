// Other pages of the same host share the storage.
const keyOf = name => `Kaldermoor/${name}`;

/** Whether `work` went through. Storage that is refused or full throws, and keeps what it held. */
function succeeds(work) {
    try {
        work();
        return true;
    } catch {
        return false;
    }
}

/** The records, in the browser's local storage. */
export class Storage {
    #holder;
    #onLost;

    /** Writes only while `holder` holds the saves, and calls `onLost` once another page has taken them. */
    constructor(holder, onLost) {
        this.#holder = holder;
        this.#onLost = onLost;
    }

    #mayWrite() {
        const owns = this.#holder.owns();
        if (!owns)
            this.#onLost();
        return owns;
    }

    /** The text, or null. */
    read(name) {
        let text = null;
        succeeds(() => text = localStorage.getItem(keyOf(name)));
        return text;
    }

    write(name, text) {
        return this.#mayWrite() && succeeds(() => localStorage.setItem(keyOf(name), text));
    }

    remove(name) {
        return this.#mayWrite() && succeeds(() => localStorage.removeItem(keyOf(name)));
    }

    setAside(name) {
        let number = 1;
        while (this.read(`${name}.damaged-${number}`) !== null)
            ++number;
        const text = this.read(name);
        return (text === null || this.write(`${name}.damaged-${number}`, text)) && this.remove(name);
    }

    /** Storage that cannot be reached, or that takes nothing while it holds nothing, keeps nothing for this site. */
    refused() {
        const probe = keyOf('probe');
        return !succeeds(() => {
            if (localStorage.length === 0) {
                localStorage.setItem(probe, '');
                localStorage.removeItem(probe);
            }
        });
    }

    /** Otherwise a browser that is short of room may clear it. */
    askToBeKept() {
        navigator.storage?.persist?.().catch(() => {});
    }
}
