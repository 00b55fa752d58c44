import {download} from './downloads.js';

/** The offline copy names the picture sets that it holds whole at this address. */
const keptSetsPath = 'kept-sets.json';
/** How long the host may take to show that it is there. */
const longestProbe = 5000;

async function indexText(blob) {
    const text = await blob.text();
    // Throws if a network's log-in page came in its place.
    JSON.parse(text);
    return text;
}

/** Whether the host answers. The service worker passes this file on to it. */
async function hostAnswers() {
    if (!navigator.onLine)
        return false;
    const timeout = new AbortController();
    const timer = setTimeout(() => timeout.abort(), longestProbe);
    try {
        return (await fetch('service_worker.js', {method: 'HEAD', cache: 'no-store', signal: timeout.signal})).ok;
    } catch {
        return false;
    } finally {
        clearTimeout(timer);
    }
}

/**
 * The picture sets that may be loaded: all where there is no offline copy or the host answers, else those that the
 * copy holds whole.
 */
export async function loadableSets(allSets) {
    if (!navigator.serviceWorker?.controller)
        return allSets;
    try {
        const kept = await (await fetch(keptSetsPath)).json();
        return kept.length === 0 || kept.length === allSets.length || await hostAnswers() ? allSets : kept;
    } catch {
        // A copy of an older version cannot tell.
        return allSets;
    }
}

/** Answers the program's requests for picture indexes and atlas pages. */
export class Assets {
    #run;
    #pages;
    #loadable;
    #open = 0;
    #onPause;

    /** Resolves, with the name of the asset set in use, when the program first has all that it asked for. */
    firstPause = new Promise(resolve => this.#onPause = resolve);
    /** Hears the name of the set that the program chose. */
    onSet = () => {};
    /** Hears the length of each piece that arrives. */
    onBytes = () => {};

    constructor(run, pages, loadable) {
        this.#run = run;
        this.#pages = pages;
        this.#loadable = loadable;
    }

    usableSet(suited) {
        const set = this.#loadable.includes(suited) ? suited : this.#loadable[0];
        this.onSet(set);
        return set;
    }

    requestText(request, path) {
        this.#answer(request, path, indexText);
    }

    requestPage(request, path, singlePicture) {
        this.#answer(request, path, file => this.#pages.add(path, file, singlePicture));
    }

    async #answer(request, path, decode) {
        ++this.#open;
        const content = await download(path, decode, this.onBytes);
        this.#run.call(browser => browser.deliver(request, content));
        if (--this.#open === 0)
            this.#onPause(path.match(/^ast\/(\w+)-/)[1]);
    }
}
