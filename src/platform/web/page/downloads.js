import {notices} from './notices.js';

/** A download counts as broken when nothing has arrived for this many milliseconds. */
const longestSilence = 30_000;
/**
 * When the last piece of any download arrived. A browser holds back what it cannot ask for yet, and on a slow network
 * a file may wait its turn longer than that: it is not broken while the others move.
 */
let lastArrival = 0;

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

/** One attempt at a file, as a Blob. `onBytes` is told the length of each piece that arrives. */
export async function fetchFile(path, onBytes = () => {}) {
    const stalled = new AbortController();
    const asked = performance.now();
    let timer;
    const watch = () => {
        const left = Math.max(asked, lastArrival) + longestSilence - performance.now();
        if (left > 0)
            timer = setTimeout(watch, left);
        else
            stalled.abort();
    };
    watch();
    try {
        // Revalidated, so that the browser's own cache cannot mix two versions or keep a bad answer.
        const response = await fetch(path, {signal: stalled.signal, cache: 'no-cache'});
        if (!response.ok)
            throw new Error(`status ${response.status}`);
        const reader = response.body.getReader();
        const pieces = [];
        for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
            lastArrival = performance.now();
            pieces.push(piece.value);
            onBytes(piece.value.length);
        }
        return new Blob(pieces);
    } finally {
        clearTimeout(timer);
    }
}

/** One attempt at a file that the player waits for. */
async function fetchNeeded(path, onBytes) {
    if (neededDownloads++ === 0)
        tellOfflineCopy();
    try {
        return await fetchFile(path, onBytes);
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
