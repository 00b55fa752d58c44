"""The pictures of the game, drawn by code. See README.md."""
