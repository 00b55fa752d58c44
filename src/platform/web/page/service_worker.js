// Keeps one whole version of the game for a start without a network. A new version is downloaded beside the old one
// and takes over only when it is complete and no page runs the old one.

/** Each file's checksum by its path, filled in when the site is built. */
const checksums = $checksums;

const scope = self.registration.scope;
const openCache = () => caches.open(`Kaldermoor ${scope}`);
/** Versions share the files that did not change. */
const keyOf = path => `${scope}${path}?${encodeURIComponent(checksums[path])}`;

const wanted = new URLSearchParams(location.search);

/** Of the two encodings of the sounds, a device keeps the one that it plays. */
function isPlayed(path) {
    const soundFolder = path.match(/^ast\/(sounds|mp3)\//)?.[1];
    // The page of an older version names no folder, and plays Ogg.
    return soundFolder === undefined || soundFolder === (wanted.get('sounds') ?? 'sounds');
}

function isNeeded(path) {
    const assetSet = path.match(/^ast\/(\w+)-/)?.[1];
    return (assetSet === undefined || assetSet === wanted.get('set')) && isPlayed(path);
}

async function keep(cache, path) {
    if (await cache.match(keyOf(path)))
        return;
    // The checksum fails a file of another version, as on a host that is being updated.
    const response = await fetch(path, {cache: 'no-cache', integrity: checksums[path]});
    // A new response, because a page cannot be opened from one that was redirected.
    await cache.put(keyOf(path), new Response(await response.blob()));
}

async function install() {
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

self.addEventListener('install', event => event.waitUntil(install()));
self.addEventListener('activate', event => event.waitUntil(activate()));
self.addEventListener('fetch', event => {
    const address = event.request.url.split(/[?#]/)[0];
    const path = address.slice(scope.length) || 'index.html';
    if (address.startsWith(scope) && path in checksums)
        event.respondWith(answer(path, event.request));
});
