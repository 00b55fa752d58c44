// One page of a device plays at a time: two would write over each other's saves.

const lockName = 'Kaldermoor/saves';
// Beside the records, under a name that none of them has.
const leaseKey = 'Kaldermoor/heldBy';
/** A page that stopped renewing its lease, closed or frozen in the background, has given it up by then. */
const leaseLength = 10_000;
const renewal = 2_000;

/** Until the page closes. Where the browser refuses the lock, as in a sandboxed frame, the lease serves. */
function byLock() {
    return new Promise((resolve, reject) => {
        navigator.locks.request(lockName, {ifAvailable: true}, lock => {
            if (!lock)
                return resolve(null);
            return new Promise(release => resolve({owns: () => true, release}));
        }).catch(reject);
    });
}

function readLease() {
    try {
        return JSON.parse(localStorage.getItem(leaseKey));
    } catch {
        return null;
    }
}

/** Whether it was written. Where storage is refused, the lease is too; but then no page can write a save either. */
function writeLease(lease) {
    try {
        localStorage.setItem(leaseKey, JSON.stringify(lease));
        return true;
    } catch {
        return false;
    }
}

/**
 * For browsers without locks: a lease in the storage itself, which the holder checks before every write. A holder
 * whose lease another page took while this one lay frozen has lost the saves for good, even once that page has
 * closed: what this one holds in memory is older than what that one wrote.
 */
function byLease() {
    const id = `${Date.now()}-${Math.random()}`;
    const heldElsewhere = () => {
        const lease = readLease();
        return lease !== null && lease.holder !== id && lease.until > Date.now();
    };
    if (heldElsewhere())
        return null;
    let held = false;
    let lost = false;
    let timer = null;
    const renew = () => {
        // Another page took the saves while this one was away, whether or not it has closed since.
        lost ||= held && readLease()?.holder !== id;
        if (lost) {
            clearInterval(timer);
            return false;
        }
        held = writeLease({holder: id, until: Date.now() + leaseLength}) || held;
        return true;
    };
    const hold = () => {
        renew();
        timer ??= setInterval(renew, renewal);
    };
    const release = () => {
        clearInterval(timer);
        timer = null;
        // Lapsed at once, but under this page's name: one that comes back sees whether another played meanwhile.
        if (readLease()?.holder === id)
            writeLease({holder: id, until: 0});
    };
    hold();
    addEventListener('pagehide', release);
    // A page that comes back from the browser's cache has been away, and another may have taken its place since.
    addEventListener('pageshow', event => event.persisted && hold());
    return {owns: renew, release};
}

/**
 * Resolves to a holder of the saves, or to null when another page of this device holds them. The holder's `owns()`
 * says whether it may still write; `release()` lets the next page play.
 */
export async function holdSaves() {
    if (navigator.locks?.request)
        try {
            return await byLock();
        } catch {
            // Falls back below.
        }
    return byLease();
}
