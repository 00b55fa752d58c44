// What the page's sound does, heard from inside the page: its effects, its music in pieces and what they hold.
import {statSync} from 'node:fs';
import {join} from 'node:path';

import {site} from './host.js';

/** The track of the main menu, in each encoding. */
export const menuTrack = folder => `ast/${folder}/musicMenu.pieces`;

/** Runs in the page: sound at the rate of most phones, to which every sound is resampled. */
export function atPhoneRate() {
    window.AudioContext = class extends AudioContext {
        constructor(options) {
            super({...options, sampleRate: 48_000});
        }
    };
}

/**
 * Runs in the page: notes each effect that starts, each piece of music (holding no piece, so as to leave what the page
 * lets go), each source stopped, the music's volume, and every buffer of sound that the page makes or decodes.
 */
export function overhearSound() {
    window.heard = {effects: [], pieces: [], stops: 0, buffers: [], rendered: []};
    const {decodeAudioData} = BaseAudioContext.prototype;
    BaseAudioContext.prototype.decodeAudioData = async function (...args) {
        const buffer = await decodeAudioData.apply(this, args);
        heard.buffers.push({buffer: new WeakRef(buffer), offline: this instanceof OfflineAudioContext});
        return buffer;
    };
    window.AudioBuffer = class extends AudioBuffer {
        constructor(options) {
            super(options);
            heard.buffers.push({buffer: new WeakRef(this), offline: false});
        }
    };
    const {connect} = AudioNode.prototype;
    AudioNode.prototype.connect = function (output, ...rest) {
        this.heardOutput = output;
        if (this instanceof GainNode && output instanceof AudioDestinationNode && this.context instanceof AudioContext)
            heard.music = this;
        return connect.call(this, output, ...rest);
    };
    const {start, stop} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function (when = 0, offset = 0, duration = undefined) {
        const played = {when, offset, duration};
        // The player fills its buffers anew, so what a piece holds is copied as it starts.
        if (this.context instanceof OfflineAudioContext)
            heard.rendered.push({...played, samples: this.buffer.getChannelData(0).slice()});
        else if (this.heardOutput instanceof AudioDestinationNode)
            heard.effects.push({...played, buffer: this.buffer});
        else
            heard.pieces.push(played);
        return start.apply(this, arguments);
    };
    AudioBufferSourceNode.prototype.stop = function (...args) {
        ++heard.stops;
        return stop.apply(this, args);
    };
}

/**
 * Runs in the page: plays the track at `path` with the page's own player on a clock of its own, from its start past
 * its loop's joint, and tells how each joint between pieces sounds, against the music that the piece before would have
 * gone on with: `seam`, the difference in dB below the music, and `step`, the largest step from sample to sample over
 * the largest of the music's own there. Also how loud the track's first moment is, and how many joints were heard
 * against the pieces that the loop holds.
 */
export async function joints(path) {
    const {LoopedTrack} = await import('./looped_track.js');
    const file = await (await fetch(path)).blob();
    const index = JSON.parse((await file.slice(0, 4096).text()).split('\n')[0]);
    const loopSeconds = index.pieces.reduce((sum, [frames]) => sum + frames, 0) / index.rate;
    const {sampleRate} = heard.music.context;
    const offline = new OfflineAudioContext(2, Math.ceil((loopSeconds + 3) * sampleRate), sampleRate);
    heard.rendered = [];
    await new LoopedTrack(offline, offline.destination).play(file);
    // Between steps of the clock, the page has the time that it has while a piece sounds to decode the next.
    for (let step = 0.5; step < offline.length / sampleRate; step += 0.5)
        offline.suspend(step).then(() => setTimeout(() => offline.resume(), 40));
    const heardOut = (await offline.startRendering()).getChannelData(0);

    const moment = (samples, seconds, length = 0.02) => {
        const at = Math.round(seconds * sampleRate);
        return samples.slice(at, at + Math.round(length * sampleRate));
    };
    const level = samples => 10 * Math.log10(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
    const largestStep = samples => samples.slice(1)
        .reduce((most, sample, at) => Math.max(most, Math.abs(sample - samples[at])), 0);
    const [first] = heard.rendered;
    const inTime = heard.rendered.filter(({when}) => when + 0.1 < offline.length / sampleRate);
    const seams = inTime.slice(1).map((piece, number) => {
        const before = inTime[number];
        // Halfway through the time that both sound.
        const joint = (piece.when + before.when + before.duration) / 2 - 0.01;
        const wentOn = moment(before.samples, before.offset + joint - before.when);
        const heardThere = moment(heardOut, joint);
        return {
            seam: level(heardThere.map((sample, at) => sample - wentOn[at])) - level(wentOn),
            step: largestStep(heardThere) / largestStep(wentOn),
        };
    });
    return {
        start: level(moment(heardOut, first.when + 0.01)),
        joints: seams.length, pieces: index.pieces.length,
        seam: Math.max(...seams.map(({seam}) => seam)), step: Math.max(...seams.map(({step}) => step)),
    };
}

/** The bytes of music that the page holds while it plays: the samples of its buffers that are not effects, until the
 *  page frees them or the collector takes them, and the file of the playing track, which it keeps. */
export async function musicHeld(page, folder) {
    const samples = await page.evaluate(() => {
        const effects = new Set(heard.effects.map(({buffer}) => buffer));
        return heard.buffers.map(({buffer, offline}) => !offline && buffer.deref()).filter(Boolean)
            .filter(buffer => !effects.has(buffer))
            .reduce((sum, buffer) => sum + buffer.getChannelData(0).length * buffer.numberOfChannels * 4, 0);
    });
    return samples + statSync(join(site, menuTrack(folder))).size;
}
