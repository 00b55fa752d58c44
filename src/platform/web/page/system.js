/**
 * Where a language's capital differs from the one that knows no language. Turkish has a dotted and a dotless i; a
 * browser's own mapping already turns the dotless one into I, but would take the dot off the other.
 */
const ownCapitals = {tr: {i: '\u0130'}};

/** Chance, links, the wake lock, upper-casing and the log. */
export class System {
    #run;
    #ownCapitals = {};
    #keepsAwake = false;
    /** The promise of a wake lock that is asked for or held. */
    #wakeLock = null;

    constructor(run) {
        this.#run = run;
        run.listen(document, 'visibilitychange', () => this.stayAwake());
        run.whenEnded(() => this.#wakeLock?.then(lock => lock?.release()));
    }

    random() {
        return Math.random();
    }

    /** One character for each, as on the desktop: ß does not become SS. */
    upperCase(text) {
        return Array.from(text, character => {
            const upper = this.#ownCapitals[character] ?? character.toUpperCase();
            return upper.length === character.length ? upper : character;
        }).join('');
    }

    setLanguage(code) {
        this.#ownCapitals = ownCapitals[code] ?? {};
    }

    keepAwake() {
        this.#keepsAwake = true;
        this.stayAwake();
    }

    /** The browser takes the lock back in the background, and may refuse it before a tap. */
    stayAwake() {
        if (!this.#keepsAwake || this.#wakeLock || document.hidden)
            return;
        const forget = () => this.#wakeLock = null;
        this.#wakeLock = navigator.wakeLock?.request('screen').then(lock => {
            lock.onrelease = forget;
            return lock;
        }, forget);
    }

    openLink(address) {
        window.open(address, '_blank', 'noopener');
    }

    quit() {
        this.#run.quit();
    }

    fail(cause) {
        this.#run.fail(cause);
    }

    trace(line) {
        console.debug(line);
    }

    warn(line) {
        console.warn(line);
    }
}
