import {blankCanvas, context2d, decoded, forgetPicture, loadedImage, painted} from './drawn_where.js';

/** Below this many pixels, skipping what a picture hides costs more than it saves. */
const smallestCover = 256 * 256;

/** A region of a page at the size of its place on the screen, resampled once at `quality`, and whether it hides what
 *  lies under it: a large one from a page without transparency. */
export function resampled({bitmap, quality, opaque}, source, {width, height}, mirrored) {
    const picture = painted(width, height, context => {
        context.imageSmoothingQuality = quality;
        if (mirrored)
            context.setTransform(-1, 0, 0, 1, width, 0);
        context.drawImage(bitmap, source.x, source.y, source.width, source.height, 0, 0, width, height);
    });
    return {picture, opaque: opaque === true && width * height >= smallestCover};
}

/** Whether a WebP file holds no transparency, by its header: then no picture cut from it does. */
export async function holdsNoAlpha(file) {
    const header = new DataView(await file.slice(0, 30).arrayBuffer());
    if (header.byteLength < 30)
        return false;
    const chunk = String.fromCharCode(...[12, 13, 14, 15].map(at => header.getUint8(at)));
    if (chunk === 'VP8 ')
        return true;
    if (chunk === 'VP8L')
        return (header.getUint32(21, true) & 1 << 28) === 0;
    return chunk === 'VP8X' && (header.getUint8(20) & 0x10) === 0;
}

/**
 * Each browser draws an image element at a quality of its own, whatever the context asks, and a bitmap at the one
 * asked. Single pictures keep the look that this browser gives an image element: they are drawn from bitmaps at the
 * quality that gives the same pixels, or at the one asked where none does.
 */
export async function imageElementQuality() {
    const stripes = blankCanvas(4, 4);
    const context = context2d(stripes);
    ['#f00', '#0f08', '#00f', '#fff'].forEach((color, row) => {
        context.fillStyle = color;
        context.fillRect(row % 2, row, 4 - row, 1);
    });
    const file = await new Promise(resolve => stripes.toBlob(resolve));
    const [image, bitmap] = await Promise.all([loadedImage(file), decoded(file)]);
    // Larger and smaller, as a browser may choose its filter by the scale.
    const drawn = (source, quality) => [7, 3].map(side => {
        const target = context2d(blankCanvas(side, side));
        target.imageSmoothingQuality = quality;
        target.drawImage(source, 0, 0, 4, 4, 0, 0, side, side);
        return target.getImageData(0, 0, side, side).data.join();
    }).join();
    const element = drawn(image, 'high');
    const quality = ['high', 'medium', 'low'].find(quality => drawn(bitmap, quality) === element) ?? 'high';
    forgetPicture(bitmap);
    return quality;
}
