/** Space between the field and the top of a keyboard, in CSS pixels. */
const margin = 8;
/** How long a keyboard may take to go away and give the page its height back. */
const longestClosing = 1000;

/**
 * The game's size follows a keyboard through three states:
 * - free: the game takes the page's size, and the page's height at each width is noted;
 * - held: the field is open, and the game keeps the page's size from before the keyboard;
 * - closing: the field was left, and the game keeps that size until the keyboard has gone, or at most `longestClosing`.
 * Each state lists what moves it to another: the field `opened` or was `left`; the page was turned or grew while the
 * field has the focus (`turnedWhileTyping`) or without it (`reshaped`); the page is as high as when the field opened,
 * which was left (`keyboardGone`); or the keyboard took too long to go (`timedOut`).
 */
const moves = {
    free: {opened: 'held'},
    held: {opened: 'held', left: 'closing', turnedWhileTyping: 'held', reshaped: 'free', keyboardGone: 'free'},
    closing: {opened: 'held', left: 'closing', turnedWhileTyping: 'held', reshaped: 'free', keyboardGone: 'free',
              timedOut: 'free'},
};

/**
 * An unseen input over the game's own field: it brings up the device's keyboard and its input methods.
 *
 * Keyboards either cover the page (the visual viewport shrinks) or make it shorter (the layout viewport shrinks), and
 * some do one and then the other. The game keeps the size it had when the field opened, so that a shorter page does
 * not shrink it to a strip, and is lifted as far as the keyboard covers the field.
 */
export class Keyboard {
    #run;
    #screen;
    #input = document.getElementById('typing');
    #composing = '';
    #state = 'free';
    /** Unless free, the page's size when the field opened, which the game keeps. */
    #held = null;
    /** The page's height at each width that it had without a keyboard: a device turned while typing comes back. */
    #heights = new Map();
    #closingTimer = 0;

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
            // The game hears that typing ended, and closes the keyboard itself.
            if (event.key === 'Enter')
                this.#run.call(browser => browser.typingEnded());
            // The game's caret is always at the end.
            input.setSelectionRange(input.value.length, input.value.length);
        });
        // A keyboard that is still up sends no resize when the field is opened anew.
        run.listen(input, 'focus', () => this.#keepInSight());
        run.listen(input, 'blur', () => this.#left());
        run.listen(window, 'resize', () => this.#keepInSight());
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
        this.#move('opened');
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

    #typing() {
        return document.activeElement === this.#input;
    }

    #move(happened) {
        const next = moves[this.#state][happened];
        if (!next)
            return;
        this.#noteHeight();
        clearTimeout(this.#closingTimer);
        this.#state = next;
        ({free: () => this.#free(), held: () => this.#hold(), closing: () => this.#waitForClosing()})[next]();
    }

    /** A field tapped again while the keyboard still shortens the page keeps the size from before the keyboard. */
    #hold() {
        const held = this.#held;
        if (!held || held.width !== innerWidth || held.height <= innerHeight)
            this.#held = {width: innerWidth, height: Math.max(innerHeight, this.#heights.get(innerWidth) ?? 0)};
        this.#game().style.height = `${this.#held.height}px`;
        this.#screen.fit();
    }

    #waitForClosing() {
        this.#closingTimer = setTimeout(() => this.#move('timedOut'), longestClosing);
    }

    #free() {
        this.#held = null;
        this.#game().style.height = '';
        this.#screen.fit();
    }

    #noteHeight() {
        if (this.#state === 'free')
            this.#heights.set(innerWidth, innerHeight);
    }

    /** The keyboard goes: the game comes down at once, and takes the page's size once the keyboard has gone. */
    #left() {
        this.#keepInSight();
        this.#move('left');
    }

    #keepInSight() {
        this.#noteHeight();
        const held = this.#held;
        // A page that was turned or grew is no keyboard's doing; one that is whole again has no keyboard left.
        if (held && (innerWidth !== held.width || innerHeight > held.height))
            this.#move(this.#typing() ? 'turnedWhileTyping' : 'reshaped');
        else if (held && innerHeight === held.height && !this.#typing())
            this.#move('keyboardGone');
        this.#lift();
    }

    /** Lifts the game as far as the keyboard covers the field, where the browser has not done so itself. */
    #lift() {
        const input = this.#input;
        const visibleTop = visualViewport.offsetTop;
        const covered = input.offsetTop + input.offsetHeight + margin - (visibleTop + visualViewport.height);
        const lift = this.#typing() ? Math.max(0, Math.min(covered, input.offsetTop - visibleTop)) : 0;
        this.#game().style.transform = lift > 0 ? `translateY(${-lift}px)` : '';
    }

    #game() {
        return this.#input.parentElement;
    }
}
