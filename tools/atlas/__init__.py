"""Turns the drawings of art/ into texture pages."""
