import {imageElementQuality, loadedImage} from './resampling.js';

/**
 * Every atlas page and single picture, with its compressed file, from which it is decoded again when it was let go.
 *
 * An atlas page is decoded as it arrives, which proves it whole, and stays decoded while the page is in front: a tap
 * draws in its own event, so the pictures that it shows must be cut from a page at hand. A single picture is shown on
 * few screens, and is the largest of pages: only its header is read as it arrives, and it is let go once its frame is
 * drawn. In the background every page is let go, and back in front the atlas pages are decoded again.
 */
export class Pages {
    /** The decoded atlas pages, and apart the single pictures, which go after each frame. */
    #decodedPages = new Set();
    #decodedSingles = new Set();
    #atlasPages = new Set();
    #failed = new Set();
    /** Counts the times that every page was let go: a frame's decoding that began before is of no use. */
    #releases = 0;
    #singleQuality = null;

    /** A page as it arrives from `path`, or a failure if it is no picture. */
    async add(path, file, single) {
        const page = {path, file, single, bitmap: null, quality: 'high', decoding: null};
        if (single) {
            await loadedImage(file);
            page.quality = await (this.#singleQuality ??= imageElementQuality().catch(() => 'high'));
        } else {
            this.#atlasPages.add(page);
            this.#keep(page, await createImageBitmap(file));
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

    /** Back in front, decodes every atlas page again, without holding up the frames that need only some of them. */
    restore() {
        this.decode([...this.#atlasPages].filter(page => this.mustDecode(page)));
    }

    /** After a frame: lets the single pictures go. */
    trim() {
        this.#decodedSingles.forEach(page => this.#forget(page));
    }

    /** Lets go of every decoded page. A page that failed is tried again when it is next needed. */
    release() {
        [...this.#decodedPages, ...this.#decodedSingles].forEach(page => this.#forget(page));
        this.#failed.clear();
        ++this.#releases;
    }

    async #decodeFile(page) {
        const releases = this.#releases;
        try {
            this.#keep(page, await createImageBitmap(page.file), releases);
        } catch (error) {
            if (releases === this.#releases) {
                console.warn(`${page.path} can no longer be decoded, so it is left out: ${error?.message}`);
                this.#failed.add(page);
            }
        }
    }

    /** Keeps the bitmap unless every page was let go since `releases`, or the page is in the background. */
    #keep(page, bitmap, releases = this.#releases) {
        if (releases !== this.#releases || document.hidden) {
            bitmap.close();
            return;
        }
        page.bitmap = bitmap;
        (page.single ? this.#decodedSingles : this.#decodedPages).add(page);
    }

    #forget(page) {
        page.bitmap.close();
        page.bitmap = null;
        (page.single ? this.#decodedSingles : this.#decodedPages).delete(page);
    }
}
