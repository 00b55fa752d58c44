import {download} from './downloads.js';

/** An image element stays compressed until it is drawn, and the browser may drop its pixels again. */
function compressedImage(blob) {
    return new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => reject(new Error('it is not a picture'));
        image.src = URL.createObjectURL(blob);
    });
}

async function indexText(blob) {
    const text = await blob.text();
    // Throws if a network's log-in page came in its place.
    JSON.parse(text);
    return text;
}

/** Answers the program's requests for picture indexes and atlas pages. */
export class Assets {
    #run;
    #open = 0;
    #onPicture;
    #onPause;

    /** Resolves when there is something to show. */
    firstPicture = new Promise(resolve => this.#onPicture = resolve);
    /** Resolves, with the name of the asset set in use, when the program first has all that it asked for. */
    firstPause = new Promise(resolve => this.#onPause = resolve);

    constructor(run) {
        this.#run = run;
    }

    requestText(request, path) {
        this.#answer(request, path, indexText);
    }

    async requestPage(request, path, singlePicture) {
        await this.#answer(request, path, singlePicture ? compressedImage : blob => createImageBitmap(blob));
        this.#onPicture();
    }

    async #answer(request, path, decode) {
        ++this.#open;
        const content = await download(path, decode);
        this.#run.call(browser => browser.deliver(request, content));
        if (--this.#open === 0)
            this.#onPause(path.match(/^ast\/(\w+)-/)[1]);
    }
}
