#!/usr/bin/env python3
"""Writes 002-navigator.sql: the demo region's map picture (an RLE8 bitmap drawn from the district
outlines), the outlines themselves, the pin legend with its glyphs, the colour legend, and pins of
the demo enterprises.  Run from db/demo:  python3 make-navigator-map.py > 002-navigator.sql"""
import struct

W, H = 320, 240
# District outlines on the map of region 50, in picture pixels.
DISTRICTS = [
    ("50201", "Люберецкий район", [(160, 120), (250, 95), (290, 160), (215, 215), (150, 180)], 2),
    ("50202", "Одинцовский район", [(30, 60), (160, 40), (160, 120), (150, 180), (40, 170)], 3),
    ("50203", "Подольский район", [(150, 180), (215, 215), (200, 235), (60, 232), (40, 170)], 4),
    ("50204", "Сергиево-Посадский район", [(160, 40), (270, 12), (305, 80), (250, 95), (160, 120)], 5),
]
PALETTE = [(255, 255, 255), (60, 60, 60), (201, 229, 190), (235, 221, 176), (196, 219, 236), (232, 200, 214)]


def inside(poly, x, y):
    crossings = 0
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 <= y < y2) or (y2 <= y < y1):
            if x1 + (x2 - x1) / (y2 - y1) * (y - y1) < x:
                crossings += 1
    return crossings % 2 == 1


def raster():
    area = [[0] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            for n, (_, _, poly, _) in enumerate(DISTRICTS):
                if inside(poly, x + 0.5, y + 0.5):
                    area[y][x] = n + 1
                    break
    pixels = [[0] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            a = area[y][x]
            edge = any(0 <= x + dx < W and 0 <= y + dy < H and area[y + dy][x + dx] != a
                       for dx, dy in ((1, 0), (0, 1)))
            pixels[y][x] = 1 if edge else (DISTRICTS[a - 1][3] if a else 0)
    return pixels


def bmp_rle8(pixels):
    data = bytearray()
    for row in reversed(pixels):
        x = 0
        while x < W:
            run = 1
            while x + run < W and run < 255 and row[x + run] == row[x]:
                run += 1
            data += bytes((run, row[x]))
            x += run
        data += b"\x00\x00"
    data += b"\x00\x01"
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(data), 2835, 2835, len(PALETTE), 0)
    return header + info + palette + bytes(data)


def glyph(rows):
    """16 text rows of 16 characters ('#' set) as the 32 glyph bytes, which the map draws column by
    column: pixel (x, y) is byte 2x + y div 8, bit y mod 8."""
    out = bytearray(32)
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                out[2 * x + y // 8] |= 1 << (y % 8)
    return bytes(out)


FACTORY = glyph([
    "................", "..##............", "..##............", "..##.......##...", "..##.......##...",
    "..##..#...###...", "..##.##..####...", "..#####.#####...", "..############..", "..############..",
    "..##.##.##.##...", "..############..", "..##.##.##.##...", "..############..", "..############..",
    "................"])
BOILER = glyph([
    "................", "......####......", "....########....", "...##########...", "..###......###..",
    "..##........##..", ".###..####..###.", ".##..######..##.", ".##..######..##.", ".###..####..###.",
    "..##........##..", "..###......###..", "...##########...", "....########....", "......####......",
    "................"])


def sql_text(t):
    return "'" + t.replace("'", "''") + "'"


def main():
    print("-- The demo region's map scheme, made by make-navigator-map.py: the picture of region 50,")
    print("-- the outlines of its districts, the pin legend (context 1) and colour legend (task 1), and")
    print("-- the pins of the demo enterprises.")
    print()
    print("INSERT INTO MAPORG (REG, MAPTYPE, MAP) VALUES ('50', 'BMP', x'%s');" % bmp_rle8(raster()).hex())
    print()
    for code, _, poly, _ in DISTRICTS:
        for num, (x, y) in enumerate(poly):
            print("INSERT INTO MAPREG (REG, NUM, X, Y) VALUES ('%s', %d, %d, %d);" % (code, num, x, y))
    print()
    print("INSERT INTO MAPLEG (CONTEXT, TYP, NAME, PICT) VALUES (1, 1, 'Промышленное предприятие', x'%s');"
          % FACTORY.hex())
    print("INSERT INTO MAPLEG (CONTEXT, TYP, NAME, PICT) VALUES (1, 2, 'Котельная', x'%s');" % BOILER.hex())
    print("INSERT INTO MAPCOLORLEG (CONTEXT, TYP, NUM, COLOR, NAME) VALUES (1, 1, 1, %d, %s);"
          % (0x00007F00, sql_text("Данные введены")))
    print("INSERT INTO MAPCOLORLEG (CONTEXT, TYP, NUM, COLOR, NAME) VALUES (1, 1, 2, %d, %s);"
          % (0x000000FF, sql_text("Данных нет")))
    print()
    for code, typ, x, y in (("0000001", 1, 205, 150), ("0000002", 2, 95, 110), ("0000003", 1, 230, 60)):
        print("INSERT INTO MAPPREDPR (REG, KODP, CONTEXT, TYP, X, Y) VALUES ('50', '%s', 1, %d, %d, %d);"
              % (code, typ, x, y))


main()
