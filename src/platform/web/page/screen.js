import {cssColor} from './fonts.js';

/** Room for the busiest screen and the last few visited. */
const cachedTexts = 400;
/** In squares of the screen's shorter side: the busiest screen with its animations, and the last two visited. */
const cachedSquares = 7;

/** Pictures kept up to a total cost; the ones drawn least recently go first. */
class Kept {
    #capacity;
    #cost;
    #total = 0;
    /** Counts the pictures asked for, to tell which was drawn last. */
    #clock = 0;
    #entries = new Map();

    constructor(capacity, cost) {
        this.#capacity = capacity;
        this.#cost = cost;
    }

    get(key, make) {
        let entry = this.#entries.get(key);
        if (!entry) {
            entry = {kept: make(), used: 0};
            this.#entries.set(key, entry);
            this.#total += this.#cost(entry.kept);
            this.#makeRoom(entry);
        }
        entry.used = ++this.#clock;
        return entry.kept;
    }

    /** Lets every picture go, and keeps those that come up to a new total cost. */
    reset(capacity = this.#capacity) {
        this.#entries.forEach(({kept}) => forget(kept));
        this.#entries.clear();
        this.#total = 0;
        this.#capacity = capacity;
    }

    /** Only a new picture can make the total too high, so only then are the others sorted. */
    #makeRoom(newest) {
        if (this.#total <= this.#capacity)
            return;
        const oldestFirst = [...this.#entries].filter(([, entry]) => entry !== newest).sort(
            ([, one], [, other]) => one.used - other.used);
        for (const [key, {kept}] of oldestFirst) {
            if (this.#total <= this.#capacity)
                break;
            this.#entries.delete(key);
            this.#total -= this.#cost(kept);
            forget(kept);
        }
    }
}

/** Some browsers give a canvas's memory back only when it is emptied, however long ago it was let go. */
function forget({picture}) {
    if (picture instanceof ImageBitmap)
        picture.close();
    else
        picture.width = picture.height = 0;
}

/** A canvas of that size to draw on, off the page where the browser has one that draws. */
function blankCanvas(width, height) {
    const offscreen = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(width, height) : null;
    if (offscreen?.getContext('2d'))
        return offscreen;
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [width, height];
    return canvas;
}

/** Below this many pixels, finding out whether a picture hides what lies under it costs more than it saves. */
const smallestCover = 256 * 256;

/** A region of an atlas page at the size of its place on the screen, resampled once and well, and whether it is
 *  opaque throughout. It is kept as a bitmap where the browser can make one at once, as a bitmap is the quickest to
 *  copy onto the screen. */
function resampled(page, source, {width, height}, mirrored) {
    const canvas = blankCanvas(width, height);
    const context = canvas.getContext('2d');
    context.imageSmoothingQuality = 'high';
    if (mirrored)
        context.setTransform(-1, 0, 0, 1, width, 0);
    context.drawImage(page, source.x, source.y, source.width, source.height, 0, 0, width, height);
    const opaque = width * height >= smallestCover && isOpaque(context, width, height);
    return {picture: canvas.transferToImageBitmap?.() ?? canvas, opaque};
}

function isOpaque(context, width, height) {
    const {data} = context.getImageData(0, 0, width, height);
    for (let alpha = 3; alpha < data.length; alpha += 4) {
        if (data[alpha] < 255)
            return false;
    }
    return true;
}

function contains(outer, inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.left + inner.width <= outer.left + outer.width &&
        inner.top + inner.height <= outer.top + outer.height;
}

/** The canvas, with one pixel for each of the device's. */
export class Screen {
    #run;
    #fonts;
    #context;
    /** The texts that the program described, by their numbers. */
    #runs = new Map();
    /** Each text drawn, by its description. */
    #texts = new Kept(cachedTexts, () => 1);
    /** Each picture at the very size and side at which it is drawn, so that drawing it is a plain copy. */
    #pictures = new Kept(0, ({picture}) => picture.width * picture.height);
    /** The atlas pages by their numbers. */
    #pages = new Map();
    #clipArea = {x: 0, y: 0, width: 0, height: 0};
    #alpha = 1;
    #fillColor = null;
    /** The number of each kind of command in a frame, by its name. */
    #kinds;

    /** `kinds` are the program's, so that the two sides cannot number them differently. */
    constructor(run, canvas, fonts, kinds) {
        this.#kinds = Object.fromEntries(['clip', 'fill', 'picture', 'text'].map(name => [name, kinds[name].value]));
        this.canvas = canvas;
        this.#run = run;
        this.#fonts = fonts;
        this.#context = canvas.getContext('2d', {alpha: false});
        this.#measure();
        run.listen(window, 'resize', () => this.#renew());
        run.listen(canvas, 'contextrestored', () => this.#renew());
        // A phone may take a canvas's memory away in the background, and report a rotation late.
        run.listen(document, 'visibilitychange', () => document.hidden || this.#renew());
        run.listen(visualViewport, 'resize', () => this.fit());
    }

    /** Full screen and landscape, where the browser allows them. From the home screen the manifest sees to both. */
    async fillDevice() {
        if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches)
            return;
        try {
            await document.documentElement.requestFullscreen({navigationUI: 'hide'});
            await screen.orientation.lock('landscape');
        } catch {
            // The game fits itself into whatever it is given.
        }
    }

    /** Takes the size that the page now gives the canvas, if that changed. */
    fit() {
        if (!this.#hasItsSize())
            this.#renew();
    }

    width() {
        return this.canvas.width;
    }

    height() {
        return this.canvas.height;
    }

    /** The canvas pixel under a pointer, if the canvas lies in that box of the page. */
    pixelAt({clientX, clientY}, box = this.canvas.getBoundingClientRect()) {
        return [(clientX - box.left) * this.width() / box.width, (clientY - box.top) * this.height() / box.height];
    }

    keepPage(number, page) {
        this.#pages.set(number, page);
    }

    keepText(number, run) {
        this.#runs.set(number, run);
    }

    /** The program numbers its texts afresh. */
    forgetTexts() {
        this.#runs.clear();
        this.#texts.reset(cachedTexts);
    }

    /** The program numbers its pictures afresh. */
    forgetPictures() {
        this.#pictures.reset();
    }

    /** Draws a frame's clips, fills, pictures and texts, which the program sends together. What an opaque picture or
     *  fill drawn later covers whole is not drawn at all. */
    paint(commands) {
        // Reading follows the clips to learn what each step shows; drawing follows them again from the same start.
        const clipBefore = this.#clipArea;
        const steps = this.#read(commands);
        this.#clipArea = clipBefore;
        const covers = [];
        for (let index = steps.length - 1; index >= 0; --index) {
            const step = steps[index];
            step.hidden = step.shown !== null && covers.some(cover => contains(cover, step.shown));
            if (!step.hidden && step.opaque)
                covers.push(step.shown);
        }
        steps.forEach(step => step.hidden || step.draw());
    }

    /** Clips by hand, since every picture is drawn at its size: the context's clip costs more than the drawing. */
    clip(area) {
        this.#clipArea = area;
    }

    fill({x, y, width, height}, color, alpha) {
        const shown = this.#clipped(x, y, width, height);
        if (!shown)
            return;
        this.#setAlpha(alpha);
        if (this.#fillColor !== color)
            this.#context.fillStyle = cssColor(this.#fillColor = color);
        this.#context.fillRect(shown.left, shown.top, shown.width, shown.height);
    }

    /** `picture` numbers that region of the page at that size and side. */
    drawPicture(picture, page, source, target, mirrored, alpha) {
        this.#copy(this.#resampled(picture, page, source, target, mirrored).picture, target.x, target.y, alpha);
    }

    drawText(run, x, baseline, alpha) {
        const text = this.#rasterised(run);
        this.#copy(text.picture, x + text.left, baseline + text.top, alpha);
    }

    #copy(picture, x, y, alpha) {
        const shown = this.#clipped(x, y, picture.width, picture.height);
        if (!shown)
            return;
        this.#setAlpha(alpha);
        const {left, top, width, height} = shown;
        this.#context.drawImage(picture, left - x, top - y, width, height, left, top, width, height);
    }

    /** Each change of the context's state costs a call, even to the same value. */
    #setAlpha(alpha) {
        if (this.#alpha !== alpha)
            this.#context.globalAlpha = this.#alpha = alpha;
    }

    #resampled(picture, page, source, target, mirrored) {
        return this.#pictures.get(picture, () => resampled(page, source, target, mirrored));
    }

    #rasterised(run) {
        return this.#texts.get(run, () => this.#fonts.rasterise(run));
    }

    /** Each command as a step that draws it, with the part of the screen it shows and whether it hides what lies
     *  there. */
    #read(commands) {
        let at = 0;
        const next = () => commands[at++];
        const rect = () => ({x: next(), y: next(), width: next(), height: next()});
        const steps = [];
        const kinds = this.#kinds;
        while (at < commands.length) {
            const kind = next();
            if (kind === kinds.clip) {
                const area = rect();
                this.clip(area);
                steps.push({shown: null, opaque: false, draw: () => this.clip(area)});
            } else if (kind === kinds.fill) {
                const [area, color, alpha] = [rect(), next(), next()];
                const shown = this.#clipped(area.x, area.y, area.width, area.height);
                steps.push({shown, opaque: shown !== null && alpha === 1, draw: () => this.fill(area, color, alpha)});
            } else if (kind === kinds.text) {
                const [run, x, baseline, alpha] = [this.#runs.get(next()), next(), next(), next()];
                const {picture, left, top} = this.#rasterised(run);
                const shown = this.#clipped(x + left, baseline + top, picture.width, picture.height);
                steps.push({shown, opaque: false, draw: () => this.drawText(run, x, baseline, alpha)});
            } else if (kind === kinds.picture) {
                const [picture, page, source, target, mirrored, alpha] =
                    [next(), this.#pages.get(next()), rect(), rect(), next() === 1, next()];
                const {opaque} = this.#resampled(picture, page, source, target, mirrored);
                const shown = this.#clipped(target.x, target.y, target.width, target.height);
                steps.push({
                    shown,
                    opaque: shown !== null && opaque && alpha === 1,
                    draw: () => this.drawPicture(picture, page, source, target, mirrored, alpha),
                });
            } else {
                // Read on, the rest of the frame would be numbers out of place.
                throw new Error(`the frame holds a command of an unknown kind, ${kind}`);
            }
        }
        return steps;
    }

    /** The part of that box inside the clip, or null. */
    #clipped(x, y, width, height) {
        const clip = this.#clipArea;
        const left = Math.max(x, clip.x);
        const top = Math.max(y, clip.y);
        const right = Math.min(x + width, clip.x + clip.width);
        const bottom = Math.min(y + height, clip.y + clip.height);
        return right > left && bottom > top ? {left, top, width: right - left, height: bottom - top} : null;
    }

    #wantedSize() {
        const {width, height} = this.canvas.getBoundingClientRect();
        return [width, height].map(side => Math.max(1, Math.round(side * devicePixelRatio)));
    }

    #hasItsSize() {
        const [width, height] = this.#wantedSize();
        return width === this.width() && height === this.height();
    }

    #measure() {
        // A canvas given its size again forgets the state of its context too.
        [this.canvas.width, this.canvas.height] = this.#wantedSize();
        [this.#alpha, this.#fillColor] = [1, null];
        const side = Math.min(this.width(), this.height());
        this.#texts.reset(cachedTexts);
        this.#pictures.reset(cachedSquares * side * side);
    }

    /** Draws every text again, with the fonts that are there now. */
    fontsChanged() {
        this.#texts.reset(cachedTexts);
        this.#run.call(browser => browser.fontsChanged());
        this.#run.call(browser => browser.draw());
    }

    #renew() {
        this.#measure();
        this.#run.call(browser => browser.canvasChanged());
        this.#run.call(browser => browser.draw());
    }
}
