"""The UI sprites of the game: icons, map pieces, HUD symbols and loading art, drawn from plain
shapes (circles, boxes, polygons, strokes and a small block font) with anti-aliased edges.

Used by scripts/make-visual-content; Python 3 standard library only. Each sprite is a function of
a Canvas; SPRITES maps the name the content uses (the file is sprites/<name>.png) to its size and
its drawing. The events' pictures (event_sprites) are drawn from the events' own templates in the
content folder: a race's track as its racing line lies, a parking event's bay as its triggers mark it.
"""
import json
import math
import os

# --- canvas and shapes -----------------------------------------------------------------------


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


class Canvas:
    SUB = 3  # samples per pixel along each axis

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, shape, colour):
        """Paints the shape (inside(x, y) in pixel units, y down, with a bounding box) over what is there."""
        inside, (x0, y0, x1, y1) = shape
        r, g, b, a = (c / 255.0 for c in colour)
        n = self.SUB
        step = 1.0 / n
        for py in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if not hits:
                    continue
                cover = a * hits / (n * n)
                p = self.px[py * self.w + px]
                out_a = cover + p[3] * (1 - cover)
                if out_a <= 0:
                    continue
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cover + p[i] * p[3] * (1 - cover)) / out_a
                p[3] = out_a

    def gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(int(y0), int(y1)):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill(rect(0, y, self.w, y + 1), colour)

    def pixel(self, x, y):
        p = self.px[y * self.w + x]
        return tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)


def circle(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r)


def ring(cx, cy, r, width):
    inner = (r - width) ** 2
    return ((lambda x, y: inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r))


def rect(x0, y0, x1, y1):
    return (lambda x, y: x0 <= x <= x1 and y0 <= y <= y1), (x0, y0, x1, y1)


def round_rect(x0, y0, x1, y1, rad):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + rad), x1 - rad)
        cy = min(max(y, y0 + rad), y1 - rad)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad

    return inside, (x0, y0, x1, y1)


def frame(x0, y0, x1, y1, rad, width):
    outer, box = round_rect(x0, y0, x1, y1, rad)
    inner, _ = round_rect(x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, rad - width))
    return (lambda x, y: outer(x, y) and not inner(x, y)), box


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        odd = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                odd = not odd
            j = i
        return odd

    return inside, (min(xs), min(ys), max(xs), max(ys))


def stroke(ax, ay, bx, by, width):
    """A line from a to b with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1.0
    half = width / 2.0

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half

    return inside, (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)


def union(*shapes):
    box = (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes), max(s[1][2] for s in shapes),
           max(s[1][3] for s in shapes))
    return (lambda x, y: any(s[0](x, y) for s in shapes)), box


def star_points(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# A 5 x 7 block font for the letters and figures the icons carry.
GLYPHS = {
    "$": ["..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."],
    "?": [".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
}


def text(canvas, chars, cx, cy, cell, colour):
    """Block letters centred on (cx, cy), each font pixel `cell` canvas pixels wide."""
    width = (len(chars) * 6 - 1) * cell
    x = cx - width / 2.0
    y = cy - 3.5 * cell
    for ch in chars:
        for row, line in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(line):
                if bit == "#":
                    canvas.fill(rect(x + col * cell, y + row * cell, x + (col + 1) * cell - 0.01,
                                     y + (row + 1) * cell - 0.01), colour)
        x += 6 * cell


# --- colours ---------------------------------------------------------------------------------

WHITE = (255, 255, 255, 255)
INK = (40, 44, 52, 255)
SHADE = (0, 0, 0, 90)
GOLD = hex_colour("F2C230")
RED = hex_colour("E0413A")
BLUE = hex_colour("3A8EE0")
GREEN = hex_colour("4CC25A")
ORANGE = hex_colour("F08A24")
PURPLE = hex_colour("8A5AE0")
GREY = hex_colour("9AA3AE")

# --- symbols (64 x 64 unless sized otherwise) ------------------------------------------------


def coin(colour, mark, mono=False):
    def draw(c):
        if mono:
            c.fill(ring(32, 32, 27, 5), WHITE)
            text(c, mark, 32, 32, 4, WHITE)
            return
        c.fill(circle(32, 34, 27), SHADE)
        c.fill(circle(32, 32, 27), colour)
        c.fill(ring(32, 32, 22, 3), (255, 255, 255, 110))
        text(c, mark, 32, 32, 4, INK)

    return draw


def cross(colour, backdrop=None):
    def draw(c):
        if backdrop:
            c.fill(round_rect(4, 4, 60, 60, 12), backdrop)
        c.fill(union(rect(24, 12, 40, 52), rect(12, 24, 52, 40)), colour)

    return draw


def bolt(colour):
    return lambda c: c.fill(polygon([(38, 4), (14, 36), (30, 36), (24, 60), (50, 26), (34, 26)]), colour)


def drop(colour):
    def draw(c):
        c.fill(circle(32, 40, 17), colour)
        c.fill(polygon([(32, 4), (16.5, 35), (47.5, 35)]), colour)
        c.fill(circle(26, 42, 5), (255, 255, 255, 120))

    return draw


def apple(colour):
    def draw(c):
        c.fill(circle(24, 38, 16), colour)
        c.fill(circle(40, 38, 16), colour)
        c.fill(stroke(32, 22, 36, 10, 4), hex_colour("7A4A20") if colour != WHITE else WHITE)
        c.fill(polygon([(36, 14), (50, 8), (46, 20)]), GREEN if colour != WHITE else WHITE)

    return draw


def runner(colour):
    # Two chevrons: moving fast.
    def draw(c):
        for dx in (0, 18):
            c.fill(stroke(12 + dx, 14, 30 + dx, 32, 8), colour)
            c.fill(stroke(30 + dx, 32, 12 + dx, 50, 8), colour)

    return draw


def wrench(colour):
    def draw(c):
        c.fill(stroke(18, 46, 42, 22, 10), colour)
        c.fill(ring(46, 18, 13, 6), colour)
        c.fill(polygon([(46, 18), (56, 2), (62, 8)]), (0, 0, 0, 0))
        c.fill(circle(16, 48, 7), colour)

    return draw


def pump(colour):
    def draw(c):
        c.fill(round_rect(12, 10, 38, 56, 4), colour)
        c.fill(rect(16, 14, 34, 26), (255, 255, 255, 170) if colour != WHITE else (0, 0, 0, 0))
        c.fill(stroke(38, 20, 50, 28, 4), colour)
        c.fill(stroke(50, 28, 50, 46, 4), colour)
        c.fill(rect(8, 54, 42, 58), colour)

    return draw


def plug(colour):
    def draw(c):
        c.fill(round_rect(16, 20, 48, 44, 6), colour)
        c.fill(rect(22, 8, 27, 22), colour)
        c.fill(rect(37, 8, 42, 22), colour)
        c.fill(rect(29, 44, 35, 58), colour)

    return draw


def pin(colour, dot=WHITE):
    def draw(c):
        c.fill(circle(32, 24, 18), colour)
        c.fill(polygon([(16, 30), (48, 30), (32, 60)]), colour)
        c.fill(circle(32, 24, 7), dot)

    return draw


def badge(colour, mark):
    # A shield with the club's or class's letters.
    def draw(c):
        shape = [(8, 8), (56, 8), (56, 34), (32, 58), (8, 34)]
        c.fill(polygon([(x, y + 2) for x, y in shape]), SHADE)
        c.fill(polygon(shape), colour)
        c.fill(polygon([(12, 12), (52, 12), (52, 20), (12, 20)]), (255, 255, 255, 60))
        text(c, mark, 32, 28, 4 if len(mark) == 1 else 3, WHITE)

    return draw


def chequered(c):
    c.fill(stroke(12, 6, 12, 60, 4), INK)
    for row in range(4):
        for col in range(5):
            colour = INK if (row + col) % 2 == 0 else WHITE
            c.fill(rect(14 + col * 8, 8 + row * 7, 22 + col * 8, 15 + row * 7), colour)


def parking(c):
    c.fill(round_rect(6, 6, 58, 58, 10), BLUE)
    text(c, "P", 32, 32, 6, WHITE)


def car_side(colour, roof=((20, 24), (44, 24), (52, 34), (12, 34)), tail=56):
    def draw(c):
        c.fill(polygon(list(roof)), colour)
        c.fill(round_rect(6, 32, tail, 46, 5), colour)
        c.fill(polygon([(22, 27), (31, 27), (31, 33), (17, 33)]), (200, 230, 255, 255))
        c.fill(polygon([(34, 27), (43, 27), (48, 33), (34, 33)]), (200, 230, 255, 255))
        for x in (18, tail - 12):
            c.fill(circle(x, 46, 7), INK)
            c.fill(circle(x, 46, 3), GREY)

    return draw


def figure(shirt, skin=hex_colour("E8B890"), hat=None):
    def draw(c):
        c.fill(round_rect(12, 38, 52, 64, 14), shirt)
        c.fill(circle(32, 24, 13), skin)
        if hat:
            c.fill(round_rect(18, 8, 46, 20, 6), hat)
            c.fill(rect(14, 17, 50, 21), hat)

    return draw


def engine_part(tier):
    colour = (GREY, GREEN, BLUE, PURPLE)[tier]

    def draw(c):
        c.fill(round_rect(10, 20, 50, 50, 4), colour)
        for x in (16, 27, 38):
            c.fill(rect(x, 12, x + 8, 20), colour)
        c.fill(rect(50, 28, 58, 40), colour)
        c.fill(rect(4, 30, 10, 38), colour)
        pips(c, tier)

    return draw


def turbo_part(tier):
    colour = (GREY, GREEN, BLUE, PURPLE)[tier]

    def draw(c):
        c.fill(ring(30, 30, 20, 7), colour)
        c.fill(circle(30, 30, 5), colour)
        c.fill(rect(30, 8, 56, 18), colour)
        for a in range(0, 360, 60):
            r = math.radians(a)
            c.fill(stroke(30, 30, 30 + 12 * math.cos(r), 30 + 12 * math.sin(r), 3), colour)
        pips(c, tier)

    return draw


def wheel_part(tier):
    colour = (GREY, GREEN, BLUE, PURPLE)[tier]

    def draw(c):
        c.fill(circle(32, 30, 24), INK)
        c.fill(circle(32, 30, 15), colour)
        for a in range(0, 360, 72):
            r = math.radians(a - 90)
            c.fill(stroke(32, 30, 32 + 14 * math.cos(r), 30 + 14 * math.sin(r), 4), WHITE)
        c.fill(circle(32, 30, 4), WHITE)
        pips(c, tier)

    return draw


def pips(c, tier):
    # The part's level as dots along the bottom (none for the stock part).
    for i in range(tier):
        c.fill(circle(32 + (i - (tier - 1) / 2.0) * 12, 58, 4), GOLD)


def house(colour, door=INK):
    def draw(c):
        c.fill(polygon([(32, 6), (60, 30), (4, 30)]), colour)
        c.fill(rect(12, 30, 52, 58), colour)
        c.fill(rect(27, 40, 37, 58), door)

    return draw


def map_dot(colour):
    # A marker on the map: a white disc with a coloured centre.
    def draw(c):
        c.fill(circle(32, 33, 26), SHADE)
        c.fill(circle(32, 32, 26), WHITE)
        c.fill(circle(32, 32, 20), colour)

    return draw


def map_symbol(colour, symbol):
    # The symbol drawn at full size, then shrunk into the marker's disc.
    def draw(c):
        map_dot(colour)(c)
        sub = Canvas(64, 64)
        symbol(sub)
        scale = 0.55
        for y in range(c.h):
            for x in range(c.w):
                sx = int((x + 0.5 - 32) / scale + 32)
                sy = int((y + 0.5 - 32) / scale + 32)
                if not (0 <= sx < 64 and 0 <= sy < 64):
                    continue
                p = sub.px[sy * 64 + sx]
                if p[3] <= 0:
                    continue
                q = c.px[y * c.w + x]
                for i in range(3):
                    q[i] = p[i] * p[3] + q[i] * (1 - p[3])
                q[3] = max(q[3], p[3])

    return draw


def arrow(colour):
    def draw(c):
        c.fill(polygon([(32, 4), (56, 58), (32, 46), (8, 58)]), WHITE)
        c.fill(polygon([(32, 12), (50, 53), (32, 42), (14, 53)]), colour)

    return draw


def car_top(colour):
    def draw(c):
        c.fill(round_rect(18, 4, 46, 60, 8), WHITE)
        c.fill(round_rect(21, 7, 43, 57, 6), colour)
        c.fill(round_rect(24, 18, 40, 28, 2), (200, 230, 255, 255))
        c.fill(round_rect(24, 40, 40, 48, 2), (200, 230, 255, 255))

    return draw


def padlock(c):
    c.fill(ring(32, 26, 14, 5), WHITE)
    c.fill(rect(13, 26, 51, 26.1), WHITE)
    c.fill(round_rect(12, 28, 52, 58, 5), WHITE)
    c.fill(circle(32, 40, 4), INK)
    c.fill(rect(30, 40, 34, 50), INK)


def star(c):
    c.fill(polygon(star_points(32, 33, 29, 12)), WHITE)


def check(c):
    c.fill(stroke(12, 34, 26, 48, 8), WHITE)
    c.fill(stroke(26, 48, 52, 16, 8), WHITE)


def sword(c):
    c.fill(polygon([(48, 6), (58, 6), (58, 16), (26, 46), (18, 38)]), hex_colour("D8DEE6"))
    c.fill(stroke(14, 34, 30, 50, 5), GOLD)
    c.fill(stroke(20, 44, 8, 56, 6), hex_colour("7A4A20"))


def bow_shape(c):
    # The bow's limb: the part of a ring right of x = 12.
    brown = hex_colour("A0642C")
    inside, box = ring(4, 32, 30, 5)
    c.fill(((lambda x, y: x > 12 and inside(x, y)), box), brown)
    c.fill(stroke(19, 7, 19, 57, 1.5), WHITE)
    c.fill(stroke(19, 32, 58, 32, 3), GREY)
    c.fill(polygon([(60, 32), (50, 26), (50, 38)]), GREY)


def rifle(c):
    c.fill(rect(6, 26, 58, 32), INK)
    c.fill(polygon([(6, 26), (22, 26), (22, 34), (10, 44), (4, 44), (4, 32)]), hex_colour("7A4A20"))
    c.fill(rect(28, 32, 33, 42), INK)
    c.fill(rect(34, 22, 44, 26), INK)


def staff(c):
    c.fill(stroke(16, 58, 44, 14, 5), hex_colour("7A4A20"))
    c.fill(circle(46, 12, 9), hex_colour("6AD0FF"))
    c.fill(circle(43, 9, 3), (255, 255, 255, 200))


def fist(c):
    skin = hex_colour("E8B890")
    c.fill(round_rect(14, 18, 50, 50, 10), skin)
    for x in (16, 25, 34, 43):
        c.fill(stroke(x + 3, 20, x + 3, 30, 1.2), hex_colour("B8886A"))
    c.fill(rect(22, 50, 44, 58), hex_colour("3A6AB0"))


def steering_wheel(c):
    c.fill(ring(32, 32, 26, 6), INK)
    c.fill(circle(32, 32, 7), INK)
    for a in (90, 210, 330):
        r = math.radians(a)
        c.fill(stroke(32, 32, 32 + 22 * math.cos(r), 32 + 22 * math.sin(r), 5), INK)


def mage_hat(c):
    c.fill(polygon([(32, 4), (48, 48), (16, 48)]), PURPLE)
    c.fill(round_rect(6, 46, 58, 54, 4), PURPLE)
    c.fill(polygon(star_points(32, 30, 7, 3)), GOLD)


def shield(c):
    shape = [(10, 8), (54, 8), (54, 32), (32, 58), (10, 32)]
    c.fill(polygon(shape), hex_colour("B04030"))
    c.fill(stroke(32, 12, 32, 52, 5), GOLD)
    c.fill(stroke(14, 24, 50, 24, 5), GOLD)


def run_mode(on):
    # Brackets either side of the crosshair: chevrons pointing out while running, short bars while
    # walking; the middle stays clear.
    def draw(c):
        colour = (255, 255, 255, 230) if on else (255, 255, 255, 120)
        h = c.h / 2.0
        if on:
            for dx in (0, 9):
                c.fill(stroke(14 - dx, h - 9, 6 - dx + 8, h, 3), colour)
                c.fill(stroke(6 - dx + 8, h, 14 - dx, h + 9, 3), colour)
                c.fill(stroke(c.w - 14 + dx, h - 9, c.w - 14 + dx - 8, h, 3), colour)
                c.fill(stroke(c.w - 14 + dx - 8, h, c.w - 14 + dx, h + 9, 3), colour)
        else:
            c.fill(stroke(10, h - 8, 10, h + 8, 3), colour)
            c.fill(stroke(c.w - 10, h - 8, c.w - 10, h + 8, 3), colour)

    return draw


def dot(c):
    c.fill(circle(c.w / 2.0, c.h / 2.0, c.w / 2.0 - 1), (0, 0, 0, 140))
    c.fill(circle(c.w / 2.0, c.h / 2.0, c.w / 2.0 - 3), WHITE)


def question(c):
    c.fill(circle(32, 32, 28), GREY)
    text(c, "?", 32, 32, 5, WHITE)


# --- map panels and UI pieces (white, tinted by the UI) ---------------------------------------


def panel(c):
    c.fill(round_rect(0, 0, c.w, c.h, 8), (255, 255, 255, 235))
    c.fill(frame(0, 0, c.w, c.h, 8, 2), WHITE)


def bar(c):
    c.fill(round_rect(0, 0, c.w, c.h, c.h / 2.0), WHITE)


def button(c):
    c.fill(round_rect(0, 0, c.w, c.h, 8), (225, 225, 225, 255))
    c.fill(round_rect(2, 2, c.w - 2, c.h - 4, 7), WHITE)


def outline(c):
    c.fill(frame(0, 0, c.w, c.h, 10, 3), WHITE)


def selected(c):
    c.fill(ring(c.w / 2.0, c.h / 2.0, c.w / 2.0, 5), WHITE)


def preview_frame(c):
    c.fill(frame(0, 0, c.w, c.h, 6, 4), WHITE)


def transparent(c):
    pass


# --- pictures ---------------------------------------------------------------------------------


def race_preview(sky_top, sky_bottom, ground, sea=False):
    # A road running to the horizon under the sky, a start arch over it.
    def draw(c):
        w, h = c.w, c.h
        horizon = h * 0.45
        c.gradient(sky_top, sky_bottom, 0, horizon)
        if sea:
            c.fill(rect(0, horizon, w * 0.4, h), hex_colour("2A7AB8"))
            c.fill(rect(w * 0.4, horizon, w, h), ground)
        else:
            c.fill(rect(0, horizon, w, h), ground)
            c.fill(polygon([(0, horizon), (w * 0.2, horizon - 18), (w * 0.45, horizon)]), hex_colour("5A7A50"))
            c.fill(polygon([(w * 0.55, horizon), (w * 0.8, horizon - 26), (w, horizon)]), hex_colour("4A6A44"))
        c.fill(polygon([(w * 0.48, horizon), (w * 0.52, horizon), (w * 0.85, h), (w * 0.15, h)]), hex_colour("4A4C52"))
        c.fill(polygon([(w * 0.497, horizon), (w * 0.503, horizon), (w * 0.51, h), (w * 0.49, h)]), GOLD)
        c.fill(rect(w * 0.2, h * 0.5, w * 0.22, h * 0.9), WHITE)
        c.fill(rect(w * 0.78, h * 0.5, w * 0.8, h * 0.9), WHITE)
        for col in range(14):
            colour = INK if col % 2 == 0 else WHITE
            x0 = w * 0.2 + col * (w * 0.6 / 14)
            c.fill(rect(x0, h * 0.46, x0 + w * 0.6 / 14, h * 0.52), colour)

    return draw


def loading_art(sky_top, sky_bottom, accent, siren=None):
    # The loading screen: a night road under a wide sky, lights along it; the emergency and
    # evacuation versions add a flashing light on the vehicle that comes to help.
    def draw(c):
        w, h = c.w, c.h
        horizon = h * 0.55
        c.gradient(sky_top, sky_bottom, 0, horizon)
        c.fill(rect(0, horizon, w, h), hex_colour("1A2A1E"))
        for i, (x, r) in enumerate(((0.12, 0.05), (0.3, 0.08), (0.62, 0.06), (0.86, 0.09))):
            c.fill(circle(w * x, horizon + 2, w * r), hex_colour("203826"))
        c.fill(polygon([(w * 0.47, horizon), (w * 0.53, horizon), (w * 0.95, h), (w * 0.05, h)]), hex_colour("34363C"))
        for i in range(6):
            t0 = (i + 0.2) / 6.0
            t1 = (i + 0.6) / 6.0
            y0 = horizon + (h - horizon) * t0 * t0
            y1 = horizon + (h - horizon) * t1 * t1
            half0 = 0.003 + 0.012 * t0 * t0
            half1 = 0.003 + 0.012 * t1 * t1
            c.fill(polygon([(w * (0.5 - half0), y0), (w * (0.5 + half0), y0), (w * (0.5 + half1), y1),
                            (w * (0.5 - half1), y1)]), accent)
        for x in (0.2, 0.35, 0.65, 0.8):
            c.fill(circle(w * x, h * 0.12 + (x * 37 % 7), 1.2), WHITE)
        c.fill(circle(w * 0.75, h * 0.16, h * 0.06), hex_colour("F4F0D8"))
        if siren:
            cx, cy = w * 0.5, horizon + (h - horizon) * 0.55
            c.fill(round_rect(cx - w * 0.09, cy - h * 0.03, cx + w * 0.09, cy + h * 0.09, 4), WHITE)
            c.fill(round_rect(cx - w * 0.05, cy - h * 0.08, cx + w * 0.05, cy - h * 0.02, 3), WHITE)
            c.fill(circle(cx, cy - h * 0.1, h * 0.025), siren)
            c.fill(rect(cx - w * 0.012, cy + h * 0.005, cx + w * 0.012, cy + h * 0.06), siren)
            c.fill(rect(cx - w * 0.03, cy + h * 0.02, cx + w * 0.03, cy + h * 0.045), siren)

    return draw


def loading_icon(c):
    # A ring of dots, brighter towards the top: turned by nothing, it still reads as "busy".
    for i in range(8):
        a = math.pi * 2 * i / 8 - math.pi / 2
        alpha = int(255 * (1 - i / 10.0))
        c.fill(circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 6), (255, 255, 255, alpha))


# --- event pictures (start and result views) ----------------------------------------------

EVENT = (256, 128)


def template_children(node, name):
    for child in node.get("children", []):
        if child.get("name") == name:
            return child.get("children", [])
    return []


def race_track(points, checkpoints, ground, verge, accent, sea=False):
    # The race's track seen from above: its racing line as a road with a white edge, the start and
    # finish as a chequered band, the checkpoints as gold gates, on the race's own ground (a coast
    # road with the sea along its foot). A track longer north to south is turned to lie across the
    # picture.
    if max(p[1] for p in points) - min(p[1] for p in points) > max(p[0] for p in points) - min(p[0] for p in points):
        points = [(z, -x) for x, z in points]
        checkpoints = [(z, -x) for x, z in checkpoints]

    def draw(c):
        w, h = c.w, c.h
        c.gradient(ground, verge)
        if sea:
            c.fill(rect(0, h * 0.8, w, h), hex_colour("2A7AB8"))
            c.fill(rect(0, h * 0.8, w, h * 0.8 + 2), hex_colour("E8DCB0"))
        xs = [p[0] for p in points]
        zs = [p[1] for p in points]
        margin = 16.0
        scale = min((w - 2 * margin) / max(1.0, max(xs) - min(xs)), (h - 2 * margin) / max(1.0, max(zs) - min(zs)))
        cx, cz = (max(xs) + min(xs)) / 2.0, (max(zs) + min(zs)) / 2.0

        def at(p):
            # Seen from above with +z up the picture.
            return (w / 2.0 + (p[0] - cx) * scale, h / 2.0 - (p[1] - cz) * scale)

        # The line as the race runs it, from the start to the point beyond the finish; the road
        # goes on round from there to the start (the grid's stretch), drawn as a smooth join.
        line = [at(p) for p in points]
        road = list(line)
        (ex, ey), (px, py) = line[-1], line[-2]
        (sx, sy), (qx, qy) = line[0], line[1]
        gap = math.hypot(sx - ex, sy - ey)
        tail = math.hypot(ex - px, ey - py) or 1.0
        head = math.hypot(qx - sx, qy - sy) or 1.0
        t0 = ((ex - px) / tail * gap, (ey - py) / tail * gap)
        t1 = ((qx - sx) / head * gap, (qy - sy) / head * gap)
        for i in range(1, 24):
            t = i / 24.0
            h00, h10, h01, h11 = 2 * t ** 3 - 3 * t ** 2 + 1, t ** 3 - 2 * t ** 2 + t, -2 * t ** 3 + 3 * t ** 2, t ** 3 - t ** 2
            road.append((h00 * ex + h10 * t0[0] + h01 * sx + h11 * t1[0], h00 * ey + h10 * t0[1] + h01 * sy + h11 * t1[1]))
        road.append(line[0])
        for width, colour in ((15, SHADE), (13, WHITE), (10, hex_colour("4A4C52"))):
            for (ax, ay), (bx, by) in zip(road, road[1:]):
                c.fill(stroke(ax, ay, bx, by, width), colour)
            for x, y in road:
                c.fill(circle(x, y, width / 2.0), colour)
        for (ax, ay), (bx, by) in zip(line, line[1:]):
            c.fill(stroke(ax, ay, bx, by, 1.2), accent)
        # Chequered bands across the road at the start (the first point) and the finish (the
        # second-to-last).
        for k in (0, len(line) - 2):
            (x0, y0), (x1, y1) = line[k], line[k + 1]
            dx, dy = x1 - x0, y1 - y0
            length = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / length, dx / length
            for i in range(-2, 2):
                for j in range(2):
                    colour = INK if (i + j) % 2 == 0 else WHITE
                    ox = x0 + nx * (i + 0.5) * 2.5 + dx / length * j * 2.5
                    oy = y0 + ny * (i + 0.5) * 2.5 + dy / length * j * 2.5
                    c.fill(circle(ox, oy, 1.5), colour)
        for p in checkpoints:
            x, y = at(p)
            c.fill(circle(x, y, 4.5), SHADE)
            c.fill(circle(x, y, 3.5), GOLD)

    return draw


def parking_bay(bay, start, walls, ground):
    # The parking event seen from above: the car's start, an arrow to the bay, the bay itself in
    # gold between the lot's white lines; a garage's bay stands between walls.
    def draw(c):
        w, h = c.w, c.h
        c.gradient(ground, tuple(max(0, v - 18) if i < 3 else v for i, v in enumerate(ground)))
        (bx0, bz0, bx1, bz1) = bay
        span = max(bz1, start[1]) - min(bz0, start[1]) + 6
        scale = (w - 40) / span
        cz = (max(bz1, start[1]) + min(bz0, start[1])) / 2.0

        def at(x, z):
            # Seen from above, turned a quarter: the car starts on the left, the bay on the right.
            return (w / 2.0 + (z - cz) * scale, h / 2.0 + x * scale)

        bay_h = (bx1 - bx0) * scale
        for k in range(-2, 4):
            x0, y0 = at(bx0 + k * (bx1 - bx0), bz0)
            x1, _ = at(bx0 + k * (bx1 - bx0), bz1)
            c.fill(rect(x0, y0 - 1, x1, y0 + 1), WHITE)
        x0, y0 = at(bx0, bz0)
        x1, y1 = at(bx1, bz1)
        c.fill(rect(x0, y0 + 2, x1, y1 - 2), (242, 194, 48, 150))
        c.fill(frame(x0, y0, x1, y1, 3, 3), GOLD)
        text(c, "P", (x0 + x1) / 2.0, (y0 + y1) / 2.0, max(2, int(bay_h / 12)), WHITE)
        if walls:
            # The garage: walls along both sides of the bay and across its end.
            for side in (-1, 1):
                wy = at(side * (bx1 - bx0) * 1.5, 0)[1]
                c.fill(rect(x0 - 4, wy - 4, x1 + 8, wy + 4), hex_colour("6A6E78"))
            c.fill(rect(x1 + 4, at(-(bx1 - bx0) * 1.5, 0)[1] - 4, x1 + 10, at((bx1 - bx0) * 1.5, 0)[1] + 4),
                   hex_colour("6A6E78"))
        sx, sy = at(start[0], start[1])
        car = 1.2 * scale
        c.fill(round_rect(sx - car, sy - 0.6 * scale, sx + car, sy + 0.6 * scale, 4), BLUE)
        c.fill(round_rect(sx + 0.2 * scale, sy - 0.45 * scale, sx + 0.7 * scale, sy + 0.45 * scale, 2),
               hex_colour("CDE6F6"))
        tip = x0 - 6
        c.fill(stroke(sx + car + 4, sy, tip - 10, sy, 5), WHITE)
        c.fill(polygon([(tip - 12, sy - 9), (tip - 12, sy + 9), (tip, sy)]), WHITE)

    return draw


def load_template(content, name):
    with open(os.path.join(content, "templates", "events", name + ".json")) as f:
        return json.load(f)


def event_sprites(content):
    """The pictures of the events the content has, by the sprite name their records give."""
    s = {}
    races = {"GearUpSprint": (hex_colour("6AA050"), hex_colour("4A8A40"), hex_colour("2E9E5A")),
             "PrimeCoastRun": (hex_colour("D8C080"), hex_colour("C8B070"), hex_colour("C0392B"))}
    parkings = {"MallParking": (False, hex_colour("5A5E66")), "TightGarage": (True, hex_colour("4A4E56"))}
    folder = os.path.join(content, "game", "locations")
    for kind in ("races", "parkings"):
        for file in sorted(os.listdir(os.path.join(folder, kind))):
            with open(os.path.join(folder, kind, file)) as f:
                record = json.load(f)
            name = record.get("entityIcon", "")
            if not name.startswith("icons/events/"):
                continue
            event = os.path.splitext(file)[0]
            if kind == "races":
                root = load_template(content, record["entityPrefabName"])
                points = [(p["position"][0], p["position"][2]) for p in template_children(root, "RacingLine")]
                gates = [(p["position"][0], p["position"][2]) for p in template_children(root, "CheckPoints")]
                ground, verge, accent = races[event]
                s[name] = (EVENT, race_track(points, gates, ground, verge, accent, sea=event == "PrimeCoastRun"))
            else:
                root = load_template(content, event + "Bay")
                bay = next(n for n in root["children"] if n.get("name") == "Bay")
                start = next(n for n in root["children"] if n.get("name") == "Start")["position"]
                bz = bay["position"][2]
                triggers = [t["position"] for t in bay.get("children", [])]
                scales = [t.get("scale", [1, 1, 1]) for t in bay.get("children", [])]
                x0 = min(p[0] - sc[0] / 2 for p, sc in zip(triggers, scales))
                x1 = max(p[0] + sc[0] / 2 for p, sc in zip(triggers, scales))
                z0 = bz + min(p[2] - sc[2] / 2 for p, sc in zip(triggers, scales))
                z1 = bz + max(p[2] + sc[2] / 2 for p, sc in zip(triggers, scales))
                walls, ground = parkings[event]
                s[name] = (EVENT, parking_bay((x0, z0, x1, z1), (start[0], start[2]), walls, ground))
    return s


# --- the list --------------------------------------------------------------------------------

ICON = (64, 64)
CLUBS = {"gearUp": ("2E9E5A", "G"), "prime": ("C0392B", "P"), "rePower": ("2D7FD0", "R"),
         "wanderlust": ("D08A2D", "W"), "blaze": ("E05A1E", "B"), "vintage": ("8A6A4A", "V"),
         "millennium": ("7A4AC0", "M"), "sprint": ("20A0A0", "S"), "hyperDrive": ("B03070", "H"),
         "c1": ("505A6A", "C1"), "c2": ("6A5A50", "C2")}


def sprite_list():
    s = {}
    s["icons/nullIcon"] = ((8, 8), transparent)
    s["icons/cashColorIcon"] = (ICON, coin(GOLD, "$"))
    s["icons/cashMonoIcon"] = (ICON, coin(WHITE, "$", mono=True))
    s["icons/cryptoColorIcon"] = (ICON, coin(hex_colour("6AD0FF"), "C"))
    s["icons/cryptoMonoIcon"] = (ICON, coin(WHITE, "C", mono=True))
    s["icons/healthColorIcon"] = (ICON, cross(RED))
    s["icons/healthMonoIcon"] = (ICON, cross(WHITE))
    s["icons/energyColorIcon"] = (ICON, bolt(GOLD))
    s["icons/energyMonoIcon"] = (ICON, bolt(WHITE))
    s["icons/staminaColorIcon"] = (ICON, runner(GREEN))
    s["icons/staminaMonoIcon"] = (ICON, runner(WHITE))
    s["icons/foodColorIcon"] = (ICON, apple(RED))
    s["icons/foodMonoIcon"] = (ICON, apple(WHITE))
    s["icons/waterColorIcon"] = (ICON, drop(BLUE))
    s["icons/waterMonoIcon"] = (ICON, drop(WHITE))
    s["icons/vehicleHealthIcon"] = (ICON, wrench(WHITE))
    s["icons/petrolIcon"] = (ICON, pump(WHITE))
    s["icons/electricityIcon"] = (ICON, plug(WHITE))
    s["icons/locationIcon"] = (ICON, pin(RED))
    for club, (colour, mark) in CLUBS.items():
        s["icons/%sIcon" % club] = (ICON, badge(hex_colour(colour), mark))
    s["icons/racingIcon"] = (ICON, chequered)
    s["icons/parkingIcon"] = (ICON, parking)
    s["icons/cars/hatchback"] = (ICON, car_side(hex_colour("E0A030"), ((18, 22), (50, 22), (56, 34), (10, 34))))
    s["icons/cars/roadster"] = (ICON, car_side(RED, ((26, 28), (40, 28), (46, 34), (18, 34))))
    s["icons/cars/voltcoupe"] = (ICON, car_side(BLUE))
    s["icons/cars/voltsedan"] = (ICON, car_side(hex_colour("30A080"), ((16, 24), (46, 24), (54, 34), (10, 34))))
    s["icons/avatars/driver"] = (ICON, figure(hex_colour("2D7FD0")))
    s["icons/avatars/mechanic"] = (ICON, figure(hex_colour("E08A24"), hat=hex_colour("505A6A")))
    s["icons/avatars/racer"] = (ICON, figure(RED, hat=WHITE))
    for tier in range(4):
        s["icons/parts/engine_%d" % tier] = (ICON, engine_part(tier))
        s["icons/parts/turbo_%d" % tier] = (ICON, turbo_part(tier))
        s["icons/parts/wheels_%d" % tier] = (ICON, wheel_part(tier))
    # Location symbols, for the map's holders (map/...) and the location records (icons/map/...).
    for short, long_name, colour, symbol in (
            ("hospital", "hospital", RED, cross(WHITE)),
            ("fuelStation", "fuelstation", ORANGE, pump(WHITE)),
            ("serviceStation", "servicestation", GREY, wrench(WHITE)),
            ("vehicleSales", "vehiclesales", GREEN, car_side(WHITE)),
            ("property", "property", PURPLE, house(WHITE)),
            ("race", "race", INK, chequered)):
        s["map/" + short] = (ICON, map_symbol(colour, symbol))
        s["icons/map/" + long_name] = (ICON, map_symbol(colour, symbol))
    s["icons/map/parking"] = (ICON, map_symbol(BLUE, lambda c: text(c, "P", 32, 32, 7, WHITE)))
    s["map/marker"] = (ICON, pin(GOLD, INK))
    s["map/assistantMarker"] = (ICON, pin(GREEN))
    s["map/aiDriver"] = (ICON, map_dot(RED))
    s["map/player"] = (ICON, arrow(BLUE))
    s["map/vehicle"] = (ICON, car_top(BLUE))
    s["map/lock"] = (ICON, padlock)
    s["map/star"] = (ICON, star)
    s["map/owned"] = (ICON, check)
    s["map/selected"] = (ICON, selected)
    s["map/outline"] = (ICON, outline)
    s["map/panel"] = ((32, 32), panel)
    s["map/bar"] = ((32, 8), bar)
    s["map/button"] = ((64, 32), button)
    s["map/previewFrame"] = ((64, 40), preview_frame)
    s["hud/weapon/sword"] = (ICON, sword)
    s["hud/weapon/bow"] = (ICON, bow_shape)
    s["hud/weapon/rifle"] = (ICON, rifle)
    s["hud/weapon/staff"] = (ICON, staff)
    s["hud/weapon/unarmed"] = (ICON, fist)
    s["hud/runModeOn"] = ((100, 40), run_mode(True))
    s["hud/runModeOff"] = ((100, 40), run_mode(False))
    s["hud/crosshair"] = ((16, 16), dot)
    s["hud/class/driver"] = (ICON, steering_wheel)
    s["hud/class/mage"] = (ICON, mage_hat)
    s["hud/class/ranger"] = (ICON, bow_shape)
    s["hud/class/warrior"] = (ICON, shield)
    s["hud/class/unknown"] = (ICON, question)
    s["previews/gearup_sprint"] = ((128, 72), race_preview(hex_colour("5AA0E0"), hex_colour("CDE6F6"),
                                                            hex_colour("6AA050")))
    s["previews/prime_coast"] = ((128, 72), race_preview(hex_colour("F0A060"), hex_colour("FCE0B0"),
                                                          hex_colour("C8B070"), sea=True))
    s["loading_normal"] = ((320, 180), loading_art(hex_colour("0C1428"), hex_colour("2A3A60"), GOLD))
    s["loading_emergency"] = ((320, 180), loading_art(hex_colour("1C0C14"), hex_colour("50283A"), GOLD, RED))
    s["loading_evacuation"] = ((320, 180), loading_art(hex_colour("1C140C"), hex_colour("504028"), GOLD, ORANGE))
    s["loading_icon"] = (ICON, loading_icon)
    return s


SPRITES = sprite_list()


def draw(name, sprites=None):
    (w, h), paint = (sprites or SPRITES)[name]
    c = Canvas(w, h)
    paint(c)
    return c
