import {letGoOf} from './buffers.js';
import {download} from './downloads.js';
import {context2d, painted} from './drawn_where.js';

export const fontFiles = {game: 'ast/fonts/game.ttf', title: 'ast/fonts/title.otf', chinese: 'ast/fonts/chinese.otf'};
/** Some browsers measure in whole pixels; at this size that is exact enough. */
const measuringSize = 2000;
/** Firefox fits the glyphs that it draws square to the pixels to whole rows, whatever `textRendering` asks, and 6 to 8
 *  pixels high that leaves the acute of Ó a smear above an empty row. Turned by a thousandth of a radian, a glyph is
 *  drawn as it was designed, and its far side moves by a thousandth of its width. */
const [cos, sin] = [Math.cos(1e-3), Math.sin(1e-3)];

export const cssColor = color => `#${color.toString(16).padStart(6, '0')}`;
/** A loaded face keeps a copy of the bytes. */
async function fontFace(name, bytes) {
    try {
        return await new FontFace(`kaldermoor-${name}`, bytes, {weight: 700}).load();
    } finally {
        letGoOf(bytes);
    }
}
const cssFont = (typeface, size) => `bold ${size}px kaldermoor-${typeface}, kaldermoor-chinese, sans-serif`;

/** Measures and draws text. Characters are placed one by one, without kerning, just as the game measured them. */
export class Fonts {
    #ruler = context2d(document.createElement('canvas'));
    #advances = new Map();

    /** Characters measured before a font arrives are measured again. */
    async load(name, onBytes, retry) {
        const decode = async blob => fontFace(name, await blob.arrayBuffer());
        document.fonts.add(await download(fontFiles[name], decode, onBytes, retry));
        this.#advances.clear();
    }

    /** From the offline copy alone, for a page that downloads nothing. Without a copy, the device's fonts stand in. */
    async loadKept(name) {
        try {
            const kept = await caches.match(fontFiles[name], {ignoreSearch: true});
            if (kept)
                document.fonts.add(await fontFace(name, await kept.arrayBuffer()));
        } catch {
            // There is no copy to read, or it holds something else.
        }
    }

    advance(typeface, character) {
        const key = typeface + character;
        if (!this.#advances.has(key)) {
            this.#ruler.font = cssFont(typeface, measuringSize);
            this.#advances.set(key, this.#ruler.measureText(character).width / measuringSize);
        }
        return this.#advances.get(key);
    }

    /** A picture of one stretch of text, and where its corner lies from the start of the baseline. */
    rasterise({text, typeface, size, color, outline, outlineColor, letterSpacing}) {
        const margin = Math.ceil(0.15 * size + outline);
        const ascent = Math.ceil(size) + margin;
        let pen = margin;
        const letters = [...text].map(character => {
            const x = pen;
            pen += this.advance(typeface, character) * size + letterSpacing;
            return {character, x};
        });

        const picture = painted(Math.ceil(pen) + margin, ascent + Math.ceil(0.15 * size) + margin, context => {
            Object.assign(context, {
                font: cssFont(typeface, size),
                textRendering: 'geometricPrecision',
                fillStyle: cssColor(color),
                strokeStyle: cssColor(outlineColor),
                lineWidth: 2 * outline,
                lineJoin: 'round',
            });
            const draw = paint => letters.forEach(({character, x}) => {
                context.setTransform(cos, sin, -sin, cos, x, ascent);
                paint.call(context, character, 0, 0);
            });
            if (outline > 0)
                draw(context.strokeText);
            draw(context.fillText);
        });
        return {picture, left: -margin, top: -ascent};
    }
}
