#!/usr/bin/env python3
"""Lays out the browser game's files from a native build's generated resources and the authored assets.

    pack_files.py RESOURCES ASSETS FONT PACKED SERVED

PACKED becomes the tree packed into the page's start-up download (game.data): the data and stage
files, property lists, the font, and for every picture and sound only a stand-in, so the engine can
find each file and read a picture's size from its header. SERVED/res gets the whole pictures and sounds,
which the page fetches when a screen first shows or plays them.
"""
import os
import shutil
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
SOUND_SUFFIXES = (".wav", ".mp3", ".ogg")


def png_header(path):
    """The signature and IHDR chunk of a PNG: all the engine reads to learn a picture's size."""
    with open(path, "rb") as f:
        head = f.read(33)
    if len(head) < 33 or not head.startswith(PNG_SIGNATURE) or head[12:16] != b"IHDR":
        raise SystemExit(f"pack_files: {path}: not a PNG with its IHDR first")
    (length,) = struct.unpack(">I", head[8:12])
    if length != 13:
        raise SystemExit(f"pack_files: {path}: IHDR of {length} bytes")
    return head


def fresh(path):
    if os.path.isdir(path):
        shutil.rmtree(path)
    os.makedirs(path)


def main():
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    resources, assets, font, packed, served = sys.argv[1:]
    fresh(packed)
    fresh(os.path.join(served, "res"))
    for folder in ("data", "stage"):
        shutil.copytree(os.path.join(assets, folder), os.path.join(packed, "assets", folder),
                        ignore=shutil.ignore_patterns("README.md"))
    pictures = sounds = 0
    for root, _, files in os.walk(resources):
        rel = os.path.relpath(root, resources)
        for name in sorted(files):
            source = os.path.join(root, name)
            relpath = os.path.normpath(os.path.join(rel, name))
            if relpath.startswith("fonts" + os.sep):
                continue  # the game's font names resolve to the one fallback font packed below
            target = os.path.join(packed, "res", relpath)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            lower = name.lower()
            if lower.endswith(".png") or lower.endswith(SOUND_SUFFIXES):
                whole = os.path.join(served, "res", relpath)
                os.makedirs(os.path.dirname(whole), exist_ok=True)
                shutil.copyfile(source, whole)
                with open(target, "wb") as f:
                    if lower.endswith(".png"):
                        f.write(png_header(source))
                        pictures += 1
                    else:
                        sounds += 1
            else:
                shutil.copyfile(source, target)
    os.makedirs(os.path.join(packed, "res", "fonts"), exist_ok=True)
    shutil.copyfile(font, os.path.join(packed, "res", "fonts", os.path.basename(font)))
    print(f"pack_files: {pictures} pictures and {sounds} sounds served on demand, the rest packed")


if __name__ == "__main__":
    main()
