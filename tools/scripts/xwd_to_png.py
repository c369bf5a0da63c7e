#!/usr/bin/python3
"""Converts an X window dump (xwd, 24 or 32 bits a pixel, TrueColor) to PNG, cropped to a box when given.

    xwd_to_png.py DUMP.xwd OUT.png [X Y W H]
"""
import struct
import sys

from PIL import Image


def read_dump(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        raise SystemExit(f"{path}: {bits_per_pixel} bits a pixel is not handled")
    pixels = data[header_size + ncolors * 12:]
    if bits_per_pixel == 32:
        mode = "BGRX" if byte_order == 0 else "XRGB"
    else:
        mode = "BGR" if byte_order == 0 else "RGB"
    return Image.frombuffer("RGB", (width, height), pixels, "raw", mode, bytes_per_line, 1)


def main():
    if len(sys.argv) not in (3, 7):
        raise SystemExit(__doc__)
    image = read_dump(sys.argv[1])
    if len(sys.argv) == 7:
        x, y, w, h = map(int, sys.argv[3:7])
        image = image.crop((x, y, x + w, y + h))
    image.save(sys.argv[2])


if __name__ == "__main__":
    main()
