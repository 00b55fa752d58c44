import {letGoOf} from './buffers.js';
import {notices} from './notices.js';

/** A connection that is silent for this many milliseconds counts as broken. */
const longestSilence = 30_000;

/**
 * The offline copy stands aside while the game downloads what it cannot go on without. The service worker asks on
 * this channel when it starts, and hears each change. Sites in other folders of the host have channels of their own.
 */
const offlineCopy = globalThis.BroadcastChannel && new BroadcastChannel(`Kaldermoor ${new URL('.', location).pathname}`);
let neededDownloads = 0;
const tellOfflineCopy = () => offlineCopy?.postMessage({busy: neededDownloads > 0});
offlineCopy?.addEventListener('message', ({data}) => data === 'are you busy?' && tellOfflineCopy());
/** A module's pages follow its index after a round trip, so the copy goes on only after a quiet while. */
const quietWhile = 1500;

/**
 * A browser opens only a few connections to a host and queues the other requests, which hear nothing meanwhile. On a
 * slow network a queued request would be taken for a broken one, so the page itself sends only a few at a time, and
 * sends first what the player waits for. The offline copy keeps the rest of the connections.
 */
const mostAtOnce = 4;
let sending = 0;
const queues = {needed: [], other: []};

async function takeTurn(needed) {
    if (sending < mostAtOnce)
        ++sending;
    else
        await new Promise(resolve => queues[needed ? 'needed' : 'other'].push(resolve));
}

function passTurn() {
    const next = queues.needed.shift() ?? queues.other.shift();
    if (next)
        next();
    else
        --sending;
}

/** One attempt at a file, as a Blob. `onBytes` is told the length of each piece that arrives. */
export async function fetchFile(path, onBytes = () => {}, needed = false) {
    await takeTurn(needed);
    try {
        return await fetchWatched(path, onBytes);
    } finally {
        passTurn();
    }
}

async function fetchWatched(path, onBytes) {
    const stalled = new AbortController();
    const watch = () => setTimeout(() => stalled.abort(), longestSilence);
    let timer = watch();
    try {
        // Revalidated, so that the browser's own cache cannot mix two versions or keep a bad answer.
        const response = await fetch(path, {signal: stalled.signal, cache: 'no-cache'});
        if (!response.ok)
            throw new Error(`status ${response.status}`);
        const reader = response.body.getReader();
        const pieces = [];
        for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
            clearTimeout(timer);
            timer = watch();
            pieces.push(piece.value);
            onBytes(piece.value.length);
        }
        const file = new Blob(pieces);
        letGoOf(...pieces.map(piece => piece.buffer));
        return file;
    } finally {
        clearTimeout(timer);
    }
}

/** One attempt at a file that the player waits for. */
async function fetchNeeded(path, onBytes) {
    if (neededDownloads++ === 0)
        tellOfflineCopy();
    try {
        return await fetchFile(path, onBytes, true);
    } finally {
        --neededDownloads;
        setTimeout(() => neededDownloads === 0 && tellOfflineCopy(), quietWhile);
    }
}

/**
 * What `decode` makes of a file that the game cannot do without. After each failure the player may try again, or
 * `retry` decides when.
 */
export async function download(path, decode, onBytes = () => {}, retry = notices.askForRetry) {
    for (;;) {
        let received = 0;
        try {
            return await decode(await fetchNeeded(path, bytes => {
                received += bytes;
                onBytes(bytes);
            }));
        } catch (error) {
            console.warn(`cannot download ${path}: ${error.message}`);
            onBytes(-received);
            await retry();
        }
    }
}
