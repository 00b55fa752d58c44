import {cssColor} from './fonts.js';
import {resampled} from './resampling.js';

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
    #holding = false;

    constructor(capacity, cost) {
        this.#capacity = capacity;
        this.#cost = cost;
    }

    has(key) {
        return this.#entries.has(key);
    }

    get(key, make) {
        let entry = this.#entries.get(key);
        if (!entry) {
            entry = {kept: make(), used: 0};
            this.#entries.set(key, entry);
            this.#total += this.#cost(entry.kept);
            if (!this.#holding)
                this.#makeRoom(entry);
        }
        entry.used = ++this.#clock;
        return entry.kept;
    }

    /** Does `work`, in which no picture goes: one that was kept when a frame began is there when it is drawn. */
    holding(work) {
        this.#holding = true;
        try {
            work();
        } finally {
            this.#holding = false;
            this.#makeRoom();
        }
    }

    /** Lets every picture go, and keeps those that come up to a new total cost. */
    reset(capacity = this.#capacity) {
        this.#entries.forEach(({kept}) => forget(kept));
        this.#entries.clear();
        this.#total = 0;
        this.#capacity = capacity;
    }

    /** Only new pictures can make the total too high, so only then are the others sorted. */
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
    #pages;
    /** The pages by the numbers that the program gave them. */
    #pageNumbers = new Map();
    /** What waits for pages to be decoded: the frames and the resets between them, in order. */
    #waiting = [];
    #clipArea = {x: 0, y: 0, width: 0, height: 0};
    #alpha = 1;
    #fillColor = null;
    /** The number of each kind of command in a frame, by its name. */
    #kinds;

    /** `kinds` are the program's, so that the two sides cannot number them differently. */
    constructor(run, canvas, fonts, pages, kinds) {
        this.#kinds = Object.fromEntries(['clip', 'fill', 'picture', 'text'].map(name => [name, kinds[name].value]));
        this.canvas = canvas;
        this.#run = run;
        this.#fonts = fonts;
        this.#pages = pages;
        this.#context = canvas.getContext('2d', {alpha: false});
        this.#measure();
        run.listen(window, 'resize', () => this.#renew());
        run.listen(canvas, 'contextrestored', () => this.#renew());
        // A phone may report a rotation late, and take a canvas's memory away in the background, which it says with
        // `contextrestored`. A page in the background is the first that a phone ends when memory runs short, so it
        // keeps only what it cannot make again. Back in front, the last picture shows until the screen is drawn whole.
        run.listen(document, 'visibilitychange', () => {
            if (document.hidden) {
                this.#letGo();
            } else {
                this.#pages.restore();
                this.#renew(this.#hasItsSize());
            }
        });
        run.listen(document, 'freeze', () => this.#letGo());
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
        this.#pageNumbers.set(number, page);
    }

    keepText(number, run) {
        this.#runs.set(number, run);
    }

    /** The program numbers its texts afresh. */
    forgetTexts() {
        this.#runs.clear();
        this.#texts.reset(cachedTexts);
    }

    /** The program numbers its pictures afresh, from the next frame on. */
    forgetPictures() {
        this.#inTurn(() => {
            this.#pictures.reset();
            return [];
        });
    }

    /** Draws a frame's clips, fills, pictures and texts, which the program sends together, once the pages of its new
     *  pictures are decoded: until then the screen shows the frames before it. */
    paint(commands) {
        // Back in front, the screen is drawn whole.
        if (document.hidden)
            return;
        const frame = this.#read(commands);
        this.#inTurn(() => this.#drawn(frame));
    }

    /** Resolves once the frames sent so far are on the screen, or were given up for a new size or the background;
     *  `then` runs at once, before any later frame is drawn. */
    whenDrawn(then = () => {}) {
        return new Promise(resolve => {
            let done = false;
            const drawn = () => {
                if (!done) {
                    done = true;
                    then();
                    resolve();
                }
                return [];
            };
            drawn.givenUp = drawn;
            this.#inTurn(drawn);
        });
    }

    /** Does `work` after what waits before it. `work` returns the pages that must be decoded before it can be done. */
    #inTurn(work) {
        this.#waiting.push(work);
        if (this.#waiting.length === 1)
            this.#work(this.#waiting);
    }

    /** A frame draws over what the frames before it drew, so the later ones wait behind it. */
    async #work(waiting) {
        while (waiting.length > 0 && waiting === this.#waiting) {
            let needed;
            try {
                needed = waiting[0]();
            } catch (error) {
                waiting.shift();
                this.#giveUp();
                return this.#run.fail(error.message);
            }
            if (needed.length === 0)
                waiting.shift();
            else
                await this.#pages.decode(needed);
        }
    }

    /** Draws the frame, or returns the pages to decode first. */
    #drawn(frame) {
        const needed = new Set(frame.filter(({picture, page}) => page && !this.#pictures.has(picture) &&
                                                                 this.#pages.mustDecode(page)).map(({page}) => page));
        if (needed.size > 0)
            return [...needed];
        this.#pictures.holding(() => this.#draw(frame));
        this.#pages.trim();
        return [];
    }

    /** What an opaque picture or fill drawn later covers whole is not drawn at all. */
    #draw(frame) {
        // Finding what each step shows follows the clips; drawing follows them again from the same start.
        const clipBefore = this.#clipArea;
        const steps = frame.map(step => Object.assign(step, this.#shown(step)));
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
        const made = this.#resampled(picture, page, source, target, mirrored);
        if (made)
            this.#copy(made.picture, target.x, target.y, alpha);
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

    /** Null where the page could not be decoded: the picture is left out, as a missing one is. */
    #resampled(picture, page, source, target, mirrored) {
        if (this.#pictures.has(picture))
            return this.#pictures.get(picture);
        const {bitmap, quality} = page;
        return bitmap && this.#pictures.get(picture, () => resampled(bitmap, quality, source, target, mirrored));
    }

    #rasterised(run) {
        return this.#texts.get(run, () => this.#fonts.rasterise(run));
    }

    /** Each command as a step that draws it, with what it needs: the texts and pages that its numbers stand for now. */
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
                steps.push({clip: area, draw: () => this.clip(area)});
            } else if (kind === kinds.fill) {
                const [area, color, alpha] = [rect(), next(), next()];
                steps.push({area, opaque: alpha === 1, draw: () => this.fill(area, color, alpha)});
            } else if (kind === kinds.text) {
                const [run, x, baseline, alpha] = [this.#runs.get(next()), next(), next(), next()];
                steps.push({run, x, baseline, draw: () => this.drawText(run, x, baseline, alpha)});
            } else if (kind === kinds.picture) {
                const [picture, page, source, target, mirrored, alpha] =
                    [next(), this.#pageNumbers.get(next()), rect(), rect(), next() === 1, next()];
                steps.push({
                    picture, page, source, target, mirrored, alpha,
                    draw: () => this.drawPicture(picture, page, source, target, mirrored, alpha),
                });
            } else {
                // Read on, the rest of the frame would be numbers out of place.
                throw new Error(`the frame holds a command of an unknown kind, ${kind}`);
            }
        }
        return steps;
    }

    /** The part of the screen that the step shows, and whether it hides what lies there. A clip changes the clip. */
    #shown(step) {
        if (step.run) {
            const {picture, left, top} = this.#rasterised(step.run);
            return {shown: this.#clipped(step.x + left, step.baseline + top, picture.width, picture.height)};
        }
        if (step.page) {
            const {picture, page, source, target, mirrored, alpha} = step;
            const made = this.#resampled(picture, page, source, target, mirrored);
            const shown = this.#clipped(target.x, target.y, target.width, target.height);
            return {shown, opaque: shown !== null && made?.opaque === true && alpha === 1};
        }
        if (step.clip) {
            this.clip(step.clip);
            return {shown: null};
        }
        const {x, y, width, height} = step.area;
        const shown = this.#clipped(x, y, width, height);
        return {shown, opaque: shown !== null && step.opaque};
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

    #measure(keepingPicture = false) {
        // A canvas given its size again forgets its picture, and the state of its context too. Whatever state the
        // context kept, the next alpha and fill set theirs.
        if (!keepingPicture)
            [this.canvas.width, this.canvas.height] = this.#wantedSize();
        [this.#alpha, this.#fillColor] = [NaN, null];
        const side = Math.min(this.width(), this.height());
        this.#texts.reset(cachedTexts);
        this.#pictures.reset(cachedSquares * side * side);
        // The program draws the whole screen anew at its new size.
        this.#giveUp();
    }

    #giveUp() {
        const given = this.#waiting;
        this.#waiting = [];
        given.forEach(work => work.givenUp?.());
    }

    /** Everything that can be made again, in the background; back in front, the screen is drawn whole. */
    #letGo() {
        this.#giveUp();
        this.#texts.reset();
        this.#pictures.reset();
        this.#pages.release();
    }

    /** Draws every text again, with the fonts that are there now. */
    fontsChanged() {
        this.#texts.reset(cachedTexts);
        this.#run.call(browser => browser.fontsChanged());
        this.#run.call(browser => browser.draw());
    }

    #renew(keepingPicture = false) {
        this.#measure(keepingPicture);
        this.#run.call(browser => browser.canvasChanged());
        this.#run.call(browser => browser.draw());
    }
}
