import {fetchFile} from './downloads.js';

/** An effect that takes more milliseconds than this to arrive no longer belongs to what caused it. */
const longestDelay = 1500;

/** A sound that cannot be fetched or decoded (not every browser knows Ogg) is left out. */
export class Audio {
    #context = null;
    #musicGain = null;
    #musicVolume = 1;
    #track = null;
    #effects = new Map();

    constructor(run) {
        run.listen(document, 'visibilitychange', () => {
            (document.hidden ? this.#context?.suspend() : this.#context?.resume())?.catch(() => {});
        });
        run.whenEnded(() => this.#context?.close());
    }

    /** Called at every tap: a phone call can stop the sound at any time. */
    unlock() {
        if (!this.#context && window.AudioContext) {
            this.#context = new AudioContext();
            this.#musicGain = new GainNode(this.#context, {gain: this.#musicVolume});
            this.#musicGain.connect(this.#context.destination);
        }
        this.#context?.resume().catch(() => {});
    }

    async playEffect(path) {
        if (!this.#context)
            return;
        const asked = performance.now();
        if (!this.#effects.has(path))
            this.#effects.set(path, this.#load(path));
        const buffer = await this.#effects.get(path);
        if (!buffer)
            this.#effects.delete(path);
        else if (performance.now() - asked < longestDelay)
            this.#play({buffer}, this.#context.destination);
    }

    /** A decoded track is large, so only the playing one is kept. */
    async playMusic(path) {
        if (!this.#context)
            return;
        this.#track?.source?.stop();
        const track = this.#track = {};
        const buffer = await this.#load(path);
        if (buffer && track === this.#track)
            track.source = this.#play({buffer, loop: true}, this.#musicGain);
    }

    setMusicVolume(volume) {
        this.#musicVolume = volume;
        if (this.#musicGain)
            this.#musicGain.gain.value = volume;
    }

    async #load(path) {
        try {
            return await this.#context.decodeAudioData(await (await fetchFile(path)).arrayBuffer());
        } catch (error) {
            console.warn(`cannot play ${path}: ${error?.message}`);
            return null;
        }
    }

    #play(sound, output) {
        const source = new AudioBufferSourceNode(this.#context, sound);
        source.connect(output);
        source.start();
        return source;
    }
}
