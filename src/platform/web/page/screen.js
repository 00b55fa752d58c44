import {cssColor} from './fonts.js';

/** Room for the busiest screen and the last few visited. */
const cachedTexts = 400;
/** The kinds of command in a frame, as the program numbers them; the rest are pictures. */
const [clipCommand, fillCommand] = [0, 1];
/** In squares of the screen's shorter side: room for the busiest screen with its animations, and the last two visited. */
const cachedSquares = 7;

/** Pictures kept up to a total cost; the one drawn least recently goes first. */
class Kept {
    #capacity;
    #cost;
    #total = 0;
    /** The least recently drawn comes first. */
    #pictures = new Map();

    constructor(capacity, cost) {
        this.#capacity = capacity;
        this.#cost = cost;
    }

    get(key, make) {
        const kept = this.#pictures.get(key);
        if (kept) {
            this.#pictures.delete(key);
            this.#pictures.set(key, kept);
            return kept;
        }
        const made = make();
        this.#pictures.set(key, made);
        this.#total += this.#cost(made);
        for (const [oldKey, old] of this.#pictures) {
            if (this.#total <= this.#capacity || old === made)
                break;
            this.#pictures.delete(oldKey);
            this.#total -= this.#cost(old);
            forget(old);
        }
        return made;
    }

    /** Lets every picture go, and keeps those that come up to a new total cost. */
    reset(capacity) {
        this.#pictures.forEach(forget);
        this.#pictures.clear();
        this.#total = 0;
        this.#capacity = capacity;
    }
}

/** Some browsers give a canvas's memory back only when it is emptied, however long ago it was let go. */
function forget({picture}) {
    picture.width = picture.height = 0;
}

/** A region of an atlas page at the size of its place on the screen, resampled once and well. */
function resampled(page, source, {width, height}, mirrored) {
    const picture = document.createElement('canvas');
    [picture.width, picture.height] = [width, height];
    const context = picture.getContext('2d');
    context.imageSmoothingQuality = 'high';
    if (mirrored)
        context.setTransform(-1, 0, 0, 1, width, 0);
    context.drawImage(page, source.x, source.y, source.width, source.height, 0, 0, width, height);
    return picture;
}

/** The canvas, with one pixel for each of the device's. */
export class Screen {
    #run;
    #fonts;
    #context;
    #texts = new Kept(cachedTexts, () => 1);
    /** Each picture at the very size and side at which it is drawn, so that drawing it is a plain copy. */
    #pictures = new Kept(0, ({picture}) => picture.width * picture.height);
    /** The atlas pages by their numbers. */
    #pages = new Map();
    #clipArea = {x: 0, y: 0, width: 0, height: 0};

    constructor(run, canvas, fonts) {
        this.canvas = canvas;
        this.#run = run;
        this.#fonts = fonts;
        this.#context = canvas.getContext('2d', {alpha: false});
        this.#measure();
        run.listen(window, 'resize', () => this.#renew());
        run.listen(canvas, 'contextrestored', () => this.#renew());
        // A phone may take a canvas's memory away in the background, and report a rotation late.
        run.listen(document, 'visibilitychange', () => document.hidden || this.#renew());
        run.listen(visualViewport, 'resize', () => this.#hasItsSize() || this.#renew());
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

    /** Reads a frame's clips, fills and pictures, which the program sends together; a text comes apart, in its turn. */
    paint(commands) {
        let at = 0;
        const next = () => commands[at++];
        const rect = () => ({x: next(), y: next(), width: next(), height: next()});
        while (at < commands.length) {
            const kind = next();
            if (kind === clipCommand)
                this.clip(rect());
            else if (kind === fillCommand)
                this.fill(rect(), next(), next());
            else
                this.drawPicture(next(), this.#pages.get(next()), rect(), rect(), next() === 1, next());
        }
    }

    /** Clips by hand, since every picture is drawn at its size: the context's clip costs more than the drawing. */
    clip(area) {
        this.#clipArea = area;
    }

    fill({x, y, width, height}, color, alpha) {
        const shown = this.#clipped(x, y, width, height);
        if (!shown)
            return;
        this.#context.globalAlpha = alpha;
        this.#context.fillStyle = cssColor(color);
        this.#context.fillRect(shown.left, shown.top, shown.width, shown.height);
    }

    /** `picture` numbers that region of the page at that size and side. */
    drawPicture(picture, page, source, target, mirrored, alpha) {
        const {picture: shown} = this.#pictures.get(picture, () => ({
            picture: resampled(page, source, target, mirrored),
        }));
        this.#copy(shown, target.x, target.y, alpha);
    }

    drawText(run, x, baseline, alpha) {
        const text = this.#texts.get(Object.values(run).join(), () => this.#fonts.rasterise(run));
        this.#copy(text.picture, x + text.left, baseline + text.top, alpha);
    }

    #copy(picture, x, y, alpha) {
        const shown = this.#clipped(x, y, picture.width, picture.height);
        if (!shown)
            return;
        this.#context.globalAlpha = alpha;
        const {left, top, width, height} = shown;
        this.#context.drawImage(picture, left - x, top - y, width, height, left, top, width, height);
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
        [this.canvas.width, this.canvas.height] = this.#wantedSize();
        const side = Math.min(this.width(), this.height());
        this.#texts.reset(cachedTexts);
        this.#pictures.reset(cachedSquares * side * side);
    }

    #renew() {
        this.#measure();
        this.#run.call(browser => browser.canvasChanged());
        this.#run.call(browser => browser.draw());
    }
}
