#!/usr/bin/env python3
"""Makes assets/sounds and assets/voices: the effects are synthesised here, the lines spoken by espeak-ng."""

import array
import math
import random
import subprocess
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 22050
VOICE_RATE = 16000
TAU = 2 * math.pi
chance = random.Random(7)


def encode(source_options, data, path, rate, effects):
    path.parent.mkdir(parents=True, exist_ok=True)
    output = ["-r", str(rate), "-c", "1", "-e", "mu-law", str(path)]
    subprocess.run(["sox", "-R", "-D", "-V1", *source_options, "-", *output, *effects.split()], input=data, check=True)


def save(name, samples, peak=0.9, effects=""):
    scale = peak / max(map(abs, samples))
    data = array.array("f", (sample * scale for sample in samples)).tobytes()
    encode(["-t", "f32", "-r", str(RATE), "-c", "1"], data, ASSETS / "sounds" / f"{name}.wav", RATE, effects)


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def noise(seconds, centre, width):
    """Band-passed noise; `centre` gives the frequency at a time."""
    low = band = 0.0
    samples = []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * centre(t) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - width * band)
        samples.append(band)
    return samples


def shaped(samples, envelope):
    return [sample * envelope(i / RATE) for i, sample in enumerate(samples)]


def tone(seconds, pitch, decay, harmonics=(1,)):
    """A struck note; `pitch` is a frequency, or gives one at a time."""
    phase = 0.0
    samples = []
    for t in times(seconds):
        phase += TAU * (pitch(t) if callable(pitch) else pitch) / RATE
        wave = sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1))
        samples.append(wave * math.exp(-decay * t) * min(1, t / 0.003, (seconds - t) / 0.01))
    return samples


def mix(seconds, *layers):
    """Each layer is (start, gain, samples). What passes the end wraps round, so that loops have no seam."""
    total = [0.0] * round(seconds * RATE)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, round(start * RATE)):
            total[i % len(total)] += gain * sample
    return total


def engine(brightness, rasp, drive):
    """Two seconds of an uneven twin at 4,200 rpm: 140 exhaust pulses a second."""
    pulses = []
    for n in range(280):
        late = 0.07 * (n % 2) + chance.uniform(-0.012, 0.012)
        strength = (1, 0.78, 0.92, 0.7)[n % 4] * chance.uniform(0.9, 1.1)
        hiss = shaped(noise(0.012, lambda t: 2100, 1.0), lambda t: math.exp(-330 * t))
        pulse = mix(0.03, (0, 1, tone(0.03, 150, 110)), (0, 0.7 * brightness, tone(0.03, 430, 190)),
                    (0, 0.5 * brightness, tone(0.03, 1010, 330)), (0, rasp, hiss))
        pulses.append(((n + late) / 140, strength, pulse))
    samples = [math.tanh(drive * sample) for sample in mix(2, *pulses)]
    offset = sum(samples) / len(samples)
    return [sample - offset for sample in samples]


def near_miss():
    def swell(t):
        return math.exp(-(((t - 0.12) / (0.05 if t < 0.12 else 0.13)) ** 2))

    air = shaped(noise(0.45, lambda t: 500 + 1900 / (1 + math.exp(30 * (t - 0.14))), 0.7), swell)
    bell = (1, 0.25)
    return mix(0.45, (0, 1, air), (0.05, 0.3, tone(0.2, 1319, 20, bell)), (0.12, 0.3, tone(0.3, 1976, 14, bell)))


def crash():
    layers = [
        (0, 1.6, tone(0.6, lambda t: 42 + 110 * math.exp(-18 * t), 7)),
        (0, 2.2, shaped(noise(1.0, lambda t: 300 + 1500 * math.exp(-5 * t), 1.3), lambda t: math.exp(-6 * t))),
        (0.2, 0.25, shaped(noise(1.2, lambda t: 2300 - 900 * t, 0.15), lambda t: math.sin(math.pi * t / 1.2) ** 2)),
    ]
    layers += [(0.01, 0.3, tone(0.7, pitch, 8)) for pitch in (233, 377, 611, 947)]
    for _ in range(45):
        at = 0.04 + chance.random() ** 2
        layers.append((at, 0.25 * (1.15 - at), tone(0.15, chance.uniform(2800, 7500), 35)))
    return [math.tanh(sample) for sample in mix(1.5, *layers)]


def time_over():
    horn = (1, 0.5, 0.4, 0.2, 0.12)
    return mix(1.3, (0, 1, tone(0.22, 587, 4, horn)), (0.2, 1, tone(0.22, 466, 4, horn)),
               (0.4, 1, tone(0.9, 392, 3.5, horn)), (0.4, 0.7, tone(0.9, 196, 3.5, horn)))


def sea_link():
    surf = shaped(noise(3.5, lambda t: 600 + 350 * math.sin(1.8 * t), 1.4), lambda t: math.sin(math.pi * t / 3.5) ** 2)
    ship = shaped(tone(1.6, 116, 0, (1, 0.8, 0.6, 0.4, 0.25)), lambda t: math.sin(math.pi * t / 1.6) ** 0.5)
    gull = tone(0.3, lambda t: 1500 + 9000 * t * math.exp(-9 * t) - 900 * t, 5, (1, 0.5, 0.25))
    return mix(3.5, (0, 1, surf), (0.3, 0.16, ship), (1.3, 0.16, gull), (1.7, 0.13, gull), (2.05, 0.1, gull))


# The speaker's espeak-ng options, then his lines: after a near miss, after a scissor, after a crash.
VOICES = {
    "qelto": ("-v en-us+m3 -p 35 -s 175", ["That was close!", "Keep it rolling!", "Own the road!", "Smooth, boss!"],
              ["Bahot hard!", "What a cut!"], ["Ouch, my bike!", "Walk it off!", "One more time!"]),
    "voska": ("-v en-gb-x-rp+f3 -p 62 -s 170", ["Ooh, daring!", "Faster, darling!", "Such style!", "Simply lovely!"],
              ["Magnificent!", "Bravo, bravo!"], ["Oh, dear me.", "How dramatic!", "Again, darling."]),
    "obreck": ("-v en-gb-scotland+m1 -p 15 -s 155", ["Steady now!", "Not a scratch!", "Good lad!", "Full throttle!"],
               ["Pure thunder!", "That's the way!"], ["That'll hurt.", "Mind the paint!", "Up you get."]),
    "zintra": ("-v en-us+f5 -p 80 -s 195", ["Whoa, nice one!", "Go, go, go!", "So close!", "You're flying!"],
               ["Unbelievable!", "You're on fire!"], ["Oh no!", "Yikes!", "Try again!"]),
    "pelumo": ("-v en-029+m7 -p 55 -s 185", ["Feel the beat!", "Easy, easy!", "Slide on by!", "Turn it up!"],
               ["Big tune!", "Snip, snip!"], ["Wipe out!", "Rewind that!", "Not like that!"]),
}
TRIM = "silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse"
RADIO = f"gain -9 {TRIM} highpass 110 equalizer 2800 1q 4 compand 0.005,0.1 -50,-40,-20,-10,0,-6 pad 0 0.12 reverb 14 norm -2"


def make_voices():
    for name, (options, *kinds) in VOICES.items():
        for kind, lines in zip(("general", "praise", "crash"), kinds):
            for number, line in enumerate(lines, 1):
                speech = subprocess.check_output(["espeak-ng", *options.split(), "--stdout", line])
                encode(["-t", "wav"], speech, ASSETS / "voices" / name / f"{kind}_{number}.wav", VOICE_RATE, RADIO)


def main():
    save("engine_pulling", engine(brightness=1, rasp=0.9, drive=2.2))
    save("engine_coasting", engine(brightness=0.4, rasp=0.3, drive=1), peak=0.6)
    save("near_miss", near_miss())
    save("crash", crash())
    save("time_over", time_over())
    save("timer", mix(1, (0, 1, tone(0.14, 1175, 22, (1, 0.2, 0.2))), (0.5, 0.5, tone(0.08, 880, 45))))
    save("sea_link", sea_link())
    save("button", tone(0.07, lambda t: 620 + 7000 * t, 55, (1, 0.2)))
    make_voices()


if __name__ == "__main__":
    main()
