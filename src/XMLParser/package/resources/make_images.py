#!/usr/bin/env python3
"""Draws the package's images: the 24x24 palette bitmap TXMLPARSER.bmp of the
parser component and the 32x32 icon MAINICON.ico, beside this script.

The drawing is a page with a folded corner showing "</>" over two lines of
text. Run it again after changing the drawing; the output is deterministic.
"""

import os
import struct

# One character per pixel, top row first.
DRAWING = [
    "........................",
    "...#############........",
    "...#           ##.......",
    "...#           # #......",
    "...#           #  #.....",
    "...#           #   #....",
    "...#           #####....",
    "...#               #....",
    "...#               #....",
    "...#               #....",
    "...#    bb  rbb    #....",
    "...#   bb   r bb   #....",
    "...#  bb   r   bb  #....",
    "...# bb    r    bb #....",
    "...#  bb   r   bb  #....",
    "...#   bb r   bb   #....",
    "...#    bbr  bb    #....",
    "...#               #....",
    "...#   ggggggggg   #....",
    "...#               #....",
    "...#   gggggg      #....",
    "...#               #....",
    "...#################....",
    "........................",
]

BACKGROUND = "."
COLOURS = {
    # The palette treats the colour of the bottom-left pixel as transparent.
    ".": (255, 0, 255),
    "#": (64, 64, 64),
    " ": (255, 255, 255),
    "b": (0, 64, 192),
    "r": (192, 32, 32),
    "g": (160, 160, 160),
}

BITMAP_INFO_HEADER_SIZE = 40
PIXELS_PER_METRE = 2835  # 72 dots per inch


def bitmap_info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", BITMAP_INFO_HEADER_SIZE, width, height, 1, bits, 0, image_size,
                       PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)


def bmp_bytes(drawing):
    """A 24-bit bottom-up Windows bitmap of the drawing."""
    width, height = len(drawing[0]), len(drawing)
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for line in reversed(drawing):
        row = b"".join(bytes(reversed(COLOURS[c])) for c in line)
        rows.append(row + b"\0" * (row_size - len(row)))
    pixels = b"".join(rows)
    offset = 14 + BITMAP_INFO_HEADER_SIZE
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + bitmap_info_header(width, height, 24, len(pixels)) + pixels


def centred(drawing, size):
    """The drawing in the middle of a size x size square of background."""
    margin = (size - len(drawing)) // 2
    blank = BACKGROUND * size
    body = [BACKGROUND * margin + line + BACKGROUND * (size - margin - len(line)) for line in drawing]
    return [blank] * margin + body + [blank] * (size - margin - len(drawing))


def ico_bytes(drawing):
    """A one-image icon: 32-bit colour with alpha plus the 1-bit mask."""
    size = len(drawing)
    colour_rows, mask_rows = [], []
    mask_row_size = (size + 31) // 32 * 4
    for line in reversed(drawing):
        colour_rows.append(b"".join(
            bytes(reversed(COLOURS[c])) + (b"\0" if c == BACKGROUND else b"\xff") for c in line))
        bits = "".join("1" if c == BACKGROUND else "0" for c in line).ljust(mask_row_size * 8, "0")
        mask_rows.append(int(bits, 2).to_bytes(mask_row_size, "big"))
    image_data = b"".join(colour_rows) + b"".join(mask_rows)
    # An icon's header counts the colour and mask halves in its height.
    image = bitmap_info_header(size, size * 2, 32, len(image_data)) + image_data
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assert all(len(line) == len(DRAWING) for line in DRAWING), "the drawing must be square"
    with open(os.path.join(here, "TXMLPARSER.bmp"), "wb") as out:
        out.write(bmp_bytes(DRAWING))
    with open(os.path.join(here, "MAINICON.ico"), "wb") as out:
        out.write(ico_bytes(centred(DRAWING, 32)))


if __name__ == "__main__":
    main()
