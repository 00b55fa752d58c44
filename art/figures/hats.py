"""Headwear, round a head whose centre is the origin. Each is a layer behind the head and one before it."""
from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import BONE, GOLD, RED, STRAW, TEAL
from art.brush.shapes import oval, soft
from art.figures.look import BRONZE, LAPIS, LINEN
from art.figures.tools import feather


def _bare(look, ink):
    return '', ''


def _band(look, ink):
    beads = line('M-12,-8Q-2,-13.8 13,-11.7', BONE[0], 1.5, 1, '.1 4.2')
    return '', cord('M-16,-5.6Q-3,-14.6 14,-11.6', look.trim[1], 3.4, ink * .55) + beads


def _feather(look, ink):
    return put(feather(look.trim, ink / 1.5), -11, -9, 1.5, -38), _band(look, ink)[1]


def _plumes(look, ink):
    fan = ((-62, RED), (36, RED), (-30, GOLD), (3, TEAL))
    plumes = ''.join(put(feather(dye, ink / 1.6), -1, -10, 1.6, angle) for angle, dye in fan)
    return plumes, _band(look, ink)[1]


def _flower(look, ink):
    petals = oval(-3, -2, 2.8) + oval(1.5, -3.2, 2.8) + oval(3.6, 1, 2.8) + oval(.4, 3.6, 2.8) + oval(-3.2, 2, 2.8)
    return '', put(inked(petals, look.trim[0], ink * .5) + fill(oval(0, 0, 2), GOLD[0]), -9, -11)


def _turban(look, ink):
    folds = line('M-17,-8Q-2,-12 9,-23M-16,-15Q-8,-17-2,-24M3,-14Q10,-15 17,-12', look.trim[2], 1.3)
    tail = cel('M-15,-8Q-24,0-22,11L-16,9Q-15,2-11,-3Z', look.trim, 1.4, 1, ink * .8)
    wound = 'M-16,-2C-22,-16-11,-25 1,-24C13,-24 19,-17 16,-8Q0,-13-16,-2Z'
    return tail, cel(wound, look.trim, 2, 1.6, ink * .85, folds)


def _headcloth(look, ink):
    back = cel('M-22,19C-20,-4-18,-21 0,-21C16,-21 19,-8 20,14Q0,21-22,19Z', LINEN, 2.4, 1, ink,
               line('M-22,15Q0,17 20,10', look.trim[1], 2))
    front = cel('M-17,17C-20,-10-13,-20 0,-20C11,-20 17,-15 17,-8Q4,-11-6,-7Q-6,8-9,18Z', LINEN, 1.6, 0, ink * .6,
                line('M-18,14L-7,14', look.trim[1], 2))
    return back, front + cord('M-17,-8Q-3,-16 15,-13', look.trim[1], 2.8, ink * .5)


def _straw_hat(look, ink):
    brim = cel(oval(0, 0, 25, 5.5), STRAW, 1.6, 1.2, ink * .9, line(oval(0, 0, 20, 3.4), STRAW[2], .9, 1, '2 3'))
    crown = cel('M-13,-1C-13,-16 13,-16 13,-1Q0,3-13,-1Z', STRAW, 2, 1.6, ink * .8,
                line('M-13,-2.6Q0,1 13,-2.6', look.cloth[1], 3.4))
    return '', put(brim + crown, -1, -13, 1, -9)


def _cap(look, ink):
    dome = cel('M-15,-6C-16,-18-7,-23 0,-23C8,-23 15,-19 15,-11Z', look.trim, 2, 1.5, ink * .9)
    return '', dome + cord('M-15,-6Q-2,-13 14,-11', LINEN[1], 4, ink * .6)


def _mitre(look, ink):
    bands = line('M-16,-20Q-2,-26 14,-24', look.trim[1], 2.4) + inked(oval(3, -18, 2.6), RED[1], ink * .35)
    return '', (cel('M-15,-6L-12,-28Q-2,-35 9,-31L15,-11Z', LINEN, 2.6, 1, ink * .9, bands)
                + cord('M-15,-6Q-2,-13 14,-11', GOLD[1], 3.6, ink * .6))


def _crown(look, ink):
    gems = fill(oval(-8, -12.5, 1.8) + oval(11, -15, 1.6), LAPIS[1]) + fill(oval(2, -15, 2.3), RED[1])
    points = soft('-15,-6 -18,-25 -10,-19 -7,-29 -1,-21 4,-31 8,-21 16,-28 15,-10 0,-11', .8)
    return '', cel(points, GOLD, 1.8, 1.2, ink * .8, gems)


def _helmet(look, ink):
    dome = cel('M-16,7C-20,-14-10,-19-2,-29C5,-21 16,-19 16,-9Q3,-11-6,-7L-7,8Z', BRONZE, 2.2, 1.6, ink * .9,
               line('M-17,-7Q-2,-16 16,-13', BRONZE[2], 1.5, 1, '.1 4'))
    return put(feather(look.trim, ink / 1.1), -2, -26, 1.1, -60), dome


STYLES = {'': _bare, 'band': _band, 'feather': _feather, 'plumes': _plumes, 'flower': _flower, 'turban': _turban,
          'headcloth': _headcloth, 'straw': _straw_hat, 'cap': _cap, 'mitre': _mitre, 'crown': _crown,
          'helmet': _helmet}
