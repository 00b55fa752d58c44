// Keeps one whole version of the game for a start without a network. A new version is downloaded beside the old one
// and takes over only when it is complete and no page runs the old one.

/** Each file's checksum by its path, filled in when the site is built. */
const checksums = $checksums;

const scope = self.registration.scope;
const openCache = () => caches.open(`Kaldermoor ${scope}`);
/** Versions share the files that did not change. */
const keyOf = path => `${scope}${path}?${encodeURIComponent(checksums[path])}`;
const assetSetOf = path => path.match(/^ast\/(\w+)-/)?.[1];
/** The page asks here which picture sets are kept whole. */
const keptSetsPath = 'kept-sets.json';

const wanted = new URLSearchParams(location.search);
/** The page brings these once it has them, as a start can do without them and they may be long in coming. */
const later = new Set(wanted.getAll('later'));

/** Of the two encodings of the sounds, a device keeps the one that it plays. */
function isPlayed(path) {
    const soundFolder = path.match(/^ast\/(sounds|mp3)\//)?.[1];
    // The page of an older version names no folder, and plays Ogg.
    return soundFolder === undefined || soundFolder === (wanted.get('sounds') ?? 'sounds');
}

function isNeeded(path) {
    const assetSet = assetSetOf(path);
    return (assetSet === undefined || assetSet === wanted.get('set')) && isPlayed(path) && !later.has(path);
}

/** The page says here when it downloads what the player waits for; meanwhile the copy stands aside. */
const page = self.BroadcastChannel && new BroadcastChannel(`Kaldermoor ${new URL(scope).pathname}`);
let pageIsWaiting = null;
let pageIsDone = () => {};
let standAside = new AbortController();
page?.addEventListener('message', ({data}) => {
    if (data.busy && !pageIsWaiting) {
        pageIsWaiting = new Promise(resolve => pageIsDone = resolve);
        standAside.abort();
    } else if (!data.busy && pageIsWaiting) {
        pageIsWaiting = null;
        pageIsDone();
    }
});

async function keep(cache, path) {
    const key = keyOf(path);
    if (await cache.match(key))
        return;
    for (;;) {
        await pageIsWaiting;
        standAside = new AbortController();
        try {
            // The checksum fails a file of another version, as on a host that is being updated.
            const response = await fetch(path, {cache: 'no-cache', integrity: checksums[path], signal: standAside.signal});
            // Kept as it comes, so that no copy of the file waits here for the collector; a redirected one in a new
            // response, because a page cannot be opened from one that was redirected.
            return await cache.put(key, response.redirected ? new Response(response.body, response) : response);
        } catch (error) {
            // Begun again once the page has what it waited for.
            if (!standAside.signal.aborted)
                throw error;
        }
    }
}

async function install() {
    page?.postMessage('are you busy?');
    const cache = await openCache();
    // One at a time, to leave room for what the running game is waiting for.
    for (const path of Object.keys(checksums).filter(isNeeded))
        await keep(cache, path);
}

async function activate() {
    await self.clients.claim();
    const cache = await openCache();
    const current = new Set(Object.keys(checksums).filter(isPlayed).map(keyOf));
    for (const request of await cache.keys()) {
        // A still newer version may be filling the cache.
        if (!current.has(request.url) && !self.registration.installing && !self.registration.waiting)
            await cache.delete(request);
    }
}

async function answer(path, request) {
    return await (await openCache()).match(keyOf(path)) ?? fetch(request);
}

/** Every picture set of which this version's files are all in the cache. */
async function keptSets() {
    const kept = new Set((await (await openCache()).keys()).map(request => request.url));
    const sets = new Map();
    for (const path of Object.keys(checksums).filter(assetSetOf))
        sets.set(assetSetOf(path), (sets.get(assetSetOf(path)) ?? true) && kept.has(keyOf(path)));
    const whole = [...sets].filter(([, isWhole]) => isWhole).map(([name]) => name);
    return new Response(JSON.stringify(whole), {headers: {'Content-Type': 'application/json'}});
}

/** A late file that the page now has, and the browser keeps for a while: it is fetched again, and checked. */
async function keepLate(path) {
    try {
        await keep(await openCache(), path);
    } catch (error) {
        console.warn(`${path} cannot be kept for offline play: ${error.message}`);
    }
}

self.addEventListener('install', event => event.waitUntil(install()));
self.addEventListener('message', event => {
    const path = event.data?.keep;
    if (later.has(path) && path in checksums)
        event.waitUntil(keepLate(path));
});
self.addEventListener('activate', event => event.waitUntil(activate()));
self.addEventListener('fetch', event => {
    const address = event.request.url.split(/[?#]/)[0];
    const path = address.slice(scope.length) || 'index.html';
    if (!address.startsWith(scope))
        return;
    if (path === keptSetsPath)
        event.respondWith(keptSets());
    else if (path in checksums)
        event.respondWith(answer(path, event.request));
});
