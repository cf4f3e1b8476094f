"""Turns the sources in assets/ into the files the game loads. Each kind of asset has a module with a jobs() function."""
