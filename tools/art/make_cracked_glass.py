#!/usr/bin/env python3
"""Draws assets/pictures/cracked_glass.png: the visor after a crash."""

import math
import random
import subprocess
from pathlib import Path

SIZE = 1024
IMPACT = (540, 450)
RINGS = (10, 32, 64, 112, 180, 270, 400, 560, 800)
SPOKES = 19
chance = random.Random(3)


def spoke(angle):
    points = []
    for radius in RINGS:
        angle += chance.uniform(-0.06, 0.06)
        reach = radius * chance.uniform(0.82, 1.18)
        points.append(f"{IMPACT[0] + reach * math.cos(angle):.0f},{IMPACT[1] + reach * math.sin(angle):.0f}")
    return points


def main():
    web = [spoke(math.tau * (n + chance.uniform(-0.3, 0.3)) / SPOKES) for n in range(SPOKES)]
    cracks, shards = [], []
    for here, beside in zip(web, web[1:] + web[:1]):
        cracks.append("M" + "L".join(here[: chance.choice((6, 7, 9, 9))]))
        for ring in range(6):
            if chance.random() < 1 - ring * 0.14:
                cracks.append(f"M{here[ring]}L{beside[ring]}")
                corners = " ".join((here[ring], beside[ring], beside[max(ring - 1, 0)], here[max(ring - 1, 0)]))
                shards.append(f'<polygon points="{corners}" fill="#fff" opacity="{chance.uniform(0, 0.5 / (ring + 1)):.2f}"/>')
    path = f'<path d="{" ".join(cracks)}" fill="none"'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">{"".join(shards)}'
           f'{path} stroke="#000" stroke-width="3.5" opacity="0.3"/>{path} stroke="#fff" stroke-width="1.6" opacity="0.9"/></svg>')
    output = Path(__file__).resolve().parents[2] / "assets/pictures/cracked_glass.png"
    subprocess.run(["rsvg-convert", "-o", output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
