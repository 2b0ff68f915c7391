"""Tumlet's Lab asset generator: every picture, font, sound, sprite
description, asset library and asset map of the shipped data."""
