import {notices} from './notices.js';

/** A connection that is silent for this many milliseconds counts as broken. */
const longestSilence = 30_000;

/** One attempt at a file, as a Blob. `onBytes` is told the length of each piece that arrives. */
export async function fetchFile(path, onBytes = () => {}) {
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
        return new Blob(pieces);
    } finally {
        clearTimeout(timer);
    }
}

/** What `decode` makes of a file that the game cannot do without. After each failure the player may try again. */
export async function download(path, decode, onBytes = () => {}) {
    for (;;) {
        let received = 0;
        try {
            return await decode(await fetchFile(path, bytes => {
                received += bytes;
                onBytes(bytes);
            }));
        } catch (error) {
            console.warn(`cannot download ${path}: ${error.message}`);
            onBytes(-received);
            await notices.askForRetry();
        }
    }
}
