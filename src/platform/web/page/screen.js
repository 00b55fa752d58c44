import {fillDevice, resize, wantedSize} from './canvas_size.js';
import {context2d, decodesOneAtATime} from './drawn_where.js';
import {cssColor} from './fonts.js';
import {readFrame, readPicture} from './frame_commands.js';
import {Frames} from './frames.js';
import {Sprites} from './sprites.js';

function contains(outer, inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.left + inner.width <= outer.left + outer.width &&
        inner.top + inner.height <= outer.top + outer.height;
}

/** The canvas, with one pixel for each of the device's. */
export class Screen {
    #run;
    #context;
    /** The texts that the program described, by their numbers. */
    #runs = new Map();
    #sprites;
    /** The pages by the numbers that the program gave them. */
    #pageNumbers = new Map();
    #frames;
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
        this.#sprites = new Sprites(fonts, pages);
        this.#frames = new Frames(needed => pages.decode(needed), message => run.fail(message));
        this.#context = context2d(canvas, {alpha: false});
        this.#measure();
        // Pages age only while no frame waits for one.
        run.everyFrame(() => this.#frames.waiting || pages.age());
        run.listen(window, 'resize', () => this.#renew());
        run.listen(canvas, 'contextrestored', () => this.#renew());
        // A phone may report a rotation late, and take a canvas's memory away in the background, which it says with
        // `contextrestored`. A page in the background is the first that a phone ends when memory runs short, so it
        // keeps only what it cannot make again. Back in front, the last picture shows until the screen is drawn whole.
        run.listen(document, 'visibilitychange', () => document.hidden ? this.#letGo() : this.#renew());
        run.listen(document, 'freeze', () => this.#letGo());
        run.listen(visualViewport, 'resize', () => this.fit());
    }

    fillDevice() {
        return fillDevice();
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
        this.#sprites.forgetTexts();
    }

    /** The program numbers its pictures afresh, from the next frame on. */
    forgetPictures() {
        this.#frames.add(() => {
            this.#sprites.forgetPictures();
            return [];
        });
    }

    /** Draws a frame's clips, fills, pictures and texts, which the program sends together, once the pages of its new
     *  pictures are decoded: until then the screen shows the frames before it. */
    paint(commands) {
        // Back in front, the screen is drawn whole.
        if (document.hidden)
            return;
        const frame = readFrame(commands, this.#kinds, this.#runs, this.#pageNumbers);
        this.#frames.add(() => this.#drawn(frame));
    }

    /** Cuts a picture that a tap may show, once the frames sent before are drawn, in the numbers that they drew with,
     *  and once its page is decoded, without holding up any frame. */
    prepare(numbers) {
        if (document.hidden)
            return;
        const picture = readPicture(numbers, this.#pageNumbers);
        this.#frames.add(() => {
            this.#sprites.ready(picture);
            return [];
        });
    }

    /** Resolves once the frames sent so far are on the screen, or were given up for a new size or the background;
     *  `then` runs at once, before any later frame is drawn. */
    whenDrawn(then) {
        return this.#frames.whenDone(then);
    }

    /** Draws the frame, or returns the pages to decode first: where pages are decoded one at a time, one, once the
     *  frame's pictures are cut from those that are decoded. */
    #drawn(frame) {
        const needed = [...new Set(frame.filter(step => this.#sprites.waits(step)).map(({page}) => page))];
        if (needed.length > 0 && decodesOneAtATime) {
            this.#sprites.cutWhileWaiting(frame);
            return needed.slice(0, 1);
        }
        if (needed.length > 0)
            return needed;
        this.#sprites.holding(() => this.#draw(frame));
        this.#sprites.drawn();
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
        steps.forEach(step => step.hidden || this.#drawStep(step));
    }

    #drawStep(step) {
        if (step.clip)
            this.clip(step.clip);
        else if (step.run)
            this.drawText(step.run, step.x, step.baseline, step.alpha);
        else if (step.page)
            this.drawPicture(step.picture, step.page, step.source, step.target, step.mirrored, step.alpha);
        else
            this.fill(step.area, step.color, step.alpha);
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
        const made = this.#sprites.picture({picture, page, source, target, mirrored});
        if (made)
            this.#copy(made.picture, target.x, target.y, alpha);
    }

    drawText(run, x, baseline, alpha) {
        const text = this.#sprites.text(run);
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

    /** The part of the screen that the step shows, and whether it hides what lies there. A clip changes the clip. */
    #shown(step) {
        if (step.run) {
            const {picture, left, top} = this.#sprites.text(step.run);
            return {shown: this.#clipped(step.x + left, step.baseline + top, picture.width, picture.height)};
        }
        if (step.page) {
            const {target, alpha} = step;
            const made = this.#sprites.picture(step);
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

    #hasItsSize() {
        const [width, height] = wantedSize(this.canvas);
        return width === this.width() && height === this.height();
    }

    #measure() {
        if (!this.#hasItsSize())
            resize(this.canvas, wantedSize(this.canvas));
        // Whatever state the context kept, the next alpha and fill set theirs.
        [this.#alpha, this.#fillColor] = [NaN, null];
        this.#sprites.fit(Math.min(this.width(), this.height()));
        // The program draws the whole screen anew at its new size.
        this.#frames.giveUp();
    }

    /** Everything that can be made again, in the background; back in front, the screen is drawn whole. */
    #letGo() {
        this.#frames.giveUp();
        this.#sprites.letGo();
    }

    /** Draws every text again, with the fonts that are there now. */
    fontsChanged() {
        this.#sprites.forgetTexts();
        this.#run.call(browser => browser.fontsChanged());
        this.#run.call(browser => browser.draw());
    }

    #renew() {
        this.#measure();
        this.#run.call(browser => browser.canvasChanged());
        this.#run.call(browser => browser.draw());
    }
}
