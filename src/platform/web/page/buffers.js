/**
 * Firefox, the one browser whose vendor is empty, frees a buffer moved into an empty one at once, but keeps what a
 * message between the page's own ports carries: the village's content process held 20 MiB more so. Chromium frees
 * what such a message carries, and keeps a buffer moved into an empty one for its collector; WebKit held no less
 * either way.
 */
const movedIntoNothing = navigator.vendor === '' && typeof ArrayBuffer.prototype.transferToFixedLength === 'function';

/**
 * Frees the buffers' memory at once, where the collector would take it only some while later: they are moved into an
 * empty buffer, or into a message that nobody reads, and are left empty. A browser that will not move them leaves them
 * to the collector.
 */
export function letGoOf(...buffers) {
    try {
        const movable = [...new Set(buffers)].filter(buffer => !buffer.detached);
        if (movedIntoNothing)
            movable.forEach(buffer => buffer.transferToFixedLength(0));
        else
            intoUnreadMessage(movable);
    } catch {
        // The collector takes what is left.
    }
}

function intoUnreadMessage(buffers) {
    const {port1, port2} = new MessageChannel();
    try {
        port1.postMessage(null, buffers);
    } finally {
        port1.close();
        port2.close();
    }
}
