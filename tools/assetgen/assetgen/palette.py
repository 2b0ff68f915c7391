"""The one palette of the game: every picture takes its colours from here."""
from .draw import hexrgb

# Atom colours: base, light and dark tones.
ATOMS = {
    "blue": ("#2f7bff", "#9fd0ff", "#123a9c"),
    "green": ("#3fcf4a", "#b8ff9a", "#12702a"),
    "orange": ("#ff8a1f", "#ffd38a", "#b04400"),
    "pink": ("#ff5fb4", "#ffc4e6", "#a8226a"),
    "purple": ("#9a4dff", "#d9b8ff", "#4b1a9c"),
    "red": ("#f0323c", "#ffa0a0", "#8c0c16"),
    "white": ("#e8eef6", "#ffffff", "#8a9ab0"),
    "yellow": ("#ffd21f", "#fff6a8", "#b88400"),
}

INK = hexrgb("#1c1030")          # outlines of the character and props
NIGHT = hexrgb("#141a33")        # deepest shade of the lab
WALL = hexrgb("#2b3a63")         # lab wall
WALL_LIGHT = hexrgb("#4a6fa8")
TILE = hexrgb("#35497a")
STEEL = hexrgb("#8fa3bf")
STEEL_DARK = hexrgb("#4a5a75")
BRASS = hexrgb("#e3a83a")
BRASS_DARK = hexrgb("#8a5a14")
WOOD = hexrgb("#8a5432")
WOOD_DARK = hexrgb("#4f2a18")
GOO = hexrgb("#5cff6a")          # the flask's liquid
GOO_DARK = hexrgb("#14943a")
GOO_LIGHT = hexrgb("#d6ffb0")
GLASS = hexrgb("#bfe8ff", 0.22)
GLASS_EDGE = hexrgb("#e8f8ff", 0.75)
GOLD = hexrgb("#ffcc33")
GOLD_DARK = hexrgb("#b87a00")
CREAM = hexrgb("#fff4d6")
SKIN = hexrgb("#a8e07a")         # Tumlet is a little green scientist
SKIN_DARK = hexrgb("#5f9a3e")
SKIN_LIGHT = hexrgb("#e2ffc0")
TUX = hexrgb("#27253d")
TUX_LIGHT = hexrgb("#4a4870")
PANEL = hexrgb("#1e2c55")
PANEL_LIGHT = hexrgb("#3e5aa0")
YELLOW_BTN = ("#ffe14a", "#ffb300", "#b86e00")
BLUE_BTN = ("#5ec8ff", "#1f7fe0", "#0d3f8a")


def atom(name):
    b, l, d = ATOMS[name]
    return hexrgb(b), hexrgb(l), hexrgb(d)
