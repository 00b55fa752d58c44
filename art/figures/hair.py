"""Hair and beards, round a head whose centre is the origin. A style is a layer behind the face and one before it."""
from art.brush.paint import cel, cord, inked, line
from art.brush.palette import BONE, GOLD
from art.brush.shapes import oval, puff


def _curly(x, y, width, height, curls, look, ink):
    return cel(puff(x, y, width, height, curls, 0), look.hair_colour, 2.4, 1.8, ink)


def _curls(look, ink):
    return _curly(-2, -4, 16, 15, 11, look, ink), ''


def _mane(look, ink):
    return _curly(-3, -7, 19.5, 18, 13, look, ink), ''


def _bun(look, ink):
    return _curly(-12, -17, 8, 7.5, 8, look, ink) + _curls(look, ink)[0], ''


def _topknot(look, ink):
    pin = cord('M-13,-25L5,-22', BONE[0], 1.8, ink * .55)
    return pin + _curly(-4, -21, 5.5, 5, 7, look, ink) + _curls(look, ink)[0], ''


def _bunches(look, ink):
    return _curly(-15, -14, 6, 6, 7, look, ink) + _curly(11, -18, 5.5, 5.5, 7, look, ink) + _curls(look, ink)[0], ''


def _braids(look, ink):
    braids = ''
    for start, x, y in ((-10, -23, 9), (-6, -19, 14), (-2, -14, 17)):
        strand = f'M-11,{start}Q{x},{start + 4} {x},{y}'
        braids += (cord(strand, look.hair_colour[1], 4, ink * .8) + line(strand, look.hair_colour[0], 2, 1, '.1 3.6')
                   + inked(oval(x, y + 2, 2.2), look.trim[1], ink * .5))
    return braids + _curly(-1, -4, 15.5, 14.5, 15, look, ink), ''


def _bald(look, ink):
    return '', ''


def _tonsure(look, ink):
    return _curly(-12, -1, 6, 8, 7, look, ink), ''


def _fringe(outline, look, ink):
    return cel(outline, look.hair_colour, 1.2, 1.6, ink * .7, line('M-8,-13Q0,-17 8,-15', look.hair_colour[0], 1.6))


def _bob(look, ink):
    strands = line('M-15,-2V13M-11,4V14', look.hair_colour[0], 1)
    back = cel('M-19,14C-21,-8-15,-20 1,-20C15,-20 20,-10 19,12Q0,18-19,14Z', look.hair_colour, 2, 1.8, ink, strands)
    return back, _fringe('M-14,0C-17,-14-8,-19 1,-19C11,-19 17,-14 17,-8Q6,-10-5,-8L-7,1Z', look, ink)


def _plait(look, ink):
    links = ''.join(cel(oval(x, y, radius, radius * 1.1), look.hair_colour, 1.2, 1.2, ink * .8)
                    for x, y, radius in ((-22, 22, 3), (-21, 16, 4), (-19, 10, 4.6), (-16, 4, 5)))
    back = links + cord('M-25,20l5,1', GOLD[1], 1.8, ink * .4) + cel(oval(-1, -4, 17, 16), look.hair_colour, 2, 2, ink)
    return back, _fringe('M-14,1C-17,-14-8,-19 2,-19C12,-19 17,-13 16.5,-5Q11,-8 8,-13Q2,-6-7,-4L-8,1Z', look, ink)


def _shaggy(look, ink):
    back = cel('M-13,16L-15,11L-21,13L-19,5L-24,3L-19,-4L-23,-10L-16,-12L-16,-19L-9,-18L-5,-24L0,-19L7,-23L9,-18'
               'L17,-17L15,-12L19,-6L8,10Z', look.hair_colour, 2.4, 1.6, ink)
    return back, _fringe('M-14,-2C-16,-14-8,-19 1,-19Q13,-19 16,-9L10,-12L8,-9L3,-12L-1,-8L-4,-10L-7,-1Z', look, ink)


STYLES = {'curls': _curls, 'mane': _mane, 'bun': _bun, 'topknot': _topknot, 'bunches': _bunches, 'braids': _braids,
          'bald': _bald, 'tonsure': _tonsure, 'bob': _bob, 'plait': _plait, 'shaggy': _shaggy}

_MOUSTACHE = 'M-10,1L-6,2Q-4,9 2,8Q8,5 13,7.5L16,5'
# Outline and the strands drawn on it.
_BEARDS = {
    'full': (_MOUSTACHE + 'Q18,13 13,17L12,20L8,19L5,22L2,19L-2,19.5Q-10,14-10,1Z', 'M-5,10q1,4 4,6'),
    'long': (_MOUSTACHE + 'Q19,16 13,23Q10,27 10,32Q4,29 1,24Q-10,17-10,1Z', 'M-4,10q1,7 6,11M8,17q0,5-1,8'),
    'square': (_MOUSTACHE + 'Q18,12 15,17L15,27Q7,29-1,27L-2,18Q-10,13-10,1Z',
               'M0,18q2,2 3.5,0q2,2 3.5,0q2,2 3.5,0q2,2 3.5,0M0,23q2,2 3.5,0q2,2 3.5,0q2,2 3.5,0q2,2 3.5,0'),
    'goatee': ('M2,14Q7,16 12,13Q11,20 7,22Q3,19 2,14Z', 'M7,17v2'),
}


def beard(look, ink):
    if not look.beard:
        return ''
    outline, strands = _BEARDS[look.beard]
    strand_colour = look.hair_colour[2 if look.beard == 'long' else 0]
    return cel(outline, look.hair_colour, 1.4, 1, ink * .6, line(strands, strand_colour, 1))
