"""The icon of the game on a phone's home screen."""
from art.brush.paint import glow, gradient, put
from art.brush.shapes import rect
from art.figures import cast
from art.figures.face import portrait
from art.interface.vignettes import sunburst
from art.scenery.sky import SUNSET


def app_icon():
    """512 points square. A system may cut it to a circle, so all that matters lies in the middle."""
    backdrop = gradient(rect(0, 0, 512, 512), [(0, SUNSET[1]), (1, SUNSET[3])])
    return (backdrop + sunburst(256, 270, 400, 16) + glow(256, 270, 240)
            + put(portrait(cast.CHIEF, 'happy'), 256, 285, 14))
