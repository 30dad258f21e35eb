#!/usr/bin/env python3
"""Animates and scores the three clips of assets/videos. Needs rsvg-convert and ffmpeg."""
import math
import random
import struct
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import props
from drawing import *
from figures import CELEBRITIES, Pose, figure

W, H, FPS, RATE = 540, 960, 24, 24000
SCENE_SECONDS = 2  # one bar of the tune


def pop(t):
    """From 0 to 1 in 0.4 s, with a little overshoot."""
    left = min(max(t / 0.4, 0), 1) - 1
    return 1 + 2.7 * left ** 3 + 1.7 * left ** 2


def scene(colour, art, overline, *headline):
    def draw(t):
        lines = (words(text, W / 2, 770 + 62 * n, 60, WHITE, "middle") for n, text in enumerate(headline))
        return (props.burst(W, H, colour, W / 2, 380, t * 8) + art(t) + props.confetti(W, 700, 22, t * 110)
                + shape(f"M0 660 Q{W / 2} 600 {W} 660 V{H} H0 Z", PURPLE) + line(f"M0 660 Q{W / 2} 600 {W} 660", GOLD, 5)
                + put(words(overline, W / 2, 698, 20, GOLD, "middle", False, 3), *lines, y=30 * (1 - pop(t - 0.1)),
                      opacity=min(1, t * 4)))
    return draw


def greeting(star):
    def art(t):
        pose = Pose(wave=10 * math.sin(t * 9), mouth=0.8 + 0.2 * math.sin(t * 6), blink=1.2 < t < 1.32, tilt=4 * math.sin(t * 3))
        return put(figure(star.look, pose), x=240, y=360 + 120 * (1 - pop(t)), scale=0.74)
    return art


def showing(prop):
    return lambda t: put(prop(), x=W / 2, y=380 + 8 * math.sin(t * 2 * math.pi), scale=1.2 * pop(t) + 0.01, turn=3 * math.sin(t * 3))


def line_up(t):
    places = ((3, 170, 250), (4, 370, 250), (1, 92, 450), (2, 448, 450), (0, 270, 450))
    return "".join(put(figure(CELEBRITIES[n].look, Pose(tilt=6 * math.sin(t * 2 * math.pi + n))), x=x,
                       y=y + 60 * (1 - pop(t - n * 0.05)), scale=0.52 if n else 0.6) for n, x, y in places)


def tune(bars):
    """16-bit samples: bass, arpeggio and drums over four chords."""
    samples = [0.0] * (bars * SCENE_SECONDS * RATE)
    noise = random.Random(1)

    def add(start, seconds, wave):
        first = int(start * RATE)
        for i in range(min(int(seconds * RATE), len(samples) - first)):
            samples[first + i] += wave(i / RATE) * min(1, i / 60) * (1 - i / (seconds * RATE)) ** 2

    def note(key, level):
        speed = 2 * math.pi * 440 * 2 ** ((key - 69) / 12)
        return lambda t: level * math.sin(speed * t + 1.4 * math.exp(-7 * t) * math.sin(2 * speed * t))

    chords = ([(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)] * bars)[:bars - 1] + [(60, 64, 67)]
    for bar, chord in enumerate(chords):
        for step, pick in enumerate((0, 1, 2, 1, 0, 2, 1, 2)):
            at = (bar + step / 8) * SCENE_SECONDS
            add(at, 0.5, note(chord[pick] + 12, 0.16))
            add(at, 0.24, note(chord[0] - 12, 0.18))
            if step % 2:
                add(at, 0.05, lambda t: noise.uniform(-0.07, 0.07))
            else:
                add(at, 0.18, lambda t: 0.35 * math.sin(40 * (1 - math.exp(-18 * t))))
    return b"".join(struct.pack("<h", int(30000 * math.tanh(s) * min(1, (len(samples) - i) / RATE * 2)))
                    for i, s in enumerate(samples))


def film(name, *scenes):
    moments = [(draw, frame / FPS) for draw in scenes for frame in range(SCENE_SECONDS * FPS)]
    with ThreadPoolExecutor(4) as pool:
        frames = b"".join(pool.map(lambda moment: png(W, H, moment[0](moment[1])), moments))
    target = ROOT / f"assets/videos/{name}.webm"
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile() as sound:
        sound.write(tune(len(scenes)))
        sound.flush()
        subprocess.run(["ffmpeg", "-y", "-v", "error", "-f", "image2pipe", "-framerate", str(FPS), "-i", "-",
                        "-f", "s16le", "-ar", str(RATE), "-i", sound.name, "-c:v", "libvpx-vp9", "-crf", "42", "-b:v", "0",
                        "-cpu-used", "5", "-pix_fmt", "yuv420p", "-colorspace", "smpte170m", "-color_primaries", "smpte170m",
                        "-color_trc", "smpte170m", "-color_range", "tv", "-c:a", "libopus", "-b:a", "40k", "-fflags", "+bitexact",
                        target], input=frames, check=True)


def main():
    host = CELEBRITIES[0]
    film("welcome",
         scene(host.colour, greeting(host), "HELLO, FAN!", "Welcome to", "Marlox Racing"),
         scene("#c02c9a", line_up, "FIVE STARS", "Follow your", "favourite"),
         scene("#7a4df0", showing(props.trophy), "RIDE · CHECK IN · SCAN", "Earn points,", "win prizes"))
    film("tournament",
         scene("#7a4df0", showing(props.trophy), "THE JACKPOT", "Top the", "event board"),
         scene("#e5454f", showing(props.clapperboard), "FIRST PRIZE", "Spend a day", "with your star"),
         scene("#1fb5b0", showing(props.record), "EVERY TASK PAYS", "Tickets, vinyl", "and more"),
         scene("#c02c9a", line_up, "THE STARS ARE WAITING", "Will it", "be you?"))
    film("instruction",
         scene("#c02c9a", showing(props.motorbike), "STEP 1", "Ride through", "the traffic"),
         scene("#29a3f0", showing(props.map_pin), "STEP 2", "Check in", "around town"),
         scene("#21b885", showing(props.phone_with_code), "STEP 3", "Show your code", "to a promoter"),
         scene(host.colour, greeting(host), "THAT IS ALL", "Collect your", "reward"))


main()
