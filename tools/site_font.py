"""The game font as the site ships it: whole to every browser's font checker, and kerned as before."""
import io

from fontTools.ttLib import TTFont, TTLibError

# The table's one subtable outgrows the 16 bits that give its length, so Firefox throws the table away and says so on
# every visit. Its pairs are all in GPOS as well, with the same values, which is where browsers look first. The
# signature would no longer match.
DROPPED_TABLES = ('kern', 'DSIG')
# Its licence lets a changed copy go out only under a name of its own.
NAMES = {1: 'Kaldermoor Sans', 3: 'Kaldermoor Sans Bold', 4: 'Kaldermoor Sans Bold', 6: 'KaldermoorSans-Bold',
         18: 'Kaldermoor Sans Bold'}


class FontError(ValueError):
    pass


def site_font(data):
    try:
        font = TTFont(io.BytesIO(data), recalcTimestamp=False)
        names = font['name']
        for table in DROPPED_TABLES:
            if table in font:
                del font[table]
        for record in names.names:
            if record.nameID in NAMES:
                record.string = NAMES[record.nameID]
        out = io.BytesIO()
        font.save(out)
        return out.getvalue()
    except (TTLibError, KeyError, AssertionError, EOFError) as error:
        raise FontError(f'the game font cannot be read: {error}') from error
