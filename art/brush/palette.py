"""The colours of the game. A material is a triple: (light, base, shade)."""

INK = '#3A2114'
SHADOW = '#3B2440'
PLATE = '#2E1B14'
WOOD = ('#C98F50', '#A56A38', '#7A4727')
DARKWOOD = ('#93592F', '#744326', '#54301E')
LEATHER = ('#B8683F', '#8E4830', '#663024')
HIDE = ('#F2C585', '#DDA45F', '#B87A45')
PAPER = ('#FAEBC4', '#EED7A4', '#D6B378')
BONE = ('#FFFBEA', '#F3E5C2', '#CDB38A')
SLAB = ('#FFFAE8', '#F0E3C6', '#B9A283')
ROCK = ('#E6CFB0', '#BC9F8C', '#846E80')
FLINT = ('#C4D0D6', '#8C9CAB', '#5E6A82')
GREY = ('#BDBAB6', '#A19E9C', '#7A777A')
STRAW = ('#FBE08A', '#E8B852', '#BC8436')
GOLD = ('#FFF2A0', '#FFD23E', '#DB9422')
AMBER = ('#FFD27A', '#F7A93C', '#D0762A')
CLAY = ('#EE9A62', '#CF6E3E', '#9F4A30')
RED = ('#F27B58', '#D3452F', '#9C2C2A')
TEAL = ('#6FD6C4', '#2FA39C', '#20737C')
BERRY = ('#C879B0', '#9C4A8C', '#6C3070')
LEAF = ('#A9CC52', '#6FA63E', '#447C3C')
JUNGLE = ('#72AE4E', '#43853F', '#2B6040')
DEEP = ('#4C8F52', '#2F6B45', '#204C3E')
OLIVE = ('#CBD25C', '#97AE40', '#62823A')
SKIN = ('#E0A26C', '#C27E4C', '#985836')
SKIN_FAR = ('#B5744A', '#9E5F3B', '#7E462D')
HAIR = ('#74503C', '#4C2F26', '#33201D')

GRASS = '#A9BE58'
SAVANNA = '#E0BC5C'
SAND = '#F5CB86'
WATER = '#5CC2C2'


def mix(first, second, share=.5):
    """The colour that lies `share` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return '#' + ''.join(f'{round(start + (end - start) * share):02X}' for start, end in channels)


def tint(material, colour, share):
    """A material with all three tones moved towards one colour: distance, dusk, a pressed button."""
    return tuple(mix(tone, colour, share) for tone in material)
