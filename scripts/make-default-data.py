#!/usr/bin/env python3
"""Writes the default program files of Tessaly into data/.

The name lists use the name-list layout: N entries of the first column,
then N of the second, each a 16-bit little-endian length and that many
Windows-1252 bytes. The species caption files hold no captions: the value
type 2, the count 0 and 501 empty entries (5014 bytes).

Run from anywhere: python3 scripts/make-default-data.py [output-directory]
"""

import os
import struct
import sys

CAPTION_ENTRIES = 501
SPECIES = ("Trel", "Morvath", "Skorr", "Aulm")


def list_string(text):
    data = text.encode("cp1252")
    return struct.pack("<H", len(data)) + data


def name_list(first, second):
    assert len(first) == len(second)
    return b"".join(list_string(t) for t in first) + b"".join(list_string(t) for t in second)


def chemical_list():
    # Chemical 0 is reserved; the numbers mark free slots; entry 256 is kept but never shown.
    names = ["<none>"] + [str(i) for i in range(1, 256)] + [""]
    return name_list(names, [""] * 257)


def pose_list():
    names = [str(i) for i in range(0, 100)] + [""]
    return name_list(names, [""] * 101)


def script_list():
    return name_list(["<empty>"] * 21, [""] * 21)


def empty_caption_file():
    entry = struct.pack("<hhhH", 0, 0, 0, 0) + struct.pack("<H", 0)
    return struct.pack("<hh", 2, 0) + entry * CAPTION_ENTRIES


def write(directory, name, data):
    path = os.path.join(directory, name)
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "data")
    os.makedirs(directory, exist_ok=True)
    chemicals = chemical_list()
    poses = pose_list()
    write(directory, "chemicals.def", chemicals)
    write(directory, "chemicals.txt", chemicals)
    write(directory, "posename.def", poses)
    write(directory, "posename.txt", poses)
    write(directory, "scriptnames.txt", script_list())
    captions = empty_caption_file()
    assert len(captions) == 5014
    for species in SPECIES:
        write(directory, species + ".GNO", captions)


if __name__ == "__main__":
    main()
