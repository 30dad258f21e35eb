"""The invented celebrities and the players' avatars. A face is about 200 wide, with its eyes at the origin."""
from collections import namedtuple

from drawing import *

FACE = "M-96 -30 C-96 -130 96 -130 96 -30 V12 C96 80 50 122 0 122 C-50 122 -96 80 -96 12 Z"
TORSO = "M-190 620 L-180 270 C-176 196 -110 168 -44 154 Q0 196 44 154 C110 168 176 196 180 270 L190 620 Z"

Pose = namedtuple("Pose", "wave mouth blink wink tilt", defaults=(None, 1, False, False, 0))
Look = namedtuple("Look", "skin top brows behind clothes front lips lashes", defaults=(None, False))
Celebrity = namedtuple("Celebrity", "id name role colour look")


def eye(look, shut):
    if shut:
        return line("M26 4 Q41 -12 56 4", INK, 7)
    lashes = line("M49 -9 L61 -16", INK, 5) if look.lashes else ""
    return oval(41, 0, 12, 15, INK) + disc(45, -6, 4.5, WHITE) + lashes


def mouth(look, opening):
    depth = 66 + 40 * opening
    outline = f"M-34 60 Q0 67 34 60 C28 {depth} -28 {depth} -34 60 Z"
    lips = line(outline, look.lips, 10) if look.lips else ""
    tongue = oval(0, 56 + 30 * opening, 14, 7 * opening, "#f2637f")
    return lips + shape(outline, "#5a1030") + tongue + shape("M-30 61 Q0 67 30 61 L26 71 Q0 77 -26 71 Z", WHITE)


def face(look, pose):
    dark = shade(look.skin, 0.16)
    return (both(disc(98, 14, 21, dark)) + shape(FACE, look.skin) + both(oval(62, 40, 19, 12, "#ff5f7e", 0.28))
            + eye(look, pose.blink or pose.wink) + f'<g transform="scale(-1 1)">{eye(look, pose.blink)}</g>'
            + both(line("M22 -31 Q42 -43 62 -31", look.brows, 7 if look.lashes else 11))
            + line("M-11 34 Q0 44 11 34", shade(look.skin, 0.32), 6) + mouth(look, pose.mouth))


def waving_arm(look, angle):
    fingers = "".join(put(line(f"M0 0 V{-length}", look.skin, 23), x=x, y=-18, turn=turn)
                      for x, length, turn in ((-26, 56, -13), (-8, 66, -4), (10, 63, 5), (27, 47, 15)))
    hand = put(fingers, oval(0, 0, 40, 44, look.skin), line("M-24 16 L-62 -14", look.skin, 24), y=-218)
    forearm = put(line("M0 -140 V-190", shade(look.skin, 0.1), 48), hand, line("M0 0 V-110", look.top, 78),
                  box(-41, -160, 82, 34, tint(look.top, 0.2), 12), x=262, y=350, turn=angle)
    return line("M140 240 L262 350", shade(look.top, 0.12), 84) + forearm


def figure(look, pose=Pose()):
    def on_neck(*parts):
        return put(put(*parts, y=-120), y=120, turn=pose.tilt)

    arm = "" if pose.wave is None else waving_arm(look, pose.wave)
    creases = both(line("M122 330 L126 620", shade(look.top, 0.35), 5, 0.6))
    return (on_neck(look.behind) + arm + box(-44, 90, 88, 130, look.skin) + oval(0, 118, 44, 30, shade(look.skin, 0.2))
            + shape(TORSO, look.top) + creases + look.clothes + on_neck(face(look, pose), look.front))


def qelto():
    hair, jacket = "#24102e", "#3a1c52"
    clothes = (shape("M-44 154 Q0 196 44 154 L58 620 H-58 Z", CREAM)
               + both(shape("M44 142 L112 176 L90 222 L122 240 L52 350 Z", tint(jacket, 0.14)), disc(98, 244, 6, GOLD),
                      line("M52 350 L58 620", GOLD, 6), line("M128 196 Q166 214 174 262", GOLD, 10))
               + shape("M-48 150 Q0 180 48 150 Q44 196 0 240 Q-44 196 -48 150", "#1fb5b0")
               + disc(-16, 190, 4, WHITE) + disc(16, 192, 4, WHITE) + disc(0, 214, 4, WHITE))
    quiff = ("M-98 14 C-124 -60 -112 -110 -78 -126 C-70 -186 30 -200 104 -172 C96 -162 92 -156 90 -150 "
             "C126 -124 118 -50 98 14 L86 14 C88 -30 80 -52 64 -70 C20 -56 -30 -60 -66 -76 C-82 -54 -88 -30 -86 14 Z")
    shades = put(both(shape("M9 -14 H72 C78 34 14 40 9 -14 Z", PINK), line("M9 -14 H72 C78 34 14 40 9 -14 Z", GOLD, 6),
                      line("M0 -10 H9", GOLD, 6)), line("M30 12 L46 -4 M-52 12 L-36 -4", WHITE, 5, 0.7), y=-98, turn=3)
    moustache = both(shape("M0 46 C16 32 36 46 54 46 C68 46 76 36 74 22 C94 44 78 72 46 70 C26 69 10 66 0 58 Z", hair))
    front = shape(quiff, hair) + line("M-52 -136 C-30 -166 24 -174 62 -166", tint(hair, 0.2), 8) + shades + moustache
    return Look("#e3a36e", jacket, hair, "", clothes, front)


def pelumo():
    hair = "#2a1030"
    curls = "".join(put(disc(0, -128, 48, hair), line("M-16 -140 Q0 -156 16 -140", tint(hair, 0.16), 6), turn=angle)
                    for angle in range(-130, 131, 26))
    sequins = "".join(sparkle(x, y, 11, WHITE, 0.8)
                      for x, y in ((-120, 240), (-70, 300), (96, 250), (40, 330), (-20, 410), (90, 420), (-90, 470)))
    clothes = (shape("M-74 162 L-44 150 H44 L74 162 Q60 250 0 262 Q-60 250 -74 162", "#9c5a38") + sequins
               + line("M-46 160 Q0 236 46 160", WHITE, 5) + sparkle(0, 210, 20, CYAN))
    fringe = "".join(disc(x, y, 32, hair) for x, y in ((-88, -62), (-58, -90), (-20, -102), (20, -102), (58, -90), (88, -62)))
    front = (fringe + line("M-108 -66 C-90 -156 90 -156 108 -66", GOLD, 15) + sparkle(76, -114, 36)
             + both(ring(104, 62, 28, GOLD, 7)))
    return Look("#9c5a38", GOLD, hair, put(disc(0, 0, 134, hair), curls, y=-36), clothes, front, "#e02f6b", True)


def obreck():
    hair, cap = "#3a1d1c", "#17408b"
    clothes = (line("M-52 160 L0 256 L52 160", cap, 26) + line("M-66 166 L0 286 L66 166", GOLD, 8)
               + shape("M-40 150 H40 L0 232 Z", "#c98452") + shape("M74 268 h44 v30 q0 22 -22 30 q-22 -8 -22 -30 Z", cap)
               + sparkle(96, 294, 14, GOLD))
    beard = ("M-97 0 C-104 100 -56 146 0 146 C56 146 104 100 97 0 L86 0 C84 40 66 52 48 48 C24 42 -24 42 -48 48 "
             "C-66 52 -84 40 -86 0 Z M-42 58 C-36 112 36 112 42 58 Q0 56 -42 58 Z")
    front = (f'<path d="{beard}" fill="{hair}" fill-rule="evenodd"/>' + both(box(84, -60, 14, 66, hair))
             + shape("M-104 -58 C-112 -186 112 -186 104 -58 Z", cap) + disc(0, -155, 9, GOLD) + sparkle(0, -116, 24, GOLD)
             + shape("M-122 -48 C-90 -96 90 -96 122 -48 C70 -66 -70 -66 -122 -48", tint(cap, 0.22))
             + line("M-30 24 H-66 M30 24 H66", WHITE, 7, 0.85))
    return Look("#c98452", CREAM, hair, "", clothes, front)


def voska():
    hair, hood = "#f1ecff", "#5b2a9d"
    clothes = (line("M-78 160 Q0 252 78 160", shade(hood, 0.3), 44) + both(line("M30 220 V310", CYAN, 7), disc(30, 316, 8, WHITE))
               + "".join(box(x * 24 - 8, 420 - h, 16, 2 * h, PINK, 8) for x, h in zip(range(-3, 4), (12, 30, 50, 24, 44, 28, 12))))
    fringe = "M-108 60 C-136 -190 136 -190 108 60 L90 60 C94 0 86 -40 60 -78 C30 -48 -30 -40 -88 -38 Z"
    phones = (line("M-122 -20 C-130 -196 130 -196 122 -20", INK, 20)
              + both(box(96, -40, 48, 100, INK, 24), box(126, -22, 24, 64, PINK, 12)))
    front = shape(fringe, hair) + shape("M34 -124 C20 -80 -10 -56 -44 -41 L-8 -47 C24 -62 48 -90 54 -116 Z", PINK) + phones
    bob = shape("M-118 -30 C-130 -160 130 -160 118 -30 L128 120 Q0 150 -128 120 Z", shade(hair, 0.16))
    return Look("#f3c2a0", hood, "#8d76b8", bob, clothes, front + sparkle(64, 34, 10, CYAN), "#9c3fd0", True)


def zintra():
    hair, suit = "#c8431f", "#f4f0fa"
    tail = shape("M30 -130 C90 -220 210 -170 190 -50 C182 10 200 50 222 76 C140 80 112 10 116 -70 Z", shade(hair, 0.14))
    chequers = "".join(box(-120 + 30 * column, 290 + 30 * row, 30, 30, INK)
                       for column in range(8) for row in range(2) if (column + row) % 2)
    clothes = (both(shape("M84 164 L140 192 L110 290 H70 Z", "#e5304f")) + chequers
               + box(-58, 146, 116, 46, "#e5304f", 16) + line("M0 196 V286", shade(suit, 0.3), 5) + disc(30, 169, 7, GOLD))
    swept = "M-98 10 C-140 -176 140 -176 98 10 C90 -30 70 -50 -26 -84 C-50 -56 -84 -40 -98 10 Z"
    freckles = both(*(disc(x, y, 2.6, "#a85a30") for x, y in ((48, 30), (60, 36), (70, 28))))
    front = (put(box(-26, -12, 52, 26, GOLD, 12), x=72, y=-122, turn=38) + shape(swept, hair) + freckles
             + line("M-16 -108 Q44 -100 78 -58", tint(hair, 0.22), 7) + both(disc(101, 34, 7, GOLD)))
    return Look("#e8ac7e", suit, "#7c2a16", tail, clothes, front, "#d9485f", True)


CELEBRITIES = [
    Celebrity(1, "Mr.Qelto", "STUNT HERO", "#f2543d", qelto()),
    Celebrity(2, "Pelumo", "POP STAR", "#f5428c", pelumo()),
    Celebrity(3, "Obreck", "CRICKET CAPTAIN", "#21b885", obreck()),
    Celebrity(4, "Voska", "DJ AND PRODUCER", "#29b3f0", voska()),
    Celebrity(5, "Zintra", "RALLY CHAMPION", "#945cf5", zintra()),
]


def rider(shell, stripe):
    """A player: anyone at all, behind a visor."""
    return (shape(TORSO, INK) + line("M-90 230 L0 290 L90 230", shell, 24) + box(-50, 110, 100, 70, shade(INK), 20)
            + shape("M-132 0 C-140 -196 140 -196 132 0 C132 90 76 146 0 146 C-76 146 -132 90 -132 0", shell)
            + shape("M-26 -144 Q0 -149 26 -144 L18 -50 H-18 Z", stripe)
            + shape("M-112 -44 Q0 -76 112 -44 C120 30 80 56 0 50 C-80 56 -120 30 -112 -44", INK)
            + line("M-78 18 L-44 -34 M-48 18 L-30 -10", WHITE, 10, 0.35)
            + line("M-26 88 V112 M0 90 V120 M26 88 V112", shade(shell, 0.5), 10))
