// The bars that the player watches while the game is loading.

const element = id => document.getElementById(id);
const percent = ratio => `${Math.floor(100 * ratio)}%`;

/** In bytes: `scripts`, the page's; `common`, those and all else that every start needs; `sets`, each picture set's
 * part up to the flags; `chinese`, the Chinese font. */
export const sizes = JSON.parse(element('sizes').textContent);

/**
 * From opening the page to the flags, one bar counts the bytes of all that the flags need, as they arrive. The page's
 * own scripts are in before this one runs. Until the program has chosen its picture set, the larger one is assumed:
 * the bar may leap forward then, but never goes back.
 */
export class StartBar {
    #bar = element('loading').querySelector('progress');
    #arrived = sizes.scripts;
    #total = sizes.common + Math.max(...Object.values(sizes.sets));

    constructor() {
        this.#show();
    }

    /** Counts the bytes of a piece that arrived, or takes back those of a download that failed. */
    add = bytes => {
        this.#arrived += bytes;
        this.#show();
    };

    useSet(name) {
        this.#total = sizes.common + sizes.sets[name];
        this.#show();
    }

    #show() {
        this.#bar.value = Math.max(this.#bar.value, Math.min(1, this.#arrived / this.#total));
    }
}

/** The cover's title waits for its font, so that it is never drawn in another. */
export function showTitle() {
    element('loading').classList.add('titled');
}

/** Over the game while it waits for a file that only some players need, such as the Chinese font. */
export class WaitingBar {
    #cover = element('waiting');
    #arrived = 0;
    #total = sizes.chinese;

    add = bytes => {
        this.#arrived += bytes;
        const ratio = Math.max(0, Math.min(1, this.#arrived / this.#total));
        this.#cover.querySelector('progress').value = ratio;
        this.#cover.querySelector('p').textContent = percent(ratio);
    };

    /** Covers the game until `ready` resolves. */
    async coverUntil(ready) {
        this.add(0);
        this.#cover.hidden = false;
        await ready;
        this.#cover.hidden = true;
    }
}
