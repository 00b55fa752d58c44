// Downloads the program, gives it the page's services and passes the page's events on to it.
import {Assets, loadableSets} from './assets.js';
import {Audio} from './audio.js';
import {BackKey} from './back_key.js';
import {ChineseFont} from './chinese_font.js';
import {letGoOf} from './buffers.js';
import {download} from './downloads.js';
import {fontFiles, Fonts} from './fonts.js';
import {Keyboard} from './keyboard.js';
import {showTitle, sizes, StartBar, WaitingBar} from './loading.js';
import {notices} from './notices.js';
import {keepLateFile, keepOffline} from './offline_copy.js';
import {Pages} from './pages.js';
import {Run} from './run.js';
import {holdSaves} from './saves_holder.js';
import {Screen} from './screen.js';
import {Storage} from './storage.js';
import {System} from './system.js';
import {Touches} from './touches.js';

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
    // Told where the file would be, the program does not ask the address of its script, which is a blob's. Made
    // here, the program keeps no hold of its binary.
    const instantiateWasm = (imports, receive) => {
        WebAssembly.instantiate(wasmBinary, imports).then(({instance, module}) => {
            letGoOf(wasmBinary);
            receive(instance, module);
        }, error => notices.showFailure(error.message));
        return {};
    };
    return createProgram({instantiateWasm, locateFile: path => path});
}

/** The page's services to the program, and what each tells the others. */
function services(run, {program, holder, fonts, loadable, startBar}) {
    const system = new System(run);
    const pages = new Pages();
    const screen = new Screen(run, document.getElementById('screen'), fonts, pages, program.FrameCommand);
    const assets = new Assets(run, pages, loadable);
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

    const chineseFont = new ChineseFont(fonts, new WaitingBar());
    touches.afterTap = () => {
        if (program.chosenLanguage() === 'eu')
            chineseFont.waitFor(run);
    };
    // Once the flags are shown, the offline copy and the Chinese font each come in their own time.
    assets.firstPause.then(async assetSet => {
        // What the cover hid is on the screen before it goes, frames that waited for their pictures too.
        await screen.whenDrawn();
        notices.hideLoading();
        const keep = () => keepOffline(assetSet, audio.soundFolder);
        keep();
        audio.onMp3 = keep;
        await chineseFont.load(() => screen.fontsChanged());
        keepLateFile(fontFiles.chinese);
    });
    return {system, screen, fonts, assets, audio, keyboard, storage};
}

async function start() {
    const fonts = new Fonts();
    // Before anything is downloaded or read: a second page has nothing to do.
    const holder = await holdSaves();
    if (!holder) {
        await Promise.all(Object.keys(fontFiles).map(name => fonts.loadKept(name)));
        return notices.showInUse();
    }
    const startBar = new StartBar();
    const [program, loadable] = await Promise.all([
        loadProgram(startBar.add),
        loadableSets(Object.keys(sizes.sets)),
        fonts.load('game', startBar.add),
        fonts.load('title', startBar.add).then(showTitle),
    ]);
    notices.chosenLanguage = program.chosenLanguage;

    const run = new Run(program);
    run.whenEnded(holder.release);
    run.start(services(run, {program, holder, fonts, loadable, startBar}));
}

start().catch(error => notices.showFailure(error.message));
