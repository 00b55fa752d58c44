// Downloads the program, gives it the page's services and passes the page's events on to it.
import {Assets, loadableSets} from './assets.js';
import {Audio} from './audio.js';
import {BackKey} from './back_key.js';
import {download} from './downloads.js';
import {Fonts} from './fonts.js';
import {Keyboard} from './keyboard.js';
import {sizes, StartBar, WaitingBar} from './loading.js';
import {notices} from './notices.js';
import {Run} from './run.js';
import {holdSaves} from './saves_holder.js';
import {Screen} from './screen.js';
import {Storage} from './storage.js';
import {System} from './system.js';
import {Touches} from './touches.js';

/** How long a font that nobody waits for rests after a failed try. */
const quietRetry = 5000;
const pause = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

/**
 * Keeps what this device plays for a start without a network: one asset set, and the sounds in one encoding. Only a
 * secure address allows that.
 */
function keepOffline(assetSet, soundFolder) {
    navigator.serviceWorker?.register(`service_worker.js?set=${assetSet}&sounds=${soundFolder}`)
        .catch(error => console.warn(`the game cannot be kept for offline play: ${error.message}`));
}

async function programBinary(blob) {
    const binary = await blob.arrayBuffer();
    // Throws if a network's log-in page came in its place.
    if (!WebAssembly.validate(binary))
        throw new Error('it is not the program');
    return binary;
}

async function importScript(blob) {
    const address = URL.createObjectURL(new Blob([blob], {type: 'text/javascript'}));
    try {
        return await import(address);
    } finally {
        URL.revokeObjectURL(address);
    }
}

/** The program comes in two files, each counted on the bar as it arrives. */
async function loadProgram(onBytes) {
    const [wasmBinary, {default: createProgram}] = await Promise.all([
        download('kaldermoor.wasm', programBinary, onBytes),
        download('kaldermoor.js', importScript, onBytes),
    ]);
    // Told where the file would be, the program does not ask the address of its script, which is a blob's.
    return createProgram({wasmBinary, locateFile: path => path});
}

async function start() {
    // Before anything is downloaded or read: a second page has nothing to do.
    const holder = await holdSaves();
    if (!holder)
        return notices.showInUse();
    const canvas = document.getElementById('screen');
    const startBar = new StartBar();
    const fonts = new Fonts();
    const [program, loadable] = await Promise.all([
        loadProgram(startBar.add),
        loadableSets(Object.keys(sizes.sets)),
        fonts.load('game', startBar.add),
        fonts.load('title', startBar.add),
    ]);
    notices.chosenLanguage = program.chosenLanguage;

    const run = new Run(program);
    const system = new System(run);
    const screen = new Screen(run, canvas, fonts);
    const assets = new Assets(run, loadable);
    const audio = new Audio(run);
    const keyboard = new Keyboard(run, screen);
    const storage = new Storage(holder, () => run.quit(notices.showInUse));
    const backKey = new BackKey(run);
    const touches = new Touches(run, screen, keyboard, program.TouchPhase);
    assets.onSet = set => startBar.useSet(set);
    assets.onBytes = startBar.add;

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

    // The other languages start without the Chinese font, and their texts take it up when it comes. Only the Chinese
    // texts wait for it, and the offline copy comes last.
    const waitingBar = new WaitingBar();
    let waitForChinese;
    const chineseWaitedFor = new Promise(resolve => waitForChinese = resolve);
    // Behind the game a failed try is made again after a while; the player hears of it once the Chinese texts wait.
    const retryChinese = async () => {
        const waited = await Promise.race([chineseWaitedFor.then(() => true), pause(quietRetry).then(() => false)]);
        if (waited)
            await notices.askForRetry();
    };
    const chinese = assets.firstPause.then(async assetSet => {
        notices.hideLoading();
        await fonts.load('chinese', waitingBar.add, retryChinese);
        screen.fontsChanged();
        keepOffline(assetSet, audio.soundFolder);
        audio.onMp3 = () => keepOffline(assetSet, audio.soundFolder);
    });
    let chineseLoaded = false;
    chinese.then(() => chineseLoaded = true);
    touches.afterTap = () => {
        if (!chineseLoaded && program.chosenLanguage() === 'eu') {
            waitForChinese();
            run.pauseUntil(waitingBar.coverUntil(chinese));
        }
    };

    run.whenEnded(holder.release);
    run.start({system, screen, fonts, assets, audio, keyboard, storage});
}

start().catch(error => notices.showFailure(error.message));
