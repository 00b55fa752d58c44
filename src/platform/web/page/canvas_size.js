import {context2d} from './drawn_where.js';

/** The size that the page gives the canvas, with one pixel for each of the device's. */
export function wantedSize(canvas) {
    const {width, height} = canvas.getBoundingClientRect();
    return [width, height].map(side => Math.max(1, Math.round(side * devicePixelRatio)));
}

/**
 * Gives the canvas that size. A canvas given a size forgets its picture and its context's state, so the last picture
 * is drawn again over the whole canvas, to show until the program has drawn the screen at its new size.
 */
export function resize(canvas, [width, height]) {
    const last = document.createElement('canvas');
    [last.width, last.height] = [canvas.width, canvas.height];
    context2d(last).drawImage(canvas, 0, 0);
    [canvas.width, canvas.height] = [width, height];
    context2d(canvas).drawImage(last, 0, 0, width, height);
    // Some browsers give a canvas's memory back only when it is emptied.
    last.width = last.height = 0;
}

/** Full screen and landscape, where the browser allows them. From the home screen the manifest sees to both. */
export async function fillDevice() {
    if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches)
        return;
    try {
        await document.documentElement.requestFullscreen({navigationUI: 'hide'});
        await screen.orientation.lock('landscape');
    } catch {
        // The game fits itself into whatever it is given.
    }
}
