"""Things and scenery. A prop is about 300 across and centred on the origin."""
import random

from drawing import *

RED = "#e5304f"


def motorbike():
    wheels = "".join(ring(x, 62, 50, INK, 22) + ring(x, 62, 33, CYAN, 5) + disc(x, 62, 11, CREAM) for x in (-104, 108))
    return (line("M-210 -20 H-170 M-230 20 H-176 M-200 -60 H-150", WHITE, 8, 0.6) + wheels
            + line("M-104 62 L-20 48 M108 62 L66 -46 L44 -52", CREAM, 12) + box(-44, 6, 92, 60, INK, 16)
            + shape("M-150 -38 L-50 -14 Q-10 -56 44 -30 L70 -58 Q128 -40 138 -4 L70 10 L44 54 L10 14 L-90 8 Z", GOLD)
            + shape("M108 -28 L134 -10 L104 -8 Z", WHITE) + line("M-66 -34 L-6 -4 L-38 40", INK, 28)
            + line("M-64 -40 L-2 -88", INK, 44) + line("M0 -86 L22 -54 L52 -54", INK, 18)
            + disc(34, -116, 31, WHITE) + box(32, -128, 35, 22, INK, 10))


def cup():
    return (oval(0, 112, 140, 22, CREAM) + ring(104, 20, 38, WHITE, 18)
            + shape("M-104 -40 H104 C104 70 64 108 0 108 C-64 108 -104 70 -104 -40", WHITE)
            + shape("M-101 4 H101 L94 36 H-94 Z", RED) + oval(0, -40, 104, 22, CREAM) + oval(0, -38, 90, 15, "#b9692e")
            + "".join(line(f"M{x} -78 q-20 -20 0 -38 t0 -38", WHITE, 10, 0.7) for x in (-44, 0, 44)))


def helmet():
    return (shape("M-128 60 C-170 -150 110 -180 134 -10 L146 76 Q140 118 90 116 L-100 92 Q-124 86 -128 60", GOLD)
            + shape("M-130 -20 C-110 -100 -10 -126 60 -96 L82 -80 C0 -104 -90 -70 -132 20 Z", RED)
            + shape("M-14 -30 L126 -46 Q140 0 140 40 L40 44 Q-20 30 -14 -30", INK) + disc(-18, -4, 20, CREAM)
            + line("M70 20 L96 -22", WHITE, 10, 0.5) + line("M-104 92 L92 116", INK, 16) + line("M90 76 H122", INK, 8))


def sunset():
    fronds = (put(shape("M0 0 Q50 -50 108 4 Q54 -14 0 0", "#0e5c4a"), turn=angle) for angle in (-170, -125, -75, -25, 25, 150))
    return (shape("M-130 60 A110 110 0 1 1 86 60 Z", GOLD) + line("M100 110 Q124 20 84 -70", INK, 16) + put(*fronds, x=84, y=-72)
            + "".join(line(f"M{x} {y} q20 -18 40 0" + " t40 0" * n, c, 14)
                      for x, y, n, c in ((-160, 68, 7, WHITE), (-140, 100, 6, CYAN), (-100, 130, 4, WHITE))))


def clapperboard():
    bar = box(0, 0, 260, 44, INK, 6) + "".join(shape(f"M{x} 44 l26 -44 h30 l-26 44 Z", WHITE) for x in range(8, 220, 62))
    return put(box(-130, -30, 260, 160, INK, 14), put(bar, x=-130, y=-44), put(bar, x=-138, y=-88, turn=-15),
               disc(-118, -44, 12, GOLD), words("TAKE 1", 0, 72, 58, GOLD, "middle"), line("M-96 98 H96", WHITE, 5, 0.6), turn=-5, y=6)


def fort():
    def wall(x, y, w, colour):
        return box(x, y, w, 70 - y, colour) + "".join(box(n, y - 16, 16, 18, colour) for n in range(x, x + w, 26))

    return (wall(-86, -10, 172, "#f0c987") + wall(-122, -44, 68, CREAM) + wall(54, -44, 68, CREAM) + wall(-34, -74, 68, CREAM)
            + line("M0 -90 V-150", INK, 6) + shape("M2 -152 L58 -134 L2 -114 Z", RED) + box(-22, 6, 44, 90, INK, 22)
            + both(box(80, -18, 16, 32, INK, 8)) + shape("M-180 126 Q-140 54 0 54 Q140 54 180 126 Q0 150 -180 126", "#0e5c4a"))


def record():
    return (disc(-10, 6, 134, INK) + "".join(ring(-10, 6, r, WHITE, 2, 0.2) for r in (70, 88, 104, 120))
            + disc(-10, 6, 48, GOLD) + disc(-10, 6, 8, INK) + line("M-108 -24 A104 104 0 0 1 -44 -92", WHITE, 8, 0.5)
            + line("M104 -36 V-126 L160 -140 V-52", WHITE, 12) + oval(88, -34, 22, 17, WHITE) + oval(144, -50, 22, 17, WHITE))


def pool_balls():
    def ball(x, y, r, colour, number):
        return disc(x, y, r, colour) + disc(x, y, r / 2, WHITE) + words(number, x, y + r / 4, r * 0.7, INK, "middle", False)

    return (line("M-160 120 L150 -130", "#f0c987", 14) + line("M-160 120 L-90 64", INK, 20) + ball(-84, -56, 58, GOLD, "1")
            + ball(112, 70, 54, RED, "3") + ball(0, 30, 96, INK, "8"))


def microphone():
    return put(shape("M-34 -10 H34 L20 150 H-20 Z", INK), disc(0, -76, 70, CREAM), box(-74, -76, 148, 18, GOLD, 9),
               line("M-36 -100 H36 M-20 -120 H20 M-36 -38 H36", shade(CREAM, 0.3), 6), box(-8, 30, 16, 40, GOLD, 8), turn=24)


def bat_and_ball():
    bat = put(box(-13, -170, 26, 110, INK, 10), box(-42, -74, 84, 236, "#f0c987", 26), box(-42, -24, 84, 50, "#17408b"),
              sparkle(0, 1, 18, GOLD), turn=32, x=-14)
    return bat + disc(92, 84, 48, RED) + line("M66 46 Q104 76 102 128", WHITE, 6)


def trophy():
    return (both(line("M80 -92 H130 Q134 -10 56 4", shade(GOLD, 0.15), 16)) + box(-16, 30, 32, 60, shade(GOLD, 0.15))
            + shape("M-88 -124 H88 C92 0 50 46 0 46 C-50 46 -92 0 -88 -124", GOLD) + box(-74, 86, 148, 46, INK, 10)
            + box(-36, 102, 72, 14, GOLD, 4) + sparkle(0, -50, 42))


def map_pin():
    return (oval(0, 130, 90, 20, INK, 0.4) + shape("M0 130 C-150 -20 -96 -140 0 -140 C96 -140 150 -20 0 130", RED)
            + disc(0, -42, 46, WHITE) + line("M-20 -42 L-5 -26 L22 -58", RED, 11))


def phone_with_code():
    chance = random.Random(3)
    dots = (box(x * 14, y * 14, 14, 14, INK) for x in range(9) for y in range(9)
            if (min(x, y) > 3 or 3 < x < 5 or 3 < y < 5) and chance.random() < 0.6)
    eyes = (box(x, y, 44, 44, INK) + box(x + 7, y + 7, 30, 30, WHITE) + box(x + 14, y + 14, 16, 16, INK)
            for x, y in ((0, 0), (82, 0), (0, 82)))
    return put(box(-92, -150, 184, 300, INK, 26), box(-80, -130, 160, 260, WHITE, 14), put(*dots, *eyes, x=-63, y=-96),
               box(-56, 68, 112, 32, GOLD, 16), turn=8)


def burst(w, h, colour, x, y, turn=0):
    """A backdrop that shines from (x, y)."""
    return (fade(w, h, shade(colour, 0.3), shade(colour, 0.72)) + glow(x, y, max(w, h) * 0.6, colour)
            + rays(x, y, turn) + glow(x, y, min(w, h) * 0.5, tint(colour, 0.5), 0.7))


def confetti(w, h, count, fallen=0):
    chance = random.Random(5)
    return "".join(put(box(-9, -4, 18, 8, chance.choice((GOLD, PINK, CYAN, WHITE)), 3), x=chance.uniform(0, w),
                       y=(chance.uniform(0, h) + fallen * chance.uniform(0.6, 1.4)) % h,
                       turn=chance.uniform(0, 180) + fallen, scale=chance.uniform(0.7, 1.5)) for _ in range(count))


def city(w, ground, colour, tallest, lit, seed):
    chance, parts, x = random.Random(seed), [], -10
    while x < w:
        width, height = chance.randint(50, 100), int(chance.uniform(0.35, 1) * tallest)
        parts.append(box(x, ground - height, width + 1, height, colour))
        parts += [box(x + 14 + column * 20, ground - height + 16 + row * 26, 8, 11, GOLD, 0, 0.8)
                  for row in range(height // 26 - 1) for column in range(width // 20 - 1) if chance.random() < lit]
        x += width
    return "".join(parts)


def crowd(w, ground, seed):
    chance = random.Random(seed)

    def fan(x):
        arms = both(line("M26 40 L50 -44", NIGHT, 15)) if chance.random() < 0.5 else ""
        return put(disc(0, 0, 23, NIGHT), box(-36, 24, 72, 120, NIGHT, 28), arms, x=x, y=ground - chance.uniform(50, 90))

    return "".join(fan(x) for x in range(0, w + 60, 58))
