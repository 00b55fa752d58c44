"""A directory of files named by content hash, which several builds may share."""
import hashlib
import os
from pathlib import Path


def digest(data):
    return hashlib.sha256(data if isinstance(data, bytes) else repr(data).encode()).hexdigest()[:32]


def write_atomically(path, data):
    """Nobody ever sees the file half written."""
    draft = path.with_name(f'{path.name}.{os.getpid()}.tmp')
    draft.write_bytes(data)
    draft.replace(path)


def cached(directory, recipe, suffix, make):
    """The path of the file that `recipe` describes; `make()` gives its bytes if it is not there yet."""
    path = Path(directory, digest(recipe) + suffix)
    if not path.exists():
        write_atomically(path, make())
    return path
