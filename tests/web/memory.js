// The memory that a browser needs for the game, beside what the desktop game needs at the same pixels.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {build} from './host.js';

const mebibyte = 2 ** 20;
export const mib = bytes => `${(bytes / mebibyte).toFixed(0)} MiB`;
/** A figure without its unit, for lists of parts. */
export const mibs = bytes => (bytes / mebibyte).toFixed(0);

/** What a mapping of /proc/PID/smaps holds, by its name: memory shared between processes (memfd, POSIX and System V
 *  shared memory, a graphics device's buffers), the heap of brk, other memory of the process's own, or a file. */
export function mappingKind(name) {
    if (/^\/memfd:|^\/dev\/shm\/|^\/SYSV|^\/dev\/(dri|zero)|^\/drm|^\[anon_shmem/.test(name))
        return 'shared';
    if (name === '[heap]')
        return 'heap';
    if (!name.startsWith('/'))
        return 'anonymous';
    return 'files';
}

/** A process's proportional set size by kind of mapping, in bytes. A page shared by several processes counts for a
 *  share of each. */
function byMapping(pid) {
    const kinds = {anonymous: 0, heap: 0, shared: 0, files: 0};
    let smaps;
    try {
        smaps = readFileSync(`/proc/${pid}/smaps`, 'utf-8');
    } catch {
        // It ended while it was counted.
        return kinds;
    }
    let kind = 'anonymous';
    for (const line of smaps.split('\n')) {
        const header = line.match(/^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/);
        if (header)
            kind = mappingKind(header[1]);
        else if (line.startsWith('Pss:'))
            kinds[kind] += 1024 * Number(line.split(/\s+/)[1]);
    }
    return kinds;
}

/** A process's proportional set size, in bytes, and the part of it that is not the share of files, which moves with
 *  how many other processes map them, on a machine where other browsers run. */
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

/** Every process that `root` started, and theirs in turn; and `root` itself, `withRoot`. */
function processTree(root, withRoot) {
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
    if (!withRoot)
        under.delete(root);
    return [...under];
}

/** What a process says of itself: the name that it gave itself, and its command line. */
function described(pid) {
    try {
        return {name: readFileSync(`/proc/${pid}/comm`, 'utf-8').trim(),
                command: readFileSync(`/proc/${pid}/cmdline`, 'utf-8').split('\0')};
    } catch {
        return {name: '', command: []};
    }
}

/**
 * The proportional set size of a browser's processes: those that `root` started, and theirs in turn, and `root` too
 * `withRoot`. `bytes` is all of it, `own` the part that is not the share of files. With `kindOf`, which names a
 * process's part in the browser from what it says of itself, or null for one that serves the tools alone, which is
 * left out, `processes` gives each kind's by kind of mapping.
 */
export function browserMemory(root = process.pid, {withRoot = false, kindOf = null} = {}) {
    const pids = processTree(root, withRoot).filter(pid => kindOf?.(described(pid)) !== null);
    const sizes = pids.map(proportional);
    const all = sizes.reduce((total, size) => total + size.all, 0);
    const figure = {bytes: all, own: all - sizes.reduce((total, size) => total + size.files, 0)};
    if (!kindOf)
        return figure;
    const processes = new Map();
    for (const pid of pids) {
        const kind = kindOf(described(pid));
        const sum = processes.get(kind) ?? {count: 0, anonymous: 0, heap: 0, shared: 0, files: 0};
        sum.count += 1;
        for (const [mapping, size] of Object.entries(byMapping(pid)))
            sum[mapping] += size;
        processes.set(kind, sum);
    }
    return {...figure, processes};
}

/** `processes` of browserMemory, the largest kind first: each with its whole figure, then its mappings'. */
export function describeProcesses(processes) {
    const whole = ({anonymous, heap, shared, files}) => anonymous + heap + shared + files;
    return [...processes].sort(([, one], [, other]) => whole(other) - whole(one))
        .filter(([, sizes]) => whole(sizes) >= mebibyte)
        .map(([kind, {count, ...sizes}]) => `${kind}${count > 1 ? ` x${count}` : ''} ${mibs(whole(sizes))}: ` +
             Object.entries(sizes).filter(([, size]) => size >= mebibyte / 2)
                 .map(([mapping, size]) => `${mapping} ${mibs(size)}`).join(', '))
        .join('; ');
}

/** The parts of the memory of the game's renderer, and of the graphics process, each by name, as Chromium's memory
 *  dump counts them (tracing with `disabled-by-default-memory-infra`). */
export async function memoryDump(devTools) {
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
    const named = processName => new Set(events.filter(({name, args}) => name === 'process_name' &&
                                                        args.name === processName).map(({pid}) => pid));
    const total = parts => [...parts.values()].reduce((sum, size) => sum + size, 0);
    const largest = pids => [...sizes].filter(([pid]) => pids.has(pid)).map(([, parts]) => parts)
        .sort((one, other) => total(other) - total(one))[0] ?? new Map();
    return {renderer: largest(named('Renderer')), gpu: largest(named('GPU Process'))};
}

/** The parts of the memory of the game's renderer, by name, as Chromium's memory dump counts them. */
export async function rendererParts(devTools) {
    return (await memoryDump(devTools)).renderer;
}

/** The desktop game's memory over its floor's, on a late village at those pixels, in bytes: all of it, and the part
 *  that is not the share of files. */
export function desktopMemory(pixels) {
    const script = fileURLToPath(new URL('../../tools/benchmark/desktop_memory.py', import.meta.url));
    const figures = JSON.parse(execFileSync('python3', [script, build, ...pixels.map(String)],
                                            {encoding: 'utf-8', stdio: ['ignore', 'pipe', 'ignore']}));
    return {bytes: (figures.game - figures.floor) * mebibyte, own: (figures.game_own - figures.floor_own) * mebibyte};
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
