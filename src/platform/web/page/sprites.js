import {Kept} from './kept.js';
import {resampled} from './resampling.js';

/** Room for the busiest screen and the last few visited. */
const cachedTexts = 400;
/** In squares of the screen's shorter side: the busiest screen with its animations, and the last two visited. */
const cachedSquares = 7;

/** Each picture and text at the very size at which it is drawn, so that drawing it is a plain copy. */
export class Sprites {
    #fonts;
    #pages;
    /** Each text, by its description. */
    #texts = new Kept(cachedTexts, () => 1);
    /** Each picture by the number that the program gave it, at that size and side. */
    #pictures = new Kept(0, ({picture}) => picture.width * picture.height);
    /** Counts the times that the pictures were let go: a picture asked for before is of no use. */
    #rounds = 0;

    constructor(fonts, pages) {
        this.#fonts = fonts;
        this.#pages = pages;
    }

    get rounds() {
        return this.#rounds;
    }

    /** Whether the picture must wait for its page to be decoded before it can be cut. */
    waits({picture, page}) {
        return page !== undefined && !this.#pictures.has(picture) && this.#pages.mustDecode(page);
    }

    /** The picture cut from its page, with whether it hides what lies under it; null where the page could not be
     *  decoded, so that the picture is left out as a missing one is. */
    picture({picture, page, source, target, mirrored}) {
        if (this.#pictures.has(picture))
            return this.#pictures.get(picture);
        if (!page.bitmap)
            return null;
        this.#pages.cut(page);
        return this.#pictures.get(picture, () => resampled(page, source, target, mirrored));
    }

    /** Keeps the pictures of a waiting frame until `drawn`, cuts those that it lacks from the pages that are decoded,
     *  and lets those pages go: where pages are decoded one at a time, those decoded for the frame are then never
     *  held decoded together. */
    cutWhileWaiting(frame) {
        const steps = frame.filter(({page}) => page);
        // Pinned first, so that no picture of the frame makes room for another.
        steps.filter(step => this.#pictures.has(step.picture)).forEach(step => this.#pictures.pin(step.picture));
        const cutFrom = new Set();
        for (const step of steps.filter(one => !this.#pictures.has(one.picture) && one.page.bitmap)) {
            this.picture(step);
            this.#pictures.pin(step.picture);
            cutFrom.add(step.page);
        }
        cutFrom.forEach(page => this.#pages.letGoOf(page));
    }

    /** A frame was drawn: the pictures kept for it may go. */
    drawn() {
        this.#pictures.unpin();
    }

    /** Cuts a picture ahead, after its page is decoded, unless the pictures were let go meanwhile. */
    ready(picture, round = this.#rounds) {
        if (round !== this.#rounds || !picture.page || this.#pictures.has(picture.picture))
            return;
        if (this.#pages.mustDecode(picture.page))
            this.#pages.decode([picture.page]).then(() => this.ready(picture, round));
        else
            this.picture(picture);
    }

    text(run) {
        return this.#texts.get(run, () => this.#fonts.rasterise(run));
    }

    /** Does `work`, in which no picture goes: one that was kept when a frame began is there when it is drawn. */
    holding(work) {
        this.#pictures.holding(work);
    }

    /** The program numbers its texts afresh, or their fonts changed. */
    forgetTexts() {
        this.#texts.reset();
    }

    /** The program numbers its pictures afresh. */
    forgetPictures() {
        this.#pictures.reset();
        ++this.#rounds;
    }

    /** Lets every picture and text go, and keeps what a screen of that shorter side needs from then on. */
    fit(side) {
        this.#texts.reset(cachedTexts);
        this.#pictures.reset(cachedSquares * side * side);
        ++this.#rounds;
    }

    /** Lets every picture, text and decoded page go, as in the background. */
    letGo() {
        this.#texts.reset();
        this.forgetPictures();
        this.#pages.release();
    }
}
