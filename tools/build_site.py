#!/usr/bin/python3
"""Puts the page, the WebAssembly program and the baked assets together as a static site."""
import argparse
import base64
import hashlib
import html
import io
import json
import re
import sys
from pathlib import Path
from string import Template

from PIL import Image

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT))

from art.brush.document import document  # noqa: E402
from art.catalog import ArtError  # noqa: E402
from art.interface.app_icon import app_icon  # noqa: E402
from art.interface.turn_device import HEIGHT, WIDTH, turn_device  # noqa: E402
from tools.atlas.cache import write_atomically  # noqa: E402
from tools.atlas.render import rasterise  # noqa: E402
from tools.site_font import FontError, site_font  # noqa: E402

PAGE = ROOT / 'src/platform/web/page'
# The columns of the text table: the game's code for each language, and the web's.
LANGUAGES = (('ru', 'ru'), ('eu', 'zh'), ('tr', 'tr'), ('es', 'es'))
ICON_SIDES = (180, 192, 512)
# Pixels a point of the picture that asks to turn the device: sharp on the densest phones.
TURN_SCALE = 3
# What every start downloads after the page's scripts, and what each picture set adds up to the flags.
GAME_FONT = 'ast/fonts/game.ttf'
START_FILES = ('kaldermoor.js', 'kaldermoor.wasm', GAME_FONT, 'ast/fonts/title.otf')
START_MODULES = ('preloader', 'mainmenus')
WORKER = 'service_worker.js'


def notices():
    """The markup of each notice in all languages, by key."""
    table = (ROOT / 'src/text/notices.inc').read_text(encoding='utf-8')
    literal = r'"(?:[^"\\]|\\.)*"'
    return {key: ''.join(f'<span lang="{tag}" data-code="{code}">{html.escape(json.loads(text))}</span>'
                         for (code, tag), text in zip(LANGUAGES, re.findall(literal, texts), strict=True))
            for key, texts in re.findall(rf'TEXT\((\w+)((?:,\s*{literal})+)\)', table)}


def icons():
    side = max(ICON_SIDES)
    large = rasterise('app_icon', document(app_icon(), (0, 0, 512, 512), (side, side)))
    files = {}
    for side in ICON_SIDES:
        png = io.BytesIO()
        large.resize((side, side), Image.LANCZOS).save(png, 'PNG', optimize=True)
        files[f'icons/{side}.png'] = png.getvalue()
    return files


def turn_picture():
    size = (WIDTH * TURN_SCALE, HEIGHT * TURN_SCALE)
    image = rasterise('turn_device', document(turn_device(), (0, 0, WIDTH, HEIGHT), size))
    webp = io.BytesIO()
    image.save(webp, 'WEBP', quality=85, method=6)
    return {'turn.webp': webp.getvalue()}


def files_in(folder, prefix=''):
    return {prefix + path.relative_to(folder).as_posix(): path.read_bytes()
            for path in sorted(folder.rglob('*')) if path.is_file()}


def checksum(data):
    return 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()


def start_sizes(files):
    """The bytes that the loading bars count, as the page reads them."""
    def size(paths):
        return sum(len(files[path]) for path in paths)

    scripts = size(['index.html'] + [path for path in files if '/' not in path and path.endswith('.js')
                                     and path not in (WORKER, 'kaldermoor.js')])
    sets = {match[1] for path in files if (match := re.match(r'ast/(\w+)-', path))}
    return {'scripts': scripts, 'common': scripts + size(START_FILES),
            'sets': {name: size(path for path in files if re.match(rf'ast/{name}-({"|".join(START_MODULES)})/', path))
                     for name in sorted(sets)},
            'chinese': len(files['ast/fonts/chinese.otf'])}


def assets(build):
    """The baked assets, but the whole tracks of music: the site plays each from its pieces."""
    baked = files_in((build / 'ast').resolve(), 'ast/')
    whole = {str(Path(path).with_suffix('.ogg')) for path in baked if path.endswith('.pieces')}
    return {path: data for path, data in baked.items() if path not in whole}


def site_files(build):
    """What the site holds, as bytes by path; the service worker, which names the game's files, comes last."""
    files = files_in(PAGE) | icons() | turn_picture() | assets(build)
    files |= {name: (build / name).read_bytes() for name in ('kaldermoor.js', 'kaldermoor.wasm')}
    files[GAME_FONT] = site_font(files[GAME_FONT])

    page = Template(files['index.html'].decode())
    style = files.pop('style.css').decode()
    files['index.html'] = page.substitute(notices(), style=style, sizes=json.dumps(start_sizes(files))).encode()
    worker = files.pop(WORKER).decode()
    checksums = {path: checksum(data) for path, data in files.items()}
    files |= files_in(build / 'licences', 'licences/')
    files[WORKER] = worker.replace('$checksums', json.dumps(checksums, indent=4)).encode()
    return files


def update_site(site, files):
    if site.exists() and any(site.iterdir()) and not (site / 'index.html').exists():
        raise OSError(f'{site} holds something else than a site')
    stale = files_in(site)
    for name, data in files.items():
        if stale.pop(name, None) != data:
            (site / name).parent.mkdir(parents=True, exist_ok=True)
            write_atomically(site / name, data)
    for name in stale:
        (site / name).unlink()
    print(f'{site}: {len(files)} files, {sum(map(len, files.values())) / 1e6:.2f} MB')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build', type=Path, help='holds kaldermoor.js, kaldermoor.wasm, ast/ and licences/')
    parser.add_argument('site', type=Path, help='is made to hold the site and nothing else')
    options = parser.parse_args()
    try:
        update_site(options.site, site_files(options.build))
    except (ArtError, FontError, OSError) as error:
        sys.exit(f'build_site: {error}')


if __name__ == '__main__':
    main()
