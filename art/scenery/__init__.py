"""Landscape, plants, buildings and props. Unless it takes a position, each thing stands on the origin."""

PROP_INK = .75
