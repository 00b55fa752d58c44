"""Wild and tame beasts. Each takes the scale (1 matches the people on the map) and returns a drawing in points."""
from functools import wraps

from art.brush.paint import cel, cord, fill, ground_shadow, inked, line, put
from art.brush.palette import BONE, GOLD, HAIR, INK, RED, TEAL, WOOD
from art.brush.shapes import capsule, oval, pts, puff, smooth
from art.figures.look import AUBURN_HAIR, shaded
from art.figures.scale import in_points, ink_at
from art.figures.water import FOAM, wading

WOOL = ('#FFFFFF', '#F8F0DE', '#CDBBAE')
SOOT = ('#7A6468', '#54424A', '#3C2E38')
FAWN = ('#F5B874', '#DB8A42', '#AE6030')
TAWNY = ('#FFE39A', '#F0BE5E', '#CC9040')
DUN = ('#F2D09A', '#D8A868', '#AC7A4A')
SLATE = ('#C9BCC0', '#A294A4', '#7B6C86')
MAUVE = ('#BFA5B8', '#957C9A', '#6E5A7E')
PINK = ('#FFD0CC', '#FA9A9E', '#DC6C80')
CHESTNUT = ('#D08454', '#AA5C36', '#7E3E2A')


def _beast(draw):
    """Turns a drawing in rig units that takes the ink width into one in points that takes the scale."""
    @wraps(draw)
    def sized(scale=1, **pose):
        return in_points(draw(ink_at(scale) * .85, **pose), scale)
    return sized


def _chain(*limbs):
    """Rounded, tapering masses through 'x,y,radius' joints; they merge into one outline."""
    return ''.join(capsule(start[:2], end[:2], start[2], end[2])
                   for joints in map(pts, limbs) for start, end in zip(joints, joints[1:]))


def _eye(x, y, radius=1.9):
    return fill(oval(x, y, radius, radius * 1.15), '#24120C') + fill(oval(x - .5, y - .8, radius * .36), '#FFFFFF')


def _hooves(colour=HAIR[1]):
    return fill('M-70,-3H70V6H-70Z', colour)


def _far_legs(coat, ink, *legs):
    return cel(_chain(*legs), shaded(coat), 1, 0, ink, _hooves())


def _ear(x, y, angle, length, coat, ink):
    leaf = f'M0,0Q-4.5,{-length * .55} 0,{-length}Q4.5,{-length * .55} 0,0Z'
    return put(inked(leaf, coat[1], ink * .8) + line(f'M0,-3V{3 - length}', '#E0908A', 1.4), x, y, 1, angle)


def _tail(path, tip, coat, ink):
    return cord(path, coat[1], 2, ink * .8) + inked(oval(*tip, 2.4, 4), HAIR[1], ink * .7)


def _sheep_head(face, ink, chew):
    skull = cel(_chain(f'0,0,7.5 7,{4 + chew:.1f},5'), face, 1.4, 1, ink)
    eye = fill(oval(3, -1, 2.6, 2.9), BONE[0]) + _eye(3.6, -.8, 1.7)
    return (skull + eye + fill(oval(10.5, 3 + chew, 1.2, 1), INK) + _ear(-4, -2, -112, 11, face, ink)
            + cel(puff(-1, -7, 5.5, 3, 6, 0), WOOL, 1, 0, ink * .7))


def _fleece(y, width, height, ink):
    curls = line(''.join(f'M{x * width:.1f},{y + dy * height:.1f}q2,3.4 5,1'
                         for x, dy in ((-.55, -.2), (-.1, .2), (.1, -.4))), WOOL[2], 1.2)
    return cel(puff(0, y, width, height, 11, 0), WOOL, 3.4, 1.4, ink, curls)


@_beast
def sheep(ink, graze=0, chew=0, wag=0):
    """`graze` lowers the head from 0 to 1."""
    legs = _far_legs(SOOT, ink, '-6,-14,2.6 -6,-2,1.8', '13,-14,2.6 14,-2,1.8')
    legs += cel(_chain('-12,-14,2.8 -13,-1,2', '7,-14,2.8 7,-1,2'), SOOT, 1, .6, ink)
    tail = cel(puff(-22, -27 + wag, 3.6, 3.6, 5, 0), WOOL, 1, 0, ink * .8)
    head = put(_sheep_head(SOOT, ink, chew), 19 + 3 * graze, -31 + 19 * graze, 1, 42 * graze)
    return ground_shadow(0, -1, 22, 5.5) + legs + tail + _fleece(-23, 19, 12.5, ink) + head


@_beast
def lamb(ink, hop=0, pitch=0, wag=0):
    """`hop` is the height of a leap, `pitch` the tilt of the body in it."""
    splay = hop * .4
    legs = _far_legs(DUN, ink, f'-3,-10,2 {-3 - splay},-2,1.5', f'8,-10,2 {9 + splay},-2,1.5')
    legs += cel(_chain(f'-8,-10,2.2 {-8 - splay},-1,1.6', f'4,-10,2.2 {4 + splay},-1,1.6'), DUN, 1, .6, ink, _hooves())
    tail = cel(puff(-14, -20 + wag, 2.6, 2.6, 5, 0), WOOL, 1, 0, ink * .8)
    body = legs + tail + _fleece(-16, 11.5, 7.5, ink) + put(_sheep_head(DUN, ink / .85, 0), 11, -24, .85, -6)
    return ground_shadow(0, -1, 14 - splay, 4) + put(body, 0, -hop, 1, pitch)


@_beast
def antelope(ink, graze=False):
    neck, place = ('13,-32,7 27,-21,4', (29, -18, 1, 55)) if graze else ('13,-33,7 20,-52,3.8', (21, -54, 1, 4))
    horns = cord('M-1,-4Q-8,-13-4,-23M3,-4Q-2,-13 3,-23', HAIR[1], 1.8, ink * .5)
    head = (horns + _ear(-3, -2, -68, 12, FAWN, ink)
            + cel(_chain('0,0,5.6 10,3,3'), FAWN, 1.2, 1, ink, fill(oval(9, 6.5, 7, 2.6), BONE[0]))
            + _eye(2.4, -.8) + fill(oval(12.4, 2, 1.5), INK))
    coat = (fill(oval(-1, -21, 14, 6) + oval(-27, -33, 5, 8), BONE[0]) + line('M-13,-28Q0,-31 11,-27', HAIR[0], 2)
            + _hooves())
    body = _chain('-15,-32,9 9,-31,9.5', neck, '-16,-29,6.5 -21,-14,2.4 -19,-1,1.7', '10,-27,4.5 11,-14,2.2 11,-1,1.7')
    return (ground_shadow(0, -1, 24, 5.5) + _far_legs(FAWN, ink, '-11,-27,5 -13,-14,2 -9,-2,1.6', '6,-25,3 3,-2,1.6')
            + cord('M-23,-36l-5,-5', BONE[0], 2.6, ink * .8) + cel(body, FAWN, 1.6, 1.6, ink, coat) + put(head, *place))


@_beast
def giraffe(ink):
    places = pts('-20,-52 -12,-58 -9,-48 -1,-60 1,-51 9,-56 12,-66 7,-46 16,-76 20,-86 23,-96 26,-105 '
                 '-20,-41 10,-36')
    patches = ''.join(put(fill(smooth('-4,-1 -1,-3.6 3.6,-2.4 3.4,2.4 -2,3.4'), '#A85C30'), x, y,
                          1 if -70 < y < -44 else .75, x * 40) for x, y in places)
    body = _chain('-15,-49,11 6,-54,13', '9,-59,9 29,-111,4.4', '29,-114,7 43,-108,4.6',
                  '-18,-44,6 -22,-22,3 -21,-1,2.6', '10,-46,5.5 12,-22,3 14,-1,2.6')
    knobs = cord('M27,-119l-2,-8M32,-120l0,-8', TAWNY[2], 2, ink * .7) + inked(oval(25, -128, 2) + oval(32, -129, 2),
                                                                               HAIR[1], ink * .6)
    return (ground_shadow(0, -1, 30, 7) + _far_legs(TAWNY, ink, '-11,-42,5 -12,-22,2.8 -9,-2,2.4', '4,-44,4 2,-2,2.4')
            + _tail('M-25,-53q-7,6-6,18', (-31, -32), TAWNY, ink) + cord('M2,-66L23,-112', WOOD[1], 4, ink * .8)
            + knobs + _ear(25, -116, -70, 12, TAWNY, ink)
            + cel(body, TAWNY, 2.4, 1.5, ink, patches + _hooves() + fill(oval(46, -107, 6), DUN[1]))
            + _eye(33, -115) + fill(oval(44.5, -110, .9), INK) + line('M38,-107q3,2 6,1.6', INK, .9))


def _pachyderm(hide, ink, tusk):
    """The body that the elephant and the mammoth share."""
    body = _chain('-24,-46,26 6,-48,27', '-34,-36,12 -35,-7,9', '12,-36,11 14,-7,9', '28,-60,20 36,-54,16',
                  '42,-52,10 50,-34,7 53,-22,5.4 60,-16,4.4 67,-20,3.8 69,-26,3.6')
    creases = line('M45,-36l6,-2M47,-29l6,-1.5M50,-22l5,-2.5M9,-16q4,2 9,0M-40,-16q4,2 9,0', hide[2], 1.3)
    nails = line('M-39,-1h12M10,-1h12', BONE[1], 4, 1, '.1 5')
    return (ground_shadow(0, -1, 54, 11) + _tail('M-49,-52q-9,8-7,22', (-56, -27), hide, ink)
            + cel(_chain('-17,-30,9 -16,-9,8', '27,-36,9 30,-9,8'), shaded(hide), 2, 0, ink)
            + cel(body, hide, 5, 3, ink, creases + nails) + cel(tusk, BONE, 1.4, 0, ink * .8) + _eye(39, -60, 2.4)
            + line('M35,-66q3,-2 7,-.6', hide[2], 1.3))


@_beast
def elephant(ink):
    ear = cel('M25,-72C8,-86-13,-71-7,-52Q0,-30 16,-32Q29,-47 25,-72Z', SLATE, 3.4, 2.4, ink,
              fill(oval(10, -56, 9, 13), '#C99CA6', .8))
    return _pachyderm(SLATE, ink, 'M38,-46Q47,-35 65,-42Q52,-26 35,-40Z') + ear


@_beast
def mammoth(ink):
    locks = line('M-38,-54q-3,6-2,12M-24,-60q-3,6-2,12M-28,-40q-2,6-1,10M-10,-48q-2,6-1,12M3,-40q-1,6 0,10',
                 AUBURN_HAIR[2], 1.6)
    tuft = cel(puff(28, -77, 14, 5.5, 9, 0), AUBURN_HAIR, 2, 1.4, ink * .8)
    return (_pachyderm(CHESTNUT, ink, 'M38,-47C48,-32 72,-34 76,-60C86,-28 48,-18 33,-41Z') + locks + tuft
            + cel(oval(17, -56, 7, 10), AUBURN_HAIR, 2, 1.4, ink * .8))


@_beast
def hippo(ink, swimming=True):
    ears = inked(oval(12, -49, 3.4, 4.4) + oval(28, -50, 3.2, 4.2), MAUVE[1], ink)
    trunk = cel(_chain('-22,-27,19 4,-28,20', '-27,-18,8 -28,-5,6.5', '6,-18,8 7,-5,6.5'), MAUVE, 4, 2.6, ink)
    head = cel(_chain('20,-36,13 30,-27,12 38,-27,12') + oval(35, -37, 4) + oval(44, -36, 3.6), MAUVE, 2.6, 2, ink,
               line('M20,-26Q32,-17 50,-24', INK, 1.2) + fill(oval(17, -30, 4, 2.6), PINK[2], .6))
    face = (fill(oval(18, -41, 3, 3.3) + oval(27, -42, 2.6, 3), BONE[0]) + _eye(18.7, -41) + _eye(27.5, -42, 1.7)
            + fill(oval(35, -36, 1.5) + oval(44, -35, 1.4), INK))
    beast = trunk + ears + head + face
    if swimming:
        return wading(put(beast, 0, 21), 50)
    legs = cel(_chain('-15,-14,6 -14,-6,5.6', '18,-16,6 19,-6,5.6'), shaded(MAUVE), 1, 0, ink)
    return ground_shadow(0, -1, 42, 9) + legs + beast


@_beast
def flamingo(ink):
    neck = 'M8,-26Q17,-30 10,-39Q4,-50 12,-52'
    wing = line('M-9,-24Q-1,-20 5,-27M-5,-28l5,-1', PINK[2], 1.2)
    return (line('M-9,0q9,4 18,0', FOAM, 1.8) + line('M0,0V-20M2,-20l7,7l-10,2', '#A83C54', 1.8)
            + line(neck, INK, 3.8 + 2 * ink) + line(oval(13, -51, 3.6), INK, 2 * ink)
            + cel('M-17,-20Q-7,-37 7,-31Q15,-21 0,-18Q-8,-17-17,-20Z', PINK, 2.4, 1.8, ink, wing)
            + line(neck, PINK[1], 3.8) + fill(oval(13, -51, 3.6), PINK[1])
            + inked('M16,-53Q23,-51 20,-43Q18,-48 15,-48Z', BONE[0], ink * .5)
            + fill('M18,-47L21.5,-48L20,-42Z', INK) + _eye(13, -52, 1.1))


@_beast
def cattle(ink, coat=CHESTNUT):
    patches = fill(smooth('-26,-50 -10,-52 -8,-40 -17,-34 -26,-39') + smooth('0,-32 9,-36 15,-27 2,-19'), BONE[0])
    body = _chain('-20,-35,14 10,-35,15.5', '12,-47,7 14,-44,8', '14,-38,12 28,-42,8',
                  '-24,-29,8 -27,-14,4 -26,-2,3.4', '13,-27,6.5 14,-2,3.4')
    horns = cel('M-5,-6C-17,-9-17,-21-10,-27C-12,-18-8,-13-1,-11ZM3,-11C11,-13 14,-18 12,-27C19,-20 18,-9 7,-6Z',
                BONE, 1.2, 0, ink * .8)
    head = (horns + _ear(-6, -3, -100, 12, coat, ink)
            + cel(_chain('1,-2,9 7,8,6.8'), coat, 1.6, 1.2, ink, fill(oval(9, 11, 9, 6), '#F2C4A8'))
            + _eye(1, -1) + _eye(8.4, -2, 1.5) + fill(oval(6, 10, 1.1) + oval(11.4, 9, 1), INK))
    return (ground_shadow(0, -1, 36, 8) + _far_legs(coat, ink, '-15,-24,5 -15,-3,3.2', '21,-28,5 23,-3,3.2')
            + _tail('M-33,-42q-7,6-5,20', (-38, -19), coat, ink) + cel(body, coat, 3, 2, ink, patches + _hooves())
            + put(head, 33, -45))


def _saddle_cloth(x, y, ink):
    pattern = line('M-11,11' + 'l2.7,-3l2.7,3' * 4, GOLD[1], 1.4) + line('M-12,15H12', TEAL[1], 3)
    return put(cel('M-10,1Q0,-3 10,1L11,16Q0,18-11,16Z', RED, 1.6, 1, ink * .8, pattern), x, y)


@_beast
def donkey(ink):
    body = _chain('-15,-30,11 8,-30,11.5', '11,-33,8.5 21,-46,6', '23,-49,7.5 34,-42,5.4',
                  '-18,-26,6.5 -21,-13,3 -20,-2,2.6', '11,-24,5 12,-2,2.6')
    return (ground_shadow(0, -1, 28, 6.5) + _far_legs(SLATE, ink, '-11,-22,4 -11,-3,2.4', '5,-22,4 4,-3,2.4')
            + _tail('M-25,-35q-6,4-5,15', (-30, -17), SLATE, ink) + cord('M6,-41L17,-53', SOOT[1], 4.4, ink * .8)
            + _ear(24, -54, 8, 18, SLATE, ink) + _ear(19, -53, -24, 18, SLATE, ink)
            + cel(body, SLATE, 2.2, 1.6, ink, fill(oval(37, -40, 7, 8), BONE[1]) + _hooves())
            + _eye(26, -50) + fill(oval(36.5, -43.5, 1), INK) + _saddle_cloth(-5, -42, ink))


@_beast
def camel(ink):
    body = _chain('-19,-47,13 8,-46,14', '-7,-69,8 -5,-53,18', '14,-46,9 30,-50,6.4 35,-62,5.4 35,-76,5',
                  '36,-79,7 48,-76,5', '-23,-41,7 -27,-21,3.4 -25,-3,2.6 -21,-2,2.8',
                  '10,-38,6 12,-20,3.6 11,-3,2.6 15,-2,2.8')
    return (ground_shadow(0, -1, 34, 7.5)
            + cel(_chain('-15,-38,5 -16,-21,3 -12,-3,2.6', '4,-38,5 2,-3,2.6'), shaded(DUN), 1, 0, ink)
            + _tail('M-31,-52q-6,5-5,15', (-36, -34), DUN, ink) + _ear(32, -83, -45, 8, DUN, ink)
            + cel(body, DUN, 2.6, 1.8, ink, line('M43,-84V-70M29,-66h12', RED[1], 2)) + _eye(38, -80.5)
            + line('M46,-74q3,1 6,-.4M49.5,-78h1', INK, 1) + put(_saddle_cloth(0, 0, ink / 1.35), -6, -63, 1.35))


@_beast
def lion(ink):
    body = _chain('-20,-29,10.5 10,-30,13', '-22,-26,8.5 -28,-13,4.4 -27,-3,3.8 -23,-3,3.8',
                  '12,-24,7 14,-4,4.4 18,-3,4')
    face = (inked(oval(-8, -10, 3.8) + oval(9, -11, 3.4), TAWNY[1], ink * .7)
            + cel(smooth('-10,-6 0,-11 11,-7 13,4 5,13 -7,9'), TAWNY, 1.6, 1.2, ink * .7)
            + fill(oval(2, 6, 4.2, 3.4) + oval(8.4, 5.6, 3.8, 3.3), BONE[0]) + fill('M2,1.5H9L5.6,5.4Z', INK)
            + line('M5.6,5v2q-2,2.4-5,1M5.6,7q2,2 4.4,.6M-4,-6l5,1.6M11,-6.4l-3.6,1.8', INK, 1)
            + _eye(-1, -2, 1.7) + _eye(9, -2.2, 1.5))
    return (ground_shadow(0, -1, 34, 7.5)
            + cel(_chain('-14,-22,6 -14,-4,3.6 -10,-4,3.4', '20,-24,5 27,-4,3.8 30,-4,3.4'), shaded(TAWNY), 1, 0, ink)
            + _tail('M-29,-33C-44,-30-38,-46-43,-50', (-44, -53), TAWNY, ink)
            + cel(body, TAWNY, 2.6, 1.8, ink, line('M17,-3v3M20,-3v3M-24,-3v3', INK, .9))
            + cel(puff(21, -40, 18, 19, 12, 0), AUBURN_HAIR, 3.4, 2.4, ink) + put(face, 24, -42))


@_beast
def bird(ink, flap=0):
    """Flying, centred on the origin; `flap` lowers the wings from 0 to 1."""
    tip = -16 + 26 * flap
    wing = cel(f'M4,-1Q2,{tip * .8} -11,{tip}Q-6,{tip * .4} -6,0Z', WOOL, 1.4, 0, ink * .8)
    return (inked('M11,-4L18,-1.5L11,0Z', GOLD[1], ink * .5)
            + cel(_chain('-15,0,1.6 -1,1,4.6 8,-2,3.6'), WOOL, 1.6, 0, ink * .8) + wing + _eye(9, -2.8, 1))
