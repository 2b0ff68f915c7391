#!/usr/bin/python3
"""Writes the world stub's did-you-know ad picture.

    tools/assetgen/ad_picture.py   writes tests/support/worldServer/ads/dyk.png

The same inputs give byte-identical files."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import ads, png  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

if __name__ == "__main__":
    out = os.path.join(REPO, "tests", "support", "worldServer", "ads", "dyk.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    png.write_surface(out, ads.did_you_know())
