"""The painted stone on which a technology's subject lies. Its colour tells the branch."""
from art.brush.paint import cel, fill, put
from art.brush.shapes import oval, soft

FIELDS = ('#63A068', '#46824F', '#326242')
HERDS = ('#B9B458', '#969A40', '#6E7836')
WATERS = ('#4888C0', '#2F66A4', '#244C80')
CRAFTS = ('#C08A5C', '#A06844', '#7A4A34')
WAR = ('#C45A4C', '#A03A38', '#782A30')
BELIEFS = ('#8468B4', '#644A98', '#4A3878')
HOMES = ('#4CA8A4', '#2E8488', '#22646E')
SOCIETY = ('#B0648C', '#8C4470', '#683458')
LOCKED = ('#504C54', '#3E3A42', '#2C2830')  # Dark, so that a subject stands out without its colours.


def tile(subject, ground, width, height):
    outline = soft([(1, 1), (width - 1, 1), (width - 1, height - 1), (1, height - 1)], 5.5)
    halo = fill(oval(0, 0, width / 2 - 4.5, height / 2 - 4.5), ground[0], .8)
    return cel(outline, ground, 1.6, 1, 1, put(halo + subject, width / 2, height / 2))
