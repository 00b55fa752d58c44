// A track that loops for ever, played from a file of its pieces: a whole track decoded would take some 28 MB, a piece
// takes 1.5 MB. The file begins with its index, a line of JSON: the rate, the margin that each piece has of the music
// on either side, the length of the bytes that every piece begins with (the head), and each piece's frames and bytes.
// Two buffers hold the piece that sounds and the next in turn, so that no decoded piece waits for the collector.
import {letGoOf} from './buffers.js';

/** Each channel's samples of a decoded sound. */
const channelsOf = buffer => Array.from({length: buffer.numberOfChannels}, (_, channel) => buffer.getChannelData(channel));

/** The index line is shorter than this many bytes. */
const indexRoom = 4096;
/** Seconds over which a piece fades into the next, within their margins, so that no step is heard between them. */
const fade = 0.005;
/** Seconds between asking for the first piece and hearing it, in which it is set up. */
const lead = 0.05;

/** The index, with each piece's bytes as a slice of the file, and the seconds of the longest with its margins. */
async function indexOf(file) {
    const start = await file.slice(0, indexRoom).text();
    const line = start.slice(0, start.indexOf('\n') + 1);
    const {rate, margin, head, pieces} = JSON.parse(line);
    let at = line.length + head;
    return {
        rate, margin, head: file.slice(line.length, at),
        pieces: pieces.map(([frames, bytes]) => ({frames, bytes: file.slice(at, at += bytes)})),
        room: (Math.max(...pieces.map(([frames]) => frames)) + 2 * margin) / rate,
    };
}

export class LoopedTrack {
    #context;
    #output;
    /** The pieces that sound or are about to. */
    #sources = new Set();
    /** The buffers of the even pieces and of the odd ones. */
    #buffers = [];
    #stopped = false;

    constructor(context, output) {
        this.#context = context;
        this.#output = output;
    }

    /** Resolves once the first piece is decoded, and fails if it cannot be. The track then goes on by itself. */
    async play(file) {
        const index = await indexOf(file);
        const first = await this.#decode(index, 0);
        this.#goOn(index, first).catch(error => console.warn(`the music stopped: ${error.message}`));
    }

    stop() {
        this.#stopped = true;
        this.#sources.forEach(source => source.stop());
    }

    /** The piece, in the buffer of its turn, whose piece before has ended. */
    async #decode({head, pieces, room}, number) {
        const data = await new Blob([head, pieces[number % pieces.length].bytes]).arrayBuffer();
        const decoded = await this.#context.decodeAudioData(data);
        const {numberOfChannels, sampleRate} = decoded;
        const buffer = this.#buffers[number % 2] ??=
            new AudioBuffer({numberOfChannels, sampleRate, length: Math.ceil(room * sampleRate)});
        const samples = channelsOf(decoded);
        samples.forEach((channel, number) => buffer.copyToChannel(channel.subarray(0, buffer.length), number));
        letGoOf(...samples.map(channel => channel.buffer));
        return buffer;
    }

    /** Each piece starts on the context's clock where the one before ends, and is decoded only once the piece before
     *  that has ended. A piece decoded too late starts as soon as it can. */
    async #goOn(index, buffer) {
        const {rate, margin, pieces} = index;
        const {sampleRate} = this.#context;
        const soon = () => Math.ceil((this.#context.currentTime + lead) * sampleRate) / sampleRate;
        let [when, endOfLast] = [soon(), null];
        try {
            for (let number = 0; !this.#stopped;) {
                const seconds = pieces[number % pieces.length].frames / rate;
                const ended = this.#schedule(buffer, when, margin / rate, seconds);
                await endOfLast;
                endOfLast = ended;
                if (this.#stopped)
                    return;
                buffer = await this.#decode(index, ++number);
                when = Math.max(when + seconds, soon());
            }
        } finally {
            await endOfLast;
            letGoOf(...this.#buffers.flatMap(channelsOf).map(channel => channel.buffer));
        }
    }

    /** The piece heard from `when` for `seconds`, from `offset` into it, fading in and out around those times. */
    #schedule(buffer, when, offset, seconds) {
        const source = new AudioBufferSourceNode(this.#context, {buffer});
        const volume = new GainNode(this.#context, {gain: 0});
        const [fadeIn, fadeOut] = [when - fade / 2, when + seconds - fade / 2];
        volume.gain.setValueAtTime(0, fadeIn).linearRampToValueAtTime(1, fadeIn + fade)
            .setValueAtTime(1, fadeOut).linearRampToValueAtTime(0, fadeOut + fade);
        source.connect(volume).connect(this.#output);
        source.start(fadeIn, offset - fade / 2, seconds + fade);
        this.#sources.add(source);
        return new Promise(resolve => source.addEventListener('ended', () => {
            source.disconnect();
            volume.disconnect();
            this.#sources.delete(source);
            resolve();
        }));
    }
}
