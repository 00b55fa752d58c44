// Downloads the program, gives it the page's services and passes the page's events on to it.
import {Assets} from './assets.js';
import {Audio} from './audio.js';
import {BackKey} from './back_key.js';
import {download} from './downloads.js';
import {Fonts} from './fonts.js';
import createProgram from './kaldermoor.js';
import {Keyboard} from './keyboard.js';
import {notices} from './notices.js';
import {Run} from './run.js';
import {holdSaves} from './saves_holder.js';
import {Screen} from './screen.js';
import {Storage} from './storage.js';
import {System} from './system.js';
import {Touches} from './touches.js';

/**
 * Keeps what this device plays for a start without a network: one asset set, and the sounds in one encoding. Only a
 * secure address allows that.
 */
function keepOffline(assetSet, soundFolder) {
    navigator.serviceWorker?.register(`service_worker.js?set=${assetSet}&sounds=${soundFolder}`)
        .catch(error => console.warn(`the game cannot be kept for offline play: ${error.message}`));
}

async function instantiate(blob) {
    return createProgram({wasmBinary: await blob.arrayBuffer()});
}

async function start() {
    // Before anything is downloaded or read: a second page has nothing to do.
    const holder = await holdSaves();
    if (!holder)
        return notices.showInUse();
    const canvas = document.getElementById('screen');
    const fonts = new Fonts();
    const [program] = await Promise.all([
        download('kaldermoor.wasm', instantiate, notices.addProgress),
        fonts.load('game', notices.addProgress),
        fonts.load('title', notices.addProgress),
    ]);
    notices.chosenLanguage = program.chosenLanguage;

    const run = new Run(program);
    const system = new System(run);
    const screen = new Screen(run, canvas, fonts);
    const assets = new Assets(run);
    const audio = new Audio(run);
    const keyboard = new Keyboard(run, screen);
    const storage = new Storage(holder, () => run.quit(notices.showInUse));
    const backKey = new BackKey(run);
    const touches = new Touches(run, screen, keyboard, program.TouchPhase);

    // A browser allows these only in answer to the player.
    touches.onTap = () => {
        audio.unlock();
        backKey.arm();
        system.stayAwake();
    };
    touches.onFirstTap = byFinger => {
        storage.askToBeKept();
        if (byFinger)
            screen.fillDevice();
    };
    // The first screen needs neither the Chinese font nor the offline copy, so they do not delay it.
    assets.firstPause.then(async assetSet => {
        await touches.holdUntil(fonts.load('chinese'));
        keepOffline(assetSet, audio.soundFolder);
        audio.onMp3 = () => keepOffline(assetSet, audio.soundFolder);
    });

    run.whenEnded(holder.release);
    run.start({system, screen, fonts, assets, audio, keyboard, storage});
    assets.firstPicture.then(notices.hideLoading);
}

start().catch(error => notices.showFailure(error.message));
