/**
 * Frees the buffers' memory at once, where the collector would take it only some while later: they are moved into a
 * message that nobody reads, and are left empty. A browser that will not move them leaves them to the collector.
 */
export function letGoOf(...buffers) {
    const movable = [...new Set(buffers)].filter(buffer => !buffer.detached);
    const {port1, port2} = new MessageChannel();
    try {
        port1.postMessage(null, movable);
    } catch {
        // The collector takes them.
    }
    port1.close();
    port2.close();
}
