// The page's part in the copy of the game that the service worker keeps for a start without a network.
import {fontFiles} from './fonts.js';

/** A start can do without these, and they may be long in coming: the copy is made without them, and each joins it
 *  once the page has it. */
const lateFiles = [fontFiles.chinese];

/** Keeps one asset set, and the sounds in one encoding: what this device plays. Only a secure address allows that. */
export function keepOffline(assetSet, soundFolder) {
    const wanted = new URLSearchParams({set: assetSet, sounds: soundFolder});
    lateFiles.forEach(path => wanted.append('later', path));
    navigator.serviceWorker?.register(`service_worker.js?${wanted}`)
        .catch(error => console.warn(`the game cannot be kept for offline play: ${error.message}`));
}

/** A late file that the page now has joins the copy, and the copy of a new version that is coming in beside it. */
export async function keepLateFile(path) {
    const registration = await navigator.serviceWorker?.ready;
    for (const worker of new Set([registration?.installing, registration?.waiting, registration?.active]))
        worker?.postMessage({keep: path});
}
