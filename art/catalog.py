"""The register of named pictures. The modules of art.pictures fill it through @picture and @animation."""
import importlib
import pkgutil
from dataclasses import dataclass
from functools import partial
from typing import Callable

import art.pictures
from art.brush import chance

MODULES = ('preloader', 'mainmenus', 'village')
textures = {}


class ArtError(Exception):
    """A fault in the art, described in one line."""


@dataclass(frozen=True)
class Texture:
    """A picture, or one frame of an animation."""
    name: str
    frame: int
    module: str
    size: tuple
    paint: Callable[[], str]
    bleed: float = 0  # How far shadows and glows may reach outside the box.
    retina_shift: tuple = (0, 0)  # Points by which the drawing moves in the high-resolution set.
    seed: str = ''  # Pictures with one seed wobble alike; the name by default.
    quality: int = 86  # Of the lossy page that a large picture gets.

    @property
    def key(self):
        return f'{self.name}{self.frame:04}'

    def draw(self):
        chance.restart(self.seed or self.name)
        return self.paint()


def _register(texture):
    if texture.module not in MODULES:
        raise ArtError(f'{texture.name}: the module "{texture.module}" is none of {", ".join(MODULES)}')
    if min(texture.size) <= 0:
        raise ArtError(f'{texture.name}: the size {texture.size} is empty')
    if texture.key in textures:
        raise ArtError(f'{texture.name}: two pictures have this name')
    textures[texture.key] = texture


def picture(name, module, size, **options):
    """Registers `paint()`, which draws into the box from (0, 0) to `size`. The options are those of Texture."""
    def register(paint):
        _register(Texture(name, 0, module, size, paint, **options))
        return paint
    return register


def animation(name, module, size, frames, **options):
    """Registers `paint(frame)` for each frame from 0. All frames start from the same seed, so nothing flickers."""
    def register(paint):
        for frame in range(frames):
            _register(Texture(name, frame, module, size, partial(paint, frame), **options))
        return paint
    return register


def subjects():
    """The names of the modules in art.pictures."""
    return [module.name for module in pkgutil.iter_modules(art.pictures.__path__)]


def load(subject):
    importlib.import_module(f'art.pictures.{subject}')
