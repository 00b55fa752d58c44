#!/usr/bin/python3
"""Bakes every picture of art/ into WebP pages with an index.json, one folder for each asset set and module."""
import argparse
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from multiprocessing import get_context
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from art import catalog  # noqa: E402
from tools.atlas import pages, render  # noqa: E402
from tools.atlas.cache import digest, write_atomically  # noqa: E402

SCALES = {'normal': 1, 'retina': 2.55}
# At one pixel a point every pixel shows, so those pages are lossless.
SHARED_PAGE_QUALITY = {'normal': None, 'retina': 93}


def load_catalog():
    for subject in catalog.subjects():
        try:
            catalog.load(subject)
        except Exception as error:
            raise catalog.ArtError(f'art/pictures/{subject}.py: {render.describe(error)}') from error


def run_all(label, work, items, options):
    """The results of `work(item, cache)` in the order of the items, computed in parallel."""
    # Forked workers inherit the catalog.
    with ProcessPoolExecutor(options.jobs, get_context('fork')) as pool:
        jobs = [pool.submit(work, item, options.cache) for item in items]
        for done, job in enumerate(as_completed(jobs), 1):
            if job.exception():
                pool.shutdown(cancel_futures=True)
                raise job.exception()
            if done * 5 // len(jobs) > (done - 1) * 5 // len(jobs):
                print(f'{label} {done}/{len(jobs)}', flush=True)
        return [job.result() for job in jobs]


def render_sets(key, cache):
    texture = catalog.textures[key]
    drawing = render.draw(texture)
    return {asset_set: render.render(texture, drawing, scale, cache) for asset_set, scale in SCALES.items()}


def lay_out(asset_set, sprites):
    """The pages of one folder, from its sprites by texture key. Equal sprites are stored once."""
    own_pages, shared = [], []
    for key, sprite in {sprite.content: (key, sprite) for key, sprite in sprites.items()}.values():
        texture = catalog.textures[key]
        if render.is_large(texture) or not pages.fits_shared_page(sprite):
            quality = texture.quality if render.is_large(texture) else SHARED_PAGE_QUALITY[asset_set]
            own_pages.append(pages.Page(texture.name, 0, quality, [(sprite, 0, 0)]))
        else:
            shared.append(sprite)
    return own_pages + pages.pack(shared, SHARED_PAGE_QUALITY[asset_set])


def index_entries(page, sprites, asset_set):
    places = {sprite.content: (x, y) for sprite, x, y in page.places}
    entries = {}
    for key, sprite in sprites.items():
        if sprite.content in places:
            texture = catalog.textures[key]
            shift = texture.retina_shift if asset_set == 'retina' else (0, 0)
            across, down = (round(points * SCALES[asset_set]) for points in shift)
            x, y = places[sprite.content]
            entries[key] = {'x': x, 'y': y, 'w': sprite.width, 'h': sprite.height,
                            'left': sprite.left + across, 'top': sprite.top + down,
                            'width': texture.size[0], 'height': texture.size[1]}
    return entries


def folder_files(asset_set, sprites, encoded_pages):
    """What one folder holds, as bytes by file name; the index comes last."""
    files, index = {}, []
    for page, webp in encoded_pages:
        data = webp.read_bytes()
        name = f'{page.name}-{digest(data)[:10]}.webp'
        files[name] = data
        index.append({'file': name, 'width': page.size[0], 'height': page.size[1],
                      'textures': index_entries(page, sprites, asset_set)})
    files['index.json'] = json.dumps({'pages': index}, separators=(',', ':')).encode()
    return files


def update_folder(folder, files):
    """Makes the folder hold exactly these files, and leaves unchanged ones untouched."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            write_atomically(path, data)
    for path in folder.iterdir():
        if path.is_file() and path.name not in files:
            path.unlink()
    print(f'{folder.name}: {len(files) - 1} pages, {sum(map(len, files.values())) / 1e6:.2f} MB')


def bake(options):
    options.cache.mkdir(parents=True, exist_ok=True)
    # The largest start first, so that no core is left alone with a map at the end.
    keys = sorted(catalog.textures, key=lambda key: (not render.is_large(catalog.textures[key]), key))
    rendered = dict(zip(keys, run_all('Drawing pictures', render_sets, keys, options)))
    folders = {(asset_set, module): {key: rendered[key][asset_set] for key in keys
                                     if catalog.textures[key].module == module}
               for asset_set in SCALES for module in catalog.MODULES}
    layouts = {(asset_set, module): lay_out(asset_set, sprites) for (asset_set, module), sprites in folders.items()}
    all_pages = [page for layout in layouts.values() for page in layout]
    webps = iter(run_all('Encoding pages', pages.encode, all_pages, options))
    for (asset_set, module), sprites in folders.items():
        encoded_pages = [(page, next(webps)) for page in layouts[asset_set, module]]
        update_folder(options.out_dir / f'{asset_set}-{module}', folder_files(asset_set, sprites, encoded_pages))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('out_dir', type=Path)
    parser.add_argument('--cache', type=Path, required=True, help='keeps renderings and pages between bakes')
    parser.add_argument('--jobs', type=int, default=os.cpu_count(), help='processes to use (default: one a core)')
    options = parser.parse_args()
    if options.jobs < 1:
        parser.error('--jobs must be at least 1')
    try:
        load_catalog()
        bake(options)
    except (catalog.ArtError, OSError) as error:
        sys.exit(f'bake_pictures: {error}')


if __name__ == '__main__':
    main()
