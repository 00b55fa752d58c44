/** An unseen input over the game's own field: it brings up the device's keyboard and its input methods. */
export class Keyboard {
    #run;
    #screen;
    #input = document.getElementById('typing');
    #composing = '';

    constructor(run, screen) {
        this.#run = run;
        this.#screen = screen;
        const input = this.#input;
        run.listen(input, 'compositionupdate', event => this.#composing = event.data);
        run.listen(input, 'compositionend', () => this.#endComposing());
        run.listen(input, 'input', () => this.#report());
        run.listen(input, 'keydown', event => {
            if (event.isComposing)
                return;
            if (event.key === 'Enter')
                input.blur();
            // The game's caret is always at the end.
            input.setSelectionRange(input.value.length, input.value.length);
        });
        run.listen(input, 'blur', () => this.#keepInSight());
        run.listen(visualViewport, 'resize', () => this.#keepInSight());
        run.listen(visualViewport, 'scroll', () => this.#keepInSight());
    }

    open(text, {x, y, width, height}) {
        const input = this.#input;
        const box = this.#screen.canvas.getBoundingClientRect();
        const length = pixels => `${pixels * box.width / this.#screen.width()}px`;
        Object.assign(input.style, {left: length(x), top: `calc(${this.#screen.canvas.offsetTop}px + ${length(y)})`,
                                    width: length(width), height: length(height)});
        // A keyboard that the player has put away comes back only on a fresh focus.
        input.blur();
        input.value = text;
        input.hidden = false;
        input.focus();
    }

    close() {
        // First, so that the events of the blur are not reported to a program that is still busy.
        this.#input.hidden = true;
        this.#input.blur();
    }

    /** Many keyboards compose every word. One that is unfinished when the player taps elsewhere must not be lost. */
    finishWord() {
        if (this.#composing)
            this.#endComposing();
    }

    #endComposing() {
        this.#composing = '';
        this.#report();
    }

    #report() {
        const input = this.#input;
        if (input.hidden)
            return;
        const composing = input.value.endsWith(this.#composing) ? this.#composing : '';
        const typed = input.value.slice(0, input.value.length - composing.length);
        const accepted = this.#run.call(browser => browser.textEdited(typed, composing));
        if (!this.#composing && accepted !== typed)
            input.value = accepted;
    }

    /** Lifts the game as far as the keyboard covers the field, where the browser has not done so itself. */
    #keepInSight() {
        const input = this.#input;
        const covered = input.offsetTop + input.offsetHeight - (visualViewport.offsetTop + visualViewport.height);
        const lift = document.activeElement === input ? Math.max(0, covered) : 0;
        input.parentElement.style.transform = lift > 0 ? `translateY(${-lift}px)` : '';
    }
}
