#!/usr/bin/python3
"""Cuts the Chinese fallback font down to the game's texts and to what a player is likely to type as a name."""
import argparse
import subprocess
import sys
from pathlib import Path

SIMPLIFIED_CHINESE_FACE = 2
# Greek, CJK punctuation and kana, full-width forms.
BLOCKS = ((0x370, 0x3FF), (0x3000, 0x30FF), (0xFF00, 0xFF5E))


def common_characters():
    """The 3,755 characters of everyday use: the first level of GB 2312."""
    codes = (bytes((row, cell)) for row in range(0xB0, 0xD8) for cell in range(0xA1, 0xFF))
    return ''.join(code.decode('gb2312', errors='ignore') for code in codes)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('font', type=Path, help='Noto Sans CJK Bold')
    parser.add_argument('out', type=Path)
    parser.add_argument('texts', type=Path, nargs='+', help='every character of these files is kept')
    options = parser.parse_args()
    try:
        used = common_characters() + ''.join(path.read_text(encoding='utf-8') for path in options.texts)
        codes = {ord(character) for character in used if not character.isascii()}
        codes.update(code for first, last in BLOCKS for code in range(first, last + 1))
        options.out.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(['hb-subset', options.font, f'--face-index={SIMPLIFIED_CHINESE_FACE}', '--no-hinting',
                        '--drop-tables+=GSUB,GPOS,vhea,vmtx,VORG,BASE', '--name-IDs=*', f'--output-file={options.out}',
                        '--unicodes=' + ','.join(f'{code:X}' for code in sorted(codes))], check=True)
    except OSError as error:
        sys.exit(f'bake_chinese_font: {error}')
    except subprocess.CalledProcessError:
        sys.exit(f'bake_chinese_font: hb-subset could not cut {options.font}')


if __name__ == '__main__':
    main()
