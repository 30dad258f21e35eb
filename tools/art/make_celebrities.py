#!/usr/bin/env python3
"""Draws the celebrities and avatars of assets/pictures, and everything in standin/pictures."""
import props
from drawing import *
from figures import CELEBRITIES, Pose, figure, rider
from props import burst, city, confetti, crowd

APP, SERVED = "assets/pictures/", "standin/pictures/"

PRIZES = [props.clapperboard, props.microphone, props.bat_and_ball, props.record, props.trophy]
# name, prop, colour, then the banner's kind, two headline lines and call
TASKS = [
    ("ride", props.motorbike, "#c02c9a", "GAME", "Own the", "night road", "RIDE NOW"),
    ("cafe", props.cup, "#fa8c21", "CHECK-IN", "Chai is", "on us", "CHECK IN"),
    ("garage", props.helmet, "#7a4df0", "QR TASK", "Wear the", "hero's helmet", "GET THE CODE"),
    ("beach", props.sunset, "#f5527c", "CHECK-IN", "Catch the", "sunset", "CHECK IN"),
    ("cinema", props.clapperboard, "#e5454f", "QR TASK", "Win two", "film tickets", "GET THE CODE"),
    ("fort", props.fort, "#29a3f0", "CHECK-IN", "Climb to", "Eagle Fort", "CHECK IN"),
    ("music", props.record, "#1fb5b0", "QR TASK", "Hum it,", "win the vinyl", "GET THE CODE"),
    ("pool", props.pool_balls, "#21b885"),
]
AVATARS = [(GOLD, PURPLE, "#7a4df0"), (PINK, WHITE, "#29b3f0"), (CYAN, WHITE, "#c02c9a"),
           (WHITE, PINK, "#fa8c21"), ("#3ddc84", WHITE, "#5b2a9d"), ("#fa6a21", GOLD, "#1fb5b0")]


def sparkles(x, y, reach):
    spots = ((-1, -0.62, 0.1), (1.02, -0.4, 0.07), (-0.9, 0.3, 0.05), (0.8, -0.82, 0.04))
    return "".join(sparkle(x + a * reach, y + b * reach, size * reach, WHITE, 0.9) for a, b, size in spots)


def portrait(star):
    return (box(0, 0, 512, 512, star.colour) + rays(256, 250) + disc(256, 250, 214, tint(star.colour, 0.25), 0.7)
            + put(figure(star.look, Pose(tilt=-3)), x=256, y=238, scale=1.04))


def stage(star):
    beams = (put(shape("M-8 0 L-110 -900 H110 L8 0 Z", WHITE, 0.1), x=x, y=720, turn=turn)
             for x, turn in ((140, 22), (380, -14), (700, 14), (940, -22)))
    return (fade(1080, 720, PURPLE, shade(star.colour, 0.45), star.colour) + glow(540, 470, 420, tint(star.colour, 0.4), 0.8)
            + disc(540, 440, 210, GOLD, 0.95) + "".join(beams) + city(1080, 720, shade(star.colour, 0.6), 360, 0, star.id)
            + city(1080, 720, PURPLE, 250, 0.3, star.id + 9)
            + confetti(1080, 480, 46) + crowd(1080, 720, star.id))


def banner(name, colour, art, kind, first, second, call):
    button = box(84, 334, 60 + 21 * len(call), 66, GOLD, 33) + words(call, 114 + 10.5 * len(call), 377, 27, PURPLE, "middle", False, 1.5)
    save(f"{SERVED}banner_{name}.jpg", 960, 480, burst(960, 480, colour, 730, 240), glow(120, 240, 620, PURPLE, 0.95),
         sparkles(730, 240, 180), art, words(kind, 84, 112, 26, tint(colour, 0.55), display=False, spacing=4),
         words(first, 82, 204, 78), words(second, 82, 284, 78), button)


def main():
    for star in CELEBRITIES:
        own = f"{APP}celebrities/{star.id}_"
        save(own + "portrait.png", 512, 512, portrait(star))
        save(own + "start.jpg", 900, 900, burst(900, 900, star.colour, 450, 400), sparkles(450, 400, 320),
             city(900, 900, PURPLE, 300, 0.3, star.id), put(figure(star.look, Pose(wave=6, tilt=-4)), x=430, y=380, scale=1.12))
        save(own + "end.jpg", 900, 900, burst(900, 900, star.colour, 450, 400), confetti(900, 900, 80),
             put(figure(star.look, Pose(wave=0, wink=True, tilt=5)), put(props.trophy(), x=262, y=-28, scale=0.8),
                 x=410, y=380, scale=1.12))
        save(f"{SERVED}icon_{star.id}.jpg", 384, 384, put(portrait(star), scale=0.75))
        save(f"{SERVED}background_{star.id}.jpg", 1080, 720, stage(star))
        save(f"{SERVED}reward_{star.id}.jpg", 320, 320, burst(320, 320, star.colour, 160, 160),
             put(PRIZES[star.id - 1](), x=160, y=160, scale=0.75))
        banner(f"home_{star.id}", star.colour, put(figure(star.look, Pose(tilt=-4)), x=730, y=220, scale=0.92),
               star.role, "Meet", star.name, "FOLLOW")
    for name, prop, colour, *texts in TASKS:
        save(f"{SERVED}task_{name}.jpg", 600, 480, burst(600, 480, colour, 300, 240), sparkles(300, 240, 200),
             put(prop(), x=300, y=244, scale=1.05))
        if texts:
            banner(name, colour, put(prop(), x=740, y=250, scale=1.02), *texts)
    for number, (shell, stripe, ground) in enumerate(AVATARS):
        save(f"{APP}avatars/{number}.png", 256, 256, box(0, 0, 256, 256, ground), disc(128, 124, 108, WHITE, 0.18),
             put(rider(shell, stripe), x=128, y=116, scale=0.54))


main()
