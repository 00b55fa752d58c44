// The memory that a browser needs for the game, beside what the desktop game needs at the same pixels.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {build} from './host.js';

const mebibyte = 2 ** 20;
export const mib = bytes => `${(bytes / mebibyte).toFixed(0)} MiB`;

/** The screens of the rows, in their order. */
const rowNames = {
    menu: 'the main menu', village: "a new game's village",
    screens: 'after the research, building and evolution screens', fiveTurns: 'five turns later',
    late: 'a late village (turn 130)', lateFiveTurns: 'five turns later',
    lateFiftyTurns: '50 turns later, every screen visited twice', hidden: 'a late village, hidden',
    frozen: 'a late village, frozen',
};

/** Proportional set size, in bytes: a page shared by several processes counts for a share of each. The share of the
 *  browser's files moves with how many other processes map them, on a machine where other browsers run. */
function proportional(pid) {
    try {
        const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf-8');
        const field = name => 1024 * Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+)`, 'm'))[1]);
        return {all: field('Pss'), files: field('Pss_File')};
    } catch {
        // It ended while it was counted.
        return {all: 0, files: 0};
    }
}

/** The proportional set size of every process that `root` started, and theirs in turn: a browser's, and the part of
 *  it that is not its files. */
export function browserMemory(root = process.pid) {
    const parents = new Map();
    for (const name of readdirSync('/proc').filter(name => /^\d+$/.test(name))) {
        try {
            parents.set(Number(name), Number(readFileSync(`/proc/${name}/stat`, 'utf-8').match(/\) \S (\d+)/)[1]));
        } catch {
            // It ended while the list was read.
        }
    }
    const under = new Set([root]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [pid, parent] of parents) {
            if (under.has(parent) && !under.has(pid))
                grown = under.add(pid);
        }
    }
    under.delete(root);
    const sizes = [...under].map(proportional);
    const all = sizes.reduce((total, size) => total + size.all, 0);
    return {bytes: all, own: all - sizes.reduce((total, size) => total + size.files, 0)};
}

/** The parts of the memory of the game's renderer, by name, as Chromium's memory dump counts them (tracing with
 *  `disabled-by-default-memory-infra`). */
export async function rendererParts(devTools) {
    const events = [];
    const collect = ({value}) => events.push(...value);
    devTools.on('Tracing.dataCollected', collect);
    await devTools.send('Tracing.start', {
        transferMode: 'ReportEvents',
        traceConfig: {includedCategories: ['disabled-by-default-memory-infra', '__metadata'], excludedCategories: ['*'],
                      memoryDumpConfig: {triggers: []}},
    });
    await devTools.send('Tracing.requestMemoryDump', {levelOfDetail: 'detailed'});
    const complete = new Promise(resolve => devTools.once('Tracing.tracingComplete', resolve));
    await devTools.send('Tracing.end');
    await complete;
    devTools.off('Tracing.dataCollected', collect);
    const sizes = new Map();
    for (const {pid, args} of events.filter(event => event.ph === 'v')) {
        const parts = Object.entries(args.dumps?.allocators ?? {}).filter(([name]) => !name.includes('/'));
        const own = sizes.get(pid) ?? new Map();
        for (const [name, {attrs}] of parts)
            own.set(name, parseInt(attrs?.size?.value ?? '0', 16));
        sizes.set(pid, own);
    }
    const renderers = new Set(events.filter(({name, args}) => name === 'process_name' && args.name === 'Renderer')
        .map(({pid}) => pid));
    const total = parts => [...parts.values()].reduce((sum, size) => sum + size, 0);
    return [...sizes].filter(([pid]) => renderers.has(pid)).map(([, parts]) => parts)
        .sort((one, other) => total(other) - total(one))[0] ?? new Map();
}

/** The desktop game's memory over its floor's, on a late village at those pixels, in bytes. */
export function desktopMemory(pixels) {
    const script = fileURLToPath(new URL('../../tools/benchmark/desktop_memory.py', import.meta.url));
    const {game, floor} = JSON.parse(execFileSync('python3', [script, build, ...pixels.map(String)],
                                                  {encoding: 'utf-8', stdio: ['ignore', 'pipe', 'ignore']}));
    return (game - floor) * mebibyte;
}

/** The rows of docs/speed.md: each screen's `{over, parts}`, the memory over a blank page and what it is made of. */
export function memoryRows(engine, {viewport: {width, height}, deviceScaleFactor}, figures, desktop) {
    const pixels = [width, height].map(side => side * deviceScaleFactor).join('x');
    const lines = [`| ${engine} at ${width}x${height}, scale ${deviceScaleFactor}, over a blank page | site | ` +
                   `without its files | desktop at ${pixels}, over its floor | ratio | the largest parts |`,
                   '|---|---|---|---|---|---|'];
    for (const [key, name] of Object.entries(rowNames).filter(([key]) => key in figures)) {
        const {over, own, parts = '', played} = figures[key];
        const named = played === undefined ? name : name.replace('50 turns', `${played} turns`);
        lines.push(`| ${named} | ${mib(over)} | ${mib(own)} | ${mib(desktop)} | ${(over / desktop).toFixed(2)} | ` +
                   `${parts} |`);
    }
    return lines.join('\n');
}

/** A late game of Africa, as the desktop's benchmark plays it. */
export function lateGame() {
    const folder = mkdtempSync(join(tmpdir(), 'kaldermoor-'));
    try {
        execFileSync(join(build, 'kaldermoor-turns'), ['--late-games', folder]);
        return readFileSync(join(folder, 'Profile1.json'), 'utf-8');
    } finally {
        rmSync(folder, {recursive: true});
    }
}
