import {fetchFile} from './downloads.js';

/** An effect that takes more milliseconds than this to arrive no longer belongs to what caused it. */
const longestDelay = 1500;
/** Some MP3 decoders put the encoder's delay, less than this many seconds of near silence, in front of a sound. */
const longestEncoderDelay = 0.1;

/** The baked MP3 copy of an Ogg sound, and the file of where its loops lie. */
const mp3Of = path => path.replace(/^ast\/sounds\/(\w+)\.ogg$/, 'ast/mp3/$1.mp3');
const mp3Loops = 'ast/mp3/loops.json';

function playsOgg() {
    return document.createElement('audio').canPlayType('audio/ogg; codecs=vorbis') !== '';
}

/** Where an effect starts to be heard, in seconds: its first moment at a tenth of the loudness of its opening. */
function attackOf(buffer) {
    const opening = buffer.getChannelData(0).subarray(0, 2 * longestEncoderDelay * buffer.sampleRate);
    const loudest = opening.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
    const attack = opening.findIndex(sample => Math.abs(sample) >= loudest / 10);
    return Math.min(attack, longestEncoderDelay * buffer.sampleRate) / buffer.sampleRate;
}

/**
 * Plays the Ogg sounds or, where the browser cannot decode Ogg (Safari before 18.4), their MP3 copies. A sound that
 * cannot be fetched or decoded is left out.
 */
export class Audio {
    #context = null;
    #musicGain = null;
    #musicVolume = 1;
    #track = null;
    #effects = new Map();
    #mp3 = !playsOgg();
    #loops = null;

    /** Told when an Ogg failed to decode, and the MP3s are played from then on. */
    onMp3 = () => {};

    constructor(run) {
        run.listen(document, 'visibilitychange', () => {
            (document.hidden ? this.#context?.suspend() : this.#context?.resume())?.catch(() => {});
        });
        run.whenEnded(() => this.#context?.close());
    }

    /** The folder of the sounds that this browser plays. */
    get soundFolder() {
        return this.#mp3 ? 'mp3' : 'sounds';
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
        const sound = await this.#effects.get(path);
        if (!sound)
            this.#effects.delete(path);
        else if (performance.now() - asked < longestDelay)
            this.#play(sound, this.#context.destination, sound.mp3 ? attackOf(sound.buffer) : 0);
    }

    /** A decoded track is large, so only the playing one is kept. */
    async playMusic(path) {
        if (!this.#context)
            return;
        this.#track?.source?.stop();
        const track = this.#track = {};
        const sound = await this.#load(path);
        const loop = sound?.mp3 ? await this.#loopOf(path) : {};
        if (sound && track === this.#track)
            track.source = this.#play({buffer: sound.buffer, loop: true, ...loop}, this.#musicGain);
    }

    setMusicVolume(volume) {
        this.#musicVolume = volume;
        if (this.#musicGain)
            this.#musicGain.gain.value = volume;
    }

    /** The decoded sound, and whether it is the MP3 copy. */
    async #load(path) {
        const mp3 = this.#mp3;
        const file = mp3 ? mp3Of(path) : path;
        let data;
        try {
            data = await (await fetchFile(file)).arrayBuffer();
            return {buffer: await this.#context.decodeAudioData(data), mp3};
        } catch (error) {
            // Only an Ogg that came whole and still failed is worth its MP3 copy.
            if (mp3 || !data) {
                console.warn(`cannot play ${file}: ${error?.message}`);
                return null;
            }
        }
        console.warn(`cannot decode ${file}, so the MP3 copies are played`);
        if (!this.#mp3) {
            this.#mp3 = true;
            this.onMp3();
        }
        return this.#load(path);
    }

    /** An MP3 track holds its loop and a little more, since a decoder may put silence in front. */
    async #loopOf(path) {
        this.#loops ??= fetchFile(mp3Loops).then(file => file.text()).then(JSON.parse).catch(error => {
            console.warn(`cannot read ${mp3Loops}: ${error.message}`);
            this.#loops = null;
            return {};
        });
        return (await this.#loops)[path.match(/(\w+)\.ogg$/)[1]] ?? {};
    }

    #play({buffer, loop = false, loopStart = 0, loopEnd = 0}, output, offset = 0) {
        const source = new AudioBufferSourceNode(this.#context, {buffer, loop, loopStart, loopEnd});
        source.connect(output);
        source.start(0, offset);
        return source;
    }
}
