/**
 * WebKit draws a canvas with the graphics library, and keeps what each picture decoded for it held, in memory that it
 * does not give back: a visit of every screen of the game grew its page by hundreds of mebibytes. Drawn on the
 * processor instead, from pages decoded by image elements that are let go at once, it holds only what the page keeps.
 * Chromium and Firefox hold an image element's pixels long after it is let go, and give a closed bitmap's back, so
 * they draw as they choose, from bitmaps.
 */
const onProcessor = navigator.vendor === 'Apple Computer, Inc.';

/** The canvas's context, drawn where this browser holds least. */
export function context2d(canvas, options = {}) {
    return canvas.getContext('2d', onProcessor ? {...options, willReadFrequently: true} : options);
}

/** A canvas of that size, which the page does not show. */
export function blankCanvas(width, height) {
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [width, height];
    return canvas;
}

/**
 * Chromium and Firefox paint every picture and text on this one canvas and keep each as a bitmap taken off it: kept
 * as a canvas of its own, with its context, each cost Chromium some 50 KiB more than its pixels, and Firefox 16.
 * WebKit keeps canvases, as a bitmap taken off an off-screen canvas costs it a second copy that it never gives back.
 */
const scratch = !onProcessor && typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : null;

/** A picture of that size, which `paint` draws on the context that it is given. */
export function painted(width, height, paint) {
    // A bitmap cannot be empty; an empty picture is never drawn.
    if (scratch && width > 0 && height > 0) {
        try {
            // Setting the size sets the context as it was first.
            [scratch.width, scratch.height] = [width, height];
            paint(scratch.getContext('2d'));
            return scratch.transferToImageBitmap();
        } catch {
            // Out of memory, or the context was lost: the picture takes a canvas of its own.
        }
    }
    const canvas = blankCanvas(width, height);
    paint(context2d(canvas));
    return canvas;
}

/** Whether files are decoded one at a time. */
export const decodesOneAtATime = onProcessor;

/** The decoding on the processor that is the last to begin. */
let lastDecoding = Promise.resolve();

/** The file decoded, to draw from: a bitmap, or a canvas on the processor where this browser draws there. On the
 *  processor the files are decoded one at a time: WebKit's heap stays at the most that it ever held, and the pages of
 *  a screen or a saved game decoded at once raised it by one each. */
export function decoded(file) {
    if (!onProcessor)
        return createImageBitmap(file);
    const decoding = lastDecoding.then(() => decodedOnProcessor(file));
    lastDecoding = decoding.catch(() => {});
    return decoding;
}

async function decodedOnProcessor(file) {
    const image = await loadedImage(file);
    try {
        await image.decode();
        const canvas = blankCanvas(image.naturalWidth, image.naturalHeight);
        context2d(canvas).drawImage(image, 0, 0);
        return canvas;
    } finally {
        image.src = '';
    }
}

/** Gives back what a decoded file, a resampled picture or a text holds. Some browsers give a canvas's memory back only when
 *  it is emptied, however long ago it was let go. */
export function forgetPicture(picture) {
    if (picture instanceof ImageBitmap)
        picture.close();
    else
        picture.width = picture.height = 0;
}

/** Resolves once the file's header is read: the image element stays compressed while it is not drawn, and keeps
 *  what it read without the file's address. */
export function loadedImage(file) {
    const address = URL.createObjectURL(file);
    return new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => reject(new Error('it is not a picture'));
        image.src = address;
    }).finally(() => URL.revokeObjectURL(address));
}
