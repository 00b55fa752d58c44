const playing = 'playing';

/** The system's back, caught by an extra entry in the page's history; Escape where there is a keyboard. */
export class BackKey {
    constructor(run) {
        const press = () => run.call(browser => browser.backKey());
        run.listen(window, 'popstate', () => {
            if (history.state === playing)
                return;
            press();
            // Not a new entry: a browser skips one that was added without a tap.
            if (!run.ended)
                history.forward();
        });
        run.listen(window, 'keydown', event => {
            if (event.key === 'Escape' && !event.repeat && !event.isComposing)
                press();
        });
        // From the last page, one back leaves.
        run.whenEnded(() => history.state === playing && history.back());
    }

    /** Until this is called, back leaves the page, as it would quit the game. */
    arm() {
        if (history.state !== playing)
            history.pushState(playing, '');
    }
}
