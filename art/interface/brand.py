"""The maker's mark."""
from art.brush.paint import cel, line, put
from art.brush.palette import BONE, CLAY, INK
from art.brush.shapes import soft, zigzag
from art.interface import ornaments


def potsherd():
    """Ostrakai's mark: a painted shard of pottery, 100 points across and centred on the origin."""
    shard = soft('-46,-30 -12,-44 4,-37 36,-46 50,-8 39,6 44,30 8,47 -8,38 -34,42 -41,14 -52,-4', 2.5)
    bands = ''.join(line(f'M-60,{y}Q0,{y + 9} 60,{y}', INK, 3, .85) for y in (-31, 24))
    painting = (bands + line(zigzag(-56, 37, 112, 5, 6), BONE[1], 2) + put(ornaments.painted_ox(INK), 0, 2, 2.1)
                + line('M36,-46L27,-26l5,7', CLAY[2], 1.2))
    return put(cel(shard, (CLAY[1], CLAY[2], CLAY[2]), ink=2), 2, 5) + cel(shard, CLAY, 5, 2.5, 2, painting)
