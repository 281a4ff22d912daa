"""Writes authored JSON the way the hand-written asset files look: a value that
fits on its line stays on one line; larger objects and arrays open up, one
member or element a line, indented by one space a level."""

import json

WIDTH = 110


def dumps(value, indent=0):
    flat = json.dumps(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()]
        return "{" + (",\n" + pad).join(items) + "}"
    return "[" + (",\n" + pad).join(dumps(v, indent + 1) for v in value) + "]"


def tidy(value):
    """Numbers worked out by a script, rounded to what a person would write."""
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def write(path, value):
    with open(path, "w") as f:
        f.write(dumps(tidy(value)) + "\n")
