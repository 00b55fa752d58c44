/** Passes one finger, or the mouse, on to the program inside the event itself: only there may a keyboard open. */
export class Touches {
    #run;
    #screen;
    #phases;
    #pointer = null;
    /** Where the canvas lay when the finger came down. It moves under the finger when the keyboard closes. */
    #box;
    #tapped = false;

    /** Before the program hears of a tap, and after. */
    onTap = () => {};
    afterTap = () => {};
    onFirstTap = () => {};

    constructor(run, screen, keyboard, phases) {
        this.#run = run;
        this.#screen = screen;
        this.#phases = phases;
        const canvas = screen.canvas;

        run.listen(canvas, 'pointerdown', event => {
            if (this.#pointer !== null || event.button !== 0)
                return;
            this.#pointer = event.pointerId;
            this.#box = canvas.getBoundingClientRect();
            canvas.setPointerCapture(event.pointerId);
            keyboard.finishWord();
            this.#report('began', event);
        });
        run.listen(canvas, 'pointermove', event => {
            if (event.pointerId === this.#pointer)
                this.#report('moved', event);
            if (event.pointerType === 'mouse')
                this.#updateCursor(event);
        });
        run.listen(canvas, 'pointerup', event => event.pointerId === this.#pointer && this.#lift(event));
        run.listen(canvas, 'pointercancel', event => event.pointerId === this.#pointer && this.#cancel());
        run.listen(document, 'visibilitychange', () => this.#pointer !== null && this.#cancel());
        // These would take the focus from the name's field, zoom on a double tap or open a menu. The picture that
        // covers the game while the device is upright must not take the name away either.
        for (const target of [canvas, document.getElementById('turnDevice')]) {
            for (const type of ['mousedown', 'touchend', 'contextmenu'])
                run.listen(target, type, event => event.cancelable && event.preventDefault());
        }
    }

    #lift(event) {
        this.#pointer = null;
        this.onTap();
        this.#report('ended', event);
        if (!this.#tapped)
            this.onFirstTap(event.pointerType === 'touch');
        this.#tapped = true;
        this.afterTap();
    }

    #updateCursor(event) {
        const hand = this.#run.call(browser => browser.showsHandAt(...this.#screen.pixelAt(event)));
        this.#screen.canvas.style.cursor = hand ? 'pointer' : '';
    }

    #cancel() {
        this.#pointer = null;
        this.#report('cancelled', {clientX: 0, clientY: 0});
    }

    #report(phase, event) {
        const [x, y] = this.#screen.pixelAt(event, this.#box);
        this.#run.call(browser => browser.touch(this.#phases[phase], x, y));
        // What a finger did shows at once, not at the next frame. Moves may come faster than frames.
        if (phase !== 'moved')
            this.#run.call(browser => browser.draw());
    }
}
