"""The people of the two regions."""
from art.brush.palette import AMBER, BERRY, BONE, GOLD, LEAF, LEATHER, RED, STRAW, TEAL
from art.figures.look import (AUBURN_HAIR, BLACK_HAIR, BURLY, DARK_SKIN, LAPIS, LINEN, SLIM, STOUT, TAN_SKIN,
                              WHITE_HAIR, YOUNG, Look)

# Africa: pelts, wraps, beads and feathers.
HUNTER = Look('topknot', 'full', 'band', 'pelt', RED, TEAL, build=BURLY)
GATHERER = Look('bunches', '', 'flower', 'wrap', LINEN, RED, build=SLIM, marks=('earring', 'lashes'))
FARMER = Look('bun', '', 'band', 'pelt', TEAL, RED, marks=('earring', 'lashes'))
FISHER = Look('curls', '', 'band', 'loincloth', AMBER, RED, DARK_SKIN, BLACK_HAIR, SLIM)
KNAPPER = Look('bald', 'full', '', 'pelt', TEAL, RED, hair_colour=AUBURN_HAIR, build=STOUT)
SHAMAN = Look('curls', '', 'plumes', 'grass', BERRY, TEAL, DARK_SKIN, BLACK_HAIR, marks=('paint',))
DRUMMER = Look('mane', 'goatee', 'band', 'loincloth', RED, GOLD, marks=('earring',))
MOTHER = Look('braids', '', 'band', 'wrap', RED, GOLD, DARK_SKIN, BLACK_HAIR, marks=('hoop', 'lashes'))
WARRIOR = Look('braids', '', 'feather', 'loincloth', AMBER, RED, DARK_SKIN, BLACK_HAIR, BURLY, ('paint',))
ELDER = Look('tonsure', 'long', '', 'fleece', BONE, RED, hair_colour=WHITE_HAIR, build=SLIM, marks=('wrinkles',))
CHIEF = Look('braids', 'full', 'plumes', 'pelt', AMBER, RED, build=STOUT, marks=('hoop',))
CHILD = Look('topknot', '', '', 'loincloth', LEAF, RED, build=YOUNG)
RAIDER = Look('shaggy', 'full', '', 'pelt', LEATHER, RED, TAN_SKIN, AUBURN_HAIR, BURLY, ('paint',))

# The East: linen, dyed wool, bronze and gold.
_EASTERN = Look(skin=TAN_SKIN, hair_colour=BLACK_HAIR)
REAPER = _EASTERN._replace(hair='plait', hat='straw', garment='tunic', cloth=RED, trim=BONE, marks=('lashes',))
SHEPHERD = _EASTERN._replace(beard='goatee', hat='headcloth', garment='tunic', cloth=BERRY, trim=RED, build=SLIM)
SMITH = _EASTERN._replace(hair='bald', beard='square', hat='band', garment='apron', cloth=LEATHER, trim=TEAL,
                          build=BURLY)
PRIEST = _EASTERN._replace(hair='bob', beard='long', hat='mitre', garment='robe', cloth=LAPIS, trim=RED,
                           hair_colour=WHITE_HAIR, marks=('wrinkles',))
BOATMAN = _EASTERN._replace(hat='turban', garment='kilt', cloth=LINEN, trim=AMBER, marks=('hoop',))
SOLDIER = _EASTERN._replace(beard='square', hat='helmet', garment='tunic', cloth=RED, trim=GOLD, build=BURLY)
TOWNSWOMAN = _EASTERN._replace(hair='bob', hat='band', garment='gown', cloth=TEAL, trim=GOLD, build=SLIM,
                               marks=('hoop', 'lashes'))
SCRIBE = _EASTERN._replace(hair='bald', garment='kilt', cloth=LINEN, trim=LAPIS, build=SLIM, marks=('lashes',))
MERCHANT = _EASTERN._replace(beard='full', hat='cap', garment='fleece', cloth=STRAW, trim=TEAL, build=STOUT)
KING = _EASTERN._replace(hair='bob', beard='square', hat='crown', garment='robe', cloth=BERRY, trim=LAPIS, build=BURLY)
GIRL = _EASTERN._replace(hair='plait', garment='tunic', cloth=AMBER, trim=RED, build=YOUNG, marks=('lashes',))
