// What the page itself shows. The texts stand in index.html, each in all four languages.

const element = id => document.getElementById(id);

/** The player's language, or else the browser's; all four if the game has none of the browser's. */
function showInLanguage(notice) {
    const texts = [...notice.querySelectorAll('[lang]')];
    const chosen = texts.find(text => text.dataset.code === notices.chosenLanguage());
    const preferred = navigator.languages.map(tag => texts.find(text => text.lang === tag.split('-')[0])).find(Boolean);
    const wanted = chosen ?? preferred;
    for (const text of texts)
        text.hidden = wanted !== undefined && text.lang !== wanted.lang;
    notice.hidden = false;
}

let retry = null;

export const notices = {
    chosenLanguage: () => '',

    hideLoading() {
        element('loading').hidden = true;
    },

    /** Resolves when the player asks for another try. Downloads that fail together share one notice. */
    askForRetry() {
        const notice = element('downloadFailed');
        return retry ??= new Promise(resolve => {
            notice.querySelector('button').onclick = () => {
                notice.hidden = true;
                retry = null;
                resolve();
            };
            showInLanguage(notice);
        });
    },

    showEnd() {
        element('game').hidden = true;
        showInLanguage(element('gameEnded'));
    },

    /** Another page of this device plays: this one touched no save. */
    showInUse() {
        notices.hideLoading();
        element('game').hidden = true;
        showInLanguage(element('inUse'));
    },

    showFailure(cause) {
        console.error(cause);
        element('gameEnded').querySelector('p').textContent = cause;
        notices.showEnd();
    },
};
