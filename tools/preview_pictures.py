#!/usr/bin/python3
"""Renders pictures and animation strips to one contact sheet. Broken drawings are reported and skipped."""
import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from art import catalog  # noqa: E402
from tools.atlas import render  # noqa: E402

GAP = 6
CAPTION_HEIGHT = 12
LETTER_WIDTH = 6


def warn(message):
    print(f'preview_pictures: {message}', file=sys.stderr)


def select(patterns, every):
    chosen = {}
    for pattern in patterns:
        matches = {key: texture for key, texture in catalog.textures.items()
                   if key == pattern or fnmatchcase(texture.name, pattern) and texture.frame % every == 0}
        if not matches:
            warn(f'no picture is called {pattern}')
        chosen.update(matches)
    return list(chosen.values())


def render_cells(textures, options):
    """A (caption, image) pair for each texture that can be drawn."""
    def rasterise(texture, drawing):
        if options.boxes:
            drawing += (f'<rect width="{texture.size[0]}" height="{texture.size[1]}" fill="none" stroke="#F0F" '
                        f'stroke-width="{1 / options.zoom}"/>')
        return render.rasterise(texture.key, render.to_svg(texture, drawing, options.zoom))

    jobs, cells = [], []
    with ThreadPoolExecutor(3) as pool:
        for texture in textures:
            try:
                jobs.append((texture, pool.submit(rasterise, texture, render.draw(texture))))
            except catalog.ArtError as error:
                warn(error)
    for texture, job in jobs:
        if job.exception():
            warn(job.exception())
        else:
            cells.append((str(texture.frame or texture.name), job.result()))
    return cells


def contact_sheet(cells, width, background):
    x, y, right, bottom, placed = GAP, GAP, 0, 0, []
    for caption, image in cells:
        cell_width = max(image.width, LETTER_WIDTH * len(caption))
        if x > GAP and x + cell_width > width:
            x, y = GAP, bottom
        placed.append((caption, image, x, y))
        x += cell_width + GAP
        right, bottom = max(right, x), max(bottom, y + CAPTION_HEIGHT + image.height + GAP)
    sheet = Image.new('RGBA', (right, bottom), background)
    for caption, image, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), caption, fill='white')
        sheet.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('patterns', nargs='+', help='names or glob patterns; NAME0007 is one frame')
    parser.add_argument('-o', '--out', type=Path, required=True, help='the PNG file to write')
    parser.add_argument('-z', '--zoom', type=float, default=2, help='pixels a point (default: 2)')
    parser.add_argument('-s', '--subject', action='append', help='load only this module of art/pictures')
    parser.add_argument('--every', type=int, default=1, metavar='N', help='show each Nth frame of an animation')
    parser.add_argument('--width', type=int, default=1640, help='of the sheet, in pixels')
    parser.add_argument('--background', default='#5B4A4A')
    parser.add_argument('--boxes', action='store_true', help="outline each picture's box")
    options = parser.parse_args()
    if options.zoom <= 0 or options.every < 1:
        parser.error('--zoom and --every must be positive')
    for subject in options.subject or catalog.subjects():
        try:
            catalog.load(subject)
        except Exception as error:
            warn(f'skipped {subject}: {render.describe(error)}')
    cells = render_cells(select(options.patterns, options.every), options)
    if not cells:
        sys.exit('preview_pictures: nothing to show')
    try:
        contact_sheet(cells, options.width, options.background).save(options.out)
    except (OSError, ValueError) as error:
        sys.exit(f'preview_pictures: {error}')


if __name__ == '__main__':
    main()
