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

/** Where storage is refused, the lease is too; but then no page can write a save either. */
function writeLease(lease) {
    try {
        if (lease)
            localStorage.setItem(leaseKey, JSON.stringify(lease));
        else
            localStorage.removeItem(leaseKey);
    } catch {
        // Nothing to guard.
    }
}

/** For browsers without locks: a lease in the storage itself, which the holder checks before every write. */
function byLease() {
    const id = `${Date.now()}-${Math.random()}`;
    const heldElsewhere = () => {
        const lease = readLease();
        return lease !== null && lease.holder !== id && lease.until > Date.now();
    };
    if (heldElsewhere())
        return null;
    const renew = () => {
        if (heldElsewhere())
            return false;
        writeLease({holder: id, until: Date.now() + leaseLength});
        return true;
    };
    let timer = null;
    const hold = () => {
        renew();
        timer ??= setInterval(renew, renewal);
    };
    const release = () => {
        clearInterval(timer);
        timer = null;
        if (readLease()?.holder === id)
            writeLease(null);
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
