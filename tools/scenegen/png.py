"""The one PNG writer of the art generators (sprites, icons, textures): 8-bit RGBA or RGB,
no filter, zlib at its best, so the same pixels always give the same bytes and a regenerated
picture that did not change shows no diff.

    from scenegen.png import write_png
    write_png(path, w, h, pixels)              # pixels: w*h*4 bytes of RGBA, rows top down
    write_png(path, w, h, pixels, channels=3)  # RGB
"""
import os
import struct
import zlib

_COLOR_TYPE = {3: 2, 4: 6}  # PNG colour types: truecolour, truecolour with alpha


def encode_png(w, h, pixels, channels=4):
    """The file's bytes for w*h pixels of `channels` bytes each."""
    if channels not in _COLOR_TYPE:
        raise ValueError("a PNG here is RGB or RGBA, not %d channels" % channels)
    stride = w * channels
    if len(pixels) != stride * h:
        raise ValueError("%dx%d pixels of %d channels need %d bytes, got %d"
                         % (w, h, channels, stride * h, len(pixels)))
    raw = bytearray()
    for y in range(h):
        raw.append(0)  # no filter
        raw += pixels[y * stride:(y + 1) * stride]

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, _COLOR_TYPE[channels], 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    return png


def write_png(path, w, h, pixels, channels=4):
    """Writes the picture to path, making its folder if needed."""
    png = encode_png(w, h, pixels, channels)
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
