"""What a person looks like: build, complexion, hair and dress."""
from typing import NamedTuple

from art.brush.palette import HAIR, RED, SKIN, TEAL

DARK_SKIN = ('#C58556', '#A0613A', '#7A442B')
TAN_SKIN = ('#F2BE8A', '#DC9E68', '#B5744A')
BLACK_HAIR = ('#55465A', '#322833', '#201820')
AUBURN_HAIR = ('#B0683A', '#844526', '#5C2E1E')
WHITE_HAIR = ('#FFFFFF', '#E4E0DC', '#B0A8B0')
LINEN = ('#FFFFFA', '#F7F0DC', '#CFC0A4')
LAPIS = ('#6C9BE8', '#3A66C0', '#2B4288')
BRONZE = ('#FFD592', '#DD9444', '#A25C2C')


class Build(NamedTuple):
    """Proportions, as multiples of an ordinary grown-up's."""
    size: float = 1
    girth: float = 1
    limbs: float = 1
    head: float = 1
    reach: float = 1


ORDINARY = Build()
SLIM = Build(girth=.88, limbs=.86)
BURLY = Build(girth=1.2, limbs=1.16, head=.97)
STOUT = Build(size=.97, girth=1.32, limbs=1.06)
YOUNG = Build(size=.7, girth=.95, limbs=.95, head=1.22)


class Look(NamedTuple):
    """The names are keys of the tables in hair.py, hats.py, dress.py and face.py."""
    hair: str = 'curls'
    beard: str = ''
    hat: str = ''
    garment: str = 'pelt'
    cloth: tuple = TEAL
    trim: tuple = RED
    skin: tuple = SKIN
    hair_colour: tuple = HAIR
    build: Build = ORDINARY
    marks: tuple = ()


def shaded(material):
    """The same material on the side away from the viewer."""
    def dim(colour):
        channels = (int(colour[at:at + 2], 16) for at in (1, 3, 5))
        return '#' + ''.join(f'{round(value * keep):02X}' for value, keep in zip(channels, (.84, .78, .8)))
    return tuple(dim(colour) for colour in material)
