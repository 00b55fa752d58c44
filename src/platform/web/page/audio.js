import {fetchFile} from './downloads.js';
import {LoopedTrack} from './looped_track.js';

/** An effect that takes more milliseconds than this to arrive no longer belongs to what caused it. */
const longestDelay = 1500;
/** Some MP3 decoders put the encoder's delay, less than this many seconds of near silence, in front of a sound. */
const longestEncoderDelay = 0.1;

/** The folder of the sounds in that encoding. */
const folderOf = mp3 => mp3 ? 'mp3' : 'sounds';
/** The program names a sound's Ogg. An effect's MP3 copy lies in its own folder, and each track comes in pieces. */
const effectFile = (path, mp3) => path.replace(/^ast\/sounds\/(\w+)\.ogg$/, mp3 ? 'ast/mp3/$1.mp3' : '$&');
const trackFile = (path, mp3) => path.replace(/^ast\/sounds\/(\w+)\.ogg$/, `ast/${folderOf(mp3)}/$1.pieces`);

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
        return folderOf(this.#mp3);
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
        if (!this.#effects.has(path)) {
            this.#effects.set(path, this.#load(path, effectFile, async (file, mp3) => (
                {buffer: await this.#context.decodeAudioData(await file.arrayBuffer()), mp3})));
        }
        const sound = await this.#effects.get(path);
        if (!sound) {
            this.#effects.delete(path);
        } else if (performance.now() - asked < longestDelay) {
            const source = new AudioBufferSourceNode(this.#context, {buffer: sound.buffer});
            source.connect(this.#context.destination);
            source.start(0, sound.mp3 ? attackOf(sound.buffer) : 0);
        }
    }

    /** The track that played before stops, and lets its pieces go. */
    async playMusic(path) {
        if (!this.#context)
            return;
        this.#track?.stop();
        const track = this.#track = new LoopedTrack(this.#context, this.#musicGain);
        await this.#load(path, trackFile, file => track.play(file));
    }

    setMusicVolume(volume) {
        this.#musicVolume = volume;
        if (this.#musicGain)
            this.#musicGain.gain.value = volume;
    }

    /** What `use` makes of the sound's file in the encoding that this browser plays, given whether it is MP3; null if
     *  it cannot be fetched or decoded. */
    async #load(path, fileOf, use) {
        const mp3 = this.#mp3;
        const file = fileOf(path, mp3);
        let data;
        try {
            data = await fetchFile(file);
            return await use(data, mp3);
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
        return this.#load(path, fileOf, use);
    }
}
