"""The one random source and the id counter. Both restart for every picture, so each drawing is repeatable."""
import random
from contextlib import contextmanager

rnd = random.Random(0)
uniform = rnd.uniform
_ids_used = 0


def restart(seed):
    global _ids_used
    _ids_used = 0
    rnd.seed(seed)


def new_id():
    """An id that no other element of the current picture has."""
    global _ids_used
    _ids_used += 1
    return f'i{_ids_used}'


@contextmanager
def seeded(seed):
    """Draws a part that looks the same wherever it appears, and leaves the surrounding drawing's luck alone."""
    state = rnd.getstate()
    rnd.seed(seed)
    try:
        yield
    finally:
        rnd.setstate(state)
