import {decoded, forgetPicture, loadedImage} from './drawn_where.js';
import {holdsNoAlpha, imageElementQuality} from './resampling.js';

/** Longer than any animation holds one of its pictures. */
const framesAPageIsKept = 30;

/**
 * Every atlas page and single picture, with its compressed file. A page is decoded only while pictures are cut from
 * it: one from which none was cut for `framesAPageIsKept` frames is let go, and decoded again when a picture is next
 * cut from it, and a page from which a waiting frame has cut its pictures may be let go at once. In the background
 * every page is let go.
 */
export class Pages {
    /** Each decoded page, with the frames since a picture was last cut from it. */
    #decoded = new Map();
    #failed = new Set();
    /** Counts the times that every page was let go: a frame's decoding that began before is of no use. */
    #releases = 0;
    #singleQuality = null;

    /** A page as it arrives from `path`, or a failure if it is no picture. An atlas page is decoded once, which proves
     *  it whole; a single picture, the largest of pages, only has its header read. */
    async add(path, file, single) {
        const page = {path, file, bitmap: null, quality: 'high', opaque: await holdsNoAlpha(file), decoding: null};
        if (single) {
            await loadedImage(file);
            page.quality = await (this.#singleQuality ??= imageElementQuality().catch(() => 'high'));
        } else {
            forgetPicture(await decoded(file));
        }
        return page;
    }

    /** Whether the page must be decoded before its pictures are cut: it is not, and has not failed to be. */
    mustDecode(page) {
        return page.bitmap === null && !this.#failed.has(page);
    }

    /** Resolves once each of the pages is decoded, or has failed to be. */
    decode(pages) {
        return Promise.all(pages.map(page => page.decoding ??= this.#decodeFile(page).finally(() => {
            page.decoding = null;
        })));
    }

    /** A picture was cut from the page. */
    cut(page) {
        if (this.#decoded.has(page))
            this.#decoded.set(page, 0);
    }

    /** Counts a frame, and lets go of the pages from which no picture was cut for a while. */
    age() {
        for (const [page, idleFrames] of this.#decoded) {
            if (idleFrames + 1 > framesAPageIsKept)
                this.#forget(page);
            else
                this.#decoded.set(page, idleFrames + 1);
        }
    }

    /** Lets go of the page, if it is decoded. */
    letGoOf(page) {
        if (this.#decoded.has(page))
            this.#forget(page);
    }

    /** Lets go of every decoded page. A page that failed is tried again when it is next needed. */
    release() {
        [...this.#decoded.keys()].forEach(page => this.#forget(page));
        this.#failed.clear();
        ++this.#releases;
    }

    async #decodeFile(page) {
        const releases = this.#releases;
        try {
            const bitmap = await decoded(page.file);
            // Unless every page was let go meanwhile, or the page is in the background.
            if (releases !== this.#releases || document.hidden) {
                forgetPicture(bitmap);
            } else {
                page.bitmap = bitmap;
                this.#decoded.set(page, 0);
            }
        } catch (error) {
            if (releases === this.#releases) {
                console.warn(`${page.path} can no longer be decoded, so it is left out: ${error?.message}`);
                this.#failed.add(page);
            }
        }
    }

    #forget(page) {
        forgetPicture(page.bitmap);
        page.bitmap = null;
        this.#decoded.delete(page);
    }
}
