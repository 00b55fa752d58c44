"""Shared brushes. Units are design points; light comes from the upper left."""
