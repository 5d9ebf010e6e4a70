#!/usr/bin/env python3
"""Draws the images of the plug-in's management page (PNG icons, the list background and
the wait animation GIF) with the standard library only, into the plug-in's resource folder.

    python3 tools/make-plugin-icons/make_icons.py [output-root]

The default output root is src/TranscoderDevicePlugin/resources. Shapes are rasterised with
4 x 4 supersampling; the output is deterministic.
"""

import math
import os
import struct
import sys
import zlib

SS = 4  # samples per pixel along each axis


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def paint(self, coverage, color):
        """Blends |color| (r, g, b[, a]) over every pixel by coverage(x, y) -> bool."""
        r, g, b = color[0] / 255.0, color[1] / 255.0, color[2] / 255.0
        alpha = color[3] / 255.0 if len(color) > 3 else 1.0
        for y in range(self.h):
            for x in range(self.w):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if coverage(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                a = alpha * hits / (SS * SS)
                p = self.px[y * self.w + x]
                out_a = a + p[3] * (1 - a)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * a + p[i] * p[3] * (1 - a)) / out_a
                p[3] = out_a

    def rgba_rows(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                row.extend(int(round(v * 255)) for v in self.px[y * self.w + x])
            rows.append(bytes(row))
        return rows


# Shapes: functions (x, y) -> bool.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out, start=None, end=None):
    """A ring, optionally only between the angles |start| and |end| (degrees, clockwise
    from east, y pointing down)."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not r_in * r_in <= d2 <= r_out * r_out:
            return False
        if start is None:
            return True
        ang = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (ang - start) % 360 <= (end - start) % 360
    return inside


def segment(x1, y1, x2, y2, width):
    """A line with round caps."""
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        px, py = x1 + t * dx - x, y1 + t * dy - y
        return px * px + py * py <= (width / 2.0) ** 2
    return inside


def rect(x1, y1, x2, y2, radius=0.0):
    def inside(x, y):
        if not (x1 <= x <= x2 and y1 <= y <= y2):
            return False
        if radius <= 0:
            return True
        cx = min(max(x, x1 + radius), x2 - radius)
        cy = min(max(y, y1 + radius), y2 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def rotated(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def arrow_head(tip_x, tip_y, direction, size):
    """A filled triangle pointing in |direction| (degrees, y down)."""
    a = math.radians(direction)
    back_x, back_y = tip_x - size * math.cos(a), tip_y - size * math.sin(a)
    nx, ny = -math.sin(a) * size * 0.6, math.cos(a) * size * 0.6
    return polygon([(tip_x, tip_y), (back_x + nx, back_y + ny), (back_x - nx, back_y - ny)])


# PNG and GIF writers.
def write_png(path, canvas):
    raw = b"".join(b"\x00" + row for row in canvas.rgba_rows())

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def lzw_encode(indices, min_code_size):
    """GIF LZW: variable-width codes, clear code first, end code last."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {(i,): i for i in range(clear)}
    next_code, width = end + 1, min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = ()
    for index in indices:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code, width = end + 1, min_code_size + 1
        current = (index,)
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, frames, palette, delay_cs):
    """|frames|: lists of palette indices (width * height each); palette of 256 RGB triples."""
    width, height = frames[0][0], frames[0][1]
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for rgb in palette:
        data += bytes(rgb)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for _, _, indices in frames:
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x04, delay_cs, 0, 0)
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        data += b"\x08"
        encoded = lzw_encode(indices, 8)
        for i in range(0, len(encoded), 255):
            block = encoded[i:i + 255]
            data += bytes([len(block)]) + block
        data += b"\x00"
    data += b"\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(bytes(data))


# The images.
GREEN, RED, BLUE, GREY = (46, 160, 67), (205, 52, 52), (40, 110, 190), (110, 118, 129)
ORANGE, DARK, WHITE = (230, 150, 30), (50, 56, 66), (255, 255, 255)


def icon_add():
    c = Canvas(20, 20)
    c.paint(segment(10, 4, 10, 16, 3.2), GREEN)
    c.paint(segment(4, 10, 16, 10, 3.2), GREEN)
    return c


def icon_edit():
    c = Canvas(20, 20)
    c.paint(segment(6.5, 13.5, 14.5, 5.5, 4.0), ORANGE)        # body
    c.paint(segment(13.6, 4.6, 15.4, 6.4, 4.4), RED)          # eraser
    c.paint(polygon([(3.2, 16.8), (4.6, 12.0), (8.0, 15.4)]), DARK)  # tip
    c.paint(segment(3, 18.2, 17, 18.2, 1.0), GREY)            # paper line
    return c


def icon_delete():
    c = Canvas(20, 20)
    c.paint(segment(5, 5, 15, 15, 3.2), RED)
    c.paint(segment(15, 5, 5, 15, 3.2), RED)
    return c


def icon_config():
    c = Canvas(20, 20)
    for i in range(8):
        c.paint(rotated(rect(8.6, 1.6, 11.4, 5.5, 0.6), 10, 10, i * 45), GREY)
    c.paint(ring(10, 10, 2.6, 6.4), GREY)
    return c


def icon_fresh():
    c = Canvas(20, 20)
    c.paint(ring(10, 10, 4.6, 6.8, 300, 220), BLUE)  # three quarters, open at the top
    c.paint(arrow_head(13.6, 4.4, -10, 5.4), BLUE)
    return c


def icon_recovery():
    c = Canvas(20, 20)
    c.paint(ring(11, 11, 4.2, 6.4, 200, 90), ORANGE)  # open on the lower left
    c.paint(arrow_head(3.4, 9.6, 100, 5.4), ORANGE)
    return c


def icon_plug(color):
    c = Canvas(20, 20)
    c.paint(segment(10, 13, 10, 18.5, 2.0), DARK)                 # cable
    c.paint(rect(5.5, 6.5, 14.5, 13.5, 2.0), color)                # body
    c.paint(segment(8, 2.5, 8, 6.5, 1.8), DARK)                    # prongs
    c.paint(segment(12, 2.5, 12, 6.5, 1.8), DARK)
    c.paint(circle(10, 10, 1.6), WHITE)
    return c


def tree_transcoder():
    c = Canvas(16, 16)
    c.paint(rect(1, 4, 15, 12, 1.5), BLUE)
    c.paint(rect(2.5, 5.5, 13.5, 7.2, 0.5), (120, 170, 225))
    c.paint(circle(4, 10, 1.0), (120, 230, 120))
    c.paint(circle(7, 10, 1.0), (120, 230, 120))
    c.paint(segment(9.5, 10, 12.2, 10, 1.2), WHITE)
    c.paint(arrow_head(13.6, 10, 0, 2.4), WHITE)
    return c


def tree_background():
    c = Canvas(40, 60)
    c.paint(rect(0, 0, 40, 60), (232, 236, 241))
    c.paint(rect(1, 1, 39, 34), (214, 222, 232))       # title band (top border 34)
    c.paint(rect(1, 34, 39, 59), (250, 251, 252))      # content
    c.paint(rect(0, 33.6, 40, 34.4), (190, 199, 210))  # band edge
    return c


def chevron(up):
    c = Canvas(24, 23)
    c.paint(rect(1, 1, 23, 22, 3.0), (225, 230, 237))
    y_tip, y_base = (8.5, 14.5) if up else (14.5, 8.5)
    c.paint(segment(7, y_base, 12, y_tip, 2.2), DARK)
    c.paint(segment(12, y_tip, 17, y_base, 2.2), DARK)
    return c


def loading_frames():
    """Eight frames of eight dots around a circle; the bright dot moves one step a frame."""
    size, dots = 32, 8
    frames = []
    for step in range(dots):
        c = Canvas(size, size)
        c.paint(rect(0, 0, size, size), WHITE)
        for i in range(dots):
            age = (step - i) % dots
            shade = int(88 + (255 - 88) * age / dots)
            angle = math.radians(i * 360.0 / dots - 90)
            c.paint(circle(16 + 10.5 * math.cos(angle), 16 + 10.5 * math.sin(angle), 2.8),
                    (shade, min(255, shade + 60), 230))
        frames.append(c)
    # One palette for all frames: the colours in order of appearance.
    palette, lookup, indexed = [], {}, []
    for c in frames:
        indices = []
        for row in c.rgba_rows():
            for x in range(0, len(row), 4):
                rgb = tuple(row[x:x + 3])
                if rgb not in lookup:
                    if len(palette) == 256:
                        rgb = min(palette, key=lambda p: sum((p[k] - rgb[k]) ** 2 for k in range(3)))
                    else:
                        lookup[rgb] = len(palette)
                        palette.append(rgb)
                indices.append(lookup[rgb])
        indexed.append((size, size, indices))
    palette += [(0, 0, 0)] * (256 - len(palette))
    return indexed, palette


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_root = os.path.join(here, "..", "..", "src", "TranscoderDevicePlugin", "resources")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default_root)
    icons = os.path.join(root, "Images", "Public", "Icon")
    tree = os.path.join(root, "Images", "Public", "Control", "Tree")
    alarm = os.path.join(root, "Images", "Alarm")
    dialog = os.path.join(root, "Images", "Public", "Control", "Dialog")
    write_png(os.path.join(icons, "Add.png"), icon_add())
    write_png(os.path.join(icons, "Edit.png"), icon_edit())
    write_png(os.path.join(icons, "Delete.png"), icon_delete())
    write_png(os.path.join(icons, "Config.png"), icon_config())
    write_png(os.path.join(icons, "Fresh.png"), icon_fresh())
    write_png(os.path.join(icons, "Recovery.png"), icon_recovery())
    write_png(os.path.join(icons, "NetworkOffline.png"), icon_plug(RED))
    write_png(os.path.join(icons, "NetworkAbnormal.png"), icon_plug(GREEN))
    write_png(os.path.join(tree, "Transcoder.png"), tree_transcoder())
    write_png(os.path.join(tree, "TreeBgExA.png"), tree_background())
    write_png(os.path.join(alarm, "Hide.png"), chevron(up=False))
    write_png(os.path.join(alarm, "Show.png"), chevron(up=True))
    frames, palette = loading_frames()
    write_gif(os.path.join(dialog, "Loading.gif"), frames, palette, delay_cs=8)


if __name__ == "__main__":
    main()
