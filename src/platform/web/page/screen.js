import {cssColor} from './fonts.js';

/** Room for the busiest screen and the last few visited. */
const cachedTexts = 400;

/** The canvas, with one pixel for each of the device's. */
export class Screen {
    #run;
    #fonts;
    #context;
    /** The least recently drawn comes first. */
    #texts = new Map();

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

    clip({x, y, width, height}) {
        const context = this.#context;
        // A clip can only be widened by going back to the state before it.
        context.restore();
        context.save();
        context.beginPath();
        context.rect(x, y, Math.max(0, width), Math.max(0, height));
        context.clip();
    }

    fill({x, y, width, height}, color, alpha) {
        this.#context.globalAlpha = alpha;
        this.#context.fillStyle = cssColor(color);
        this.#context.fillRect(x, y, width, height);
    }

    drawPicture(page, source, target, mirrored, alpha) {
        const context = this.#context;
        context.globalAlpha = alpha;
        context.setTransform(mirrored ? -1 : 1, 0, 0, 1, mirrored ? target.x + target.width : target.x, target.y);
        context.drawImage(page, source.x, source.y, source.width, source.height, 0, 0, target.width, target.height);
        context.resetTransform();
    }

    drawText(run, x, baseline, alpha) {
        const key = Object.values(run).join();
        const text = this.#texts.get(key) ?? this.#fonts.rasterise(run);
        this.#texts.delete(key);
        this.#texts.set(key, text);
        if (this.#texts.size > cachedTexts)
            this.#texts.delete(this.#texts.keys().next().value);
        this.#context.globalAlpha = alpha;
        this.#context.drawImage(text.picture, x + text.left, baseline + text.top);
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
        this.#context.imageSmoothingQuality = 'high';
        this.#texts.clear();
    }

    /** Draws every text again, with the fonts that are there now. */
    fontsChanged() {
        this.#texts.clear();
        this.#run.call(browser => browser.fontsChanged());
        this.#run.call(browser => browser.draw());
    }

    #renew() {
        this.#measure();
        this.#run.call(browser => browser.canvasChanged());
        this.#run.call(browser => browser.draw());
    }
}
