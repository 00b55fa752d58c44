"""A head in three-quarter view, centred on the origin. Moods: smile, happy, effort, sing, stern, worried, blink."""
from art.brush.paint import cel, fill, inked, line
from art.brush.palette import BONE, GOLD, INK
from art.brush.shapes import oval
from art.figures import hair, hats
from art.figures.scale import in_points, ink_at

PUPIL = '#24120C'
MOUTH = '#7A2622'
_FACE = 'M-10,-5C-10,-12-3,-13 3,-13C11,-13 15.5,-9 15.5,-2C17,8 13,15.5 4,15.5C-5,15.5-10,8-10,-5Z'
_SKULL = 'M-14,-2C-15,-13-7,-18 1,-18C10,-18 15.5,-12 15.5,-2C17,8 13,15.5 4,15.5C-5,15.5-13,10-14,-2Z'
_EYES = ((2.2, 3.1), (11.6, 2.5))
_LID_ARCH = {'happy': -3.4, 'effort': -2, 'sing': 2.6, 'blink': 1.6}
_CALM_BROWS = 'M-.5,-5.2Q2,-6.6 4.6,-5.8M10,-5.9Q12,-6.7 13.8,-5.4'
_KNIT_BROWS = 'M-.8,-6.4L5.2,-4M9.4,-4.2L14,-6.2'
_BROWS = {'stern': _KNIT_BROWS, 'effort': _KNIT_BROWS, 'worried': 'M-.8,-4.6L4.6,-7M9.8,-7L14,-4.8'}
_MARKS = {
    'earring': lambda ink: inked(oval(-10, 8, 2.1), BONE[0], ink * .45),
    'hoop': lambda ink: line(oval(-10, 8.5, 2.8), INK, 1.4 + ink * .7) + line(oval(-10, 8.5, 2.8), GOLD[1], 1.4),
    'paint': lambda ink: line('M-5,4.6l6,.8M-4.4,7.4l4.6,.6M13,4.6l2.2,-.4', BONE[0], 1.4),
    'lashes': lambda ink: line('M-.8,-1.2l-1.9,-1.2M14,-1.4l1.3,-1.1', PUPIL, 1.1),
    'ridge': lambda ink: line('M-2.4,-4.4Q2,-7.6 7,-4.6Q12,-7.6 15.6,-4.6', INK, 2.6, .85),
    'wrinkles': lambda ink: line('M-2.4,.6l-2,.8M-2.4,-.8l-2.2,-.4M0,-9q5,-1.4 10,-.4', INK, .7, .5),
}


def open_eye(x, y, radius, tall=3.4):
    lid = f'M{x - radius - .3},{y - tall * .3}Q{x},{y - tall * 1.65} {x + radius},{y - tall * .4}'
    return (fill(oval(x, y, radius, tall), BONE[0]) + fill(oval(x + radius * .2, y, radius * .76, tall * .88), PUPIL)
            + fill(oval(x, y - tall * .35, tall * .25), '#FFFFFF') + line(lid, PUPIL, .9))


def _eyes(mood):
    if mood in _LID_ARCH:
        return line(''.join(f'M{x - size},.5q{size},{_LID_ARCH[mood]} {2 * size},0' for x, size in _EYES), INK, 1.5)
    return ''.join(open_eye(x, 0, size) for x, size in _EYES)


def _mouth(mood):
    if mood == 'sing':
        return inked(oval(7.4, 11, 2.3, 2.6), MOUTH, .4) + fill(oval(7.4, 12.4, 1.4, .9), '#E8706A')
    if mood == 'stern':
        return line('M4,10.8Q7.5,9.8 10.6,10.4', MOUTH, 1.3)
    if mood == 'worried':
        return inked('M4,12.4Q7,7.6 10.4,12Q7,11.6 4,12.4Z', MOUTH, .5)
    if mood == 'effort':
        return inked('M3,9.4Q7,10 11,9.2Q11,12.4 7,12.4Q3,12.4 3,9.4Z', BONE[0], .55)
    depth = 14.4 if mood == 'happy' else 13
    return (inked(f'M3,9Q7,10.2 11,8.8Q10,{depth} 7,{depth}Q4,{depth} 3,9Z', MOUTH, .4)
            + fill('M3.6,9.3Q7,10.4 10.5,9.1L10,10.6Q7,11.6 4.2,10.7Z', BONE[0]))


def head(look, mood, ink):
    skin = look.skin
    hair_behind, hair_before = hair.STYLES[look.hair](look, ink)
    hat_behind, hat_before = hats.STYLES[look.hat](look, ink)
    blush = fill(oval(-1.5, 6.5, 3.2, 2.1), '#DD6648', .55)
    if look.hair in ('bald', 'tonsure'):
        face = cel(_SKULL, skin, 1.8, 1.6, ink, blush)
    else:
        face = cel(_FACE, skin, 1.8, 0, ink * .8, blush)
    ear = cel(oval(-10, 2, 3.3, 4), skin, 1, .6, ink * .6) + line('M-10.8,.5q2,1 .8,3', skin[2], 1)
    old = 'wrinkles' in look.marks
    brows = line(_BROWS.get(mood, _CALM_BROWS), look.hair_colour[1 if old else 2], 1.8 if old else 1.2)
    nose = fill(oval(8.2, 4.3, 2.8, 2.1), skin[0]) + line('M6,5.9Q9,7.4 10.8,5', '#6E3A24', 1)
    marks = ''.join(_MARKS[mark](ink) for mark in look.marks)
    return (hat_behind + hair_behind + face + hair.beard(look, ink) + hair_before + ear + _eyes(mood) + brows + nose
            + _mouth(mood) + marks + hat_before)


def portrait(look, mood='smile', scale=1):
    """A head alone, about 15 points wide at scale 1."""
    return in_points(head(look, mood, ink_at(scale)), scale)
