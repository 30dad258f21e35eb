#!/usr/bin/env python3
"""Draws the start-up poster, assets/pictures/night_road.jpg. Needs rsvg-convert and ImageMagick."""
import random
import subprocess
from pathlib import Path

W, H, HORIZON = 1080, 1920, 1130
chance = random.Random(7)


def gradient(name, *stops):
    inner = "".join(f'<stop offset="{at}" stop-color="{c}" stop-opacity="{a}"/>' for at, c, a in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{inner}</linearGradient>'


def rect(x, y, w, h, fill, more=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" {more}/>'


def on_road(side, depth):
    """side: -1 to 1 across the road; depth: 0 at the horizon, 1 at the bottom."""
    return f"{W / 2 + side * (14 + 900 * depth):.1f},{HORIZON + (H - HORIZON) * depth:.1f}"


def stripe(left, right, far, near, fill, more=""):
    corners = [on_road(left, far), on_road(right, far), on_road(right, near), on_road(left, near)]
    return f'<polygon points="{" ".join(corners)}" fill="{fill}" {more}/>'


def sky():
    yield rect(0, 0, W, HORIZON, "url(#sky)")
    for _ in range(90):
        x, y = chance.uniform(0, W), chance.uniform(0, 760)
        yield f'<circle cx="{x}" cy="{y}" r="{chance.uniform(1, 2.6)}" fill="#fff" opacity="{0.8 - y / 1000}"/>'
    sun = f'cx="540" cy="{HORIZON - 150}"'
    yield f'<circle {sun} r="300" fill="#ff7a59" opacity="0.55" filter="url(#haze)"/>'
    yield f'<circle {sun} r="250" fill="url(#sun)"/>'


def skyline(fill, tallest, lit):
    x = -20
    while x < W:
        width = chance.uniform(48, 104)
        height = (0.16 + abs(x + width / 2 - W / 2) / 620) * chance.uniform(0.55, 1) * tallest
        yield rect(x, HORIZON - height, width + 1, height + 2, fill)
        for row in range(int(height / 26) - 1):
            for column in range(int(width / 20) - 1):
                if chance.random() < lit:
                    yield rect(x + 14 + column * 20, HORIZON - height + 18 + row * 26, 8, 11, "#fcc702",
                               f'opacity="{chance.uniform(0.35, 0.95):.2f}"')
        x += width


def road():
    yield rect(0, HORIZON, W, H - HORIZON, "#1b0829")
    yield stripe(-1, 1, 0, 1, "url(#road)")
    for side, colour in ((-1, "#ff4f8b"), (1, "#45d9f0")):
        yield stripe(side - 0.05, side + 0.05, 0, 1, colour, 'filter="url(#glow)" opacity="0.8"')
        yield stripe(side - 0.012, side + 0.012, 0, 1, colour)
    for side in (-0.36, 0.36):
        for n in range(1, 12):
            yield stripe(side - 0.012, side + 0.012, (n / 11) ** 3, ((n + 0.5) / 11) ** 3, "#fcc702")


def rider():
    yield '<g transform="translate(540 1630) rotate(-7) scale(1.12)">'
    yield '<ellipse cy="4" rx="130" ry="20" fill="#0c0312" opacity="0.7" filter="url(#glow)"/>'
    yield rect(-32, -150, 64, 154, "#0c0312", 'rx="30"')
    for flip in (1, -1):
        yield (f'<g transform="scale({flip} 1)" stroke-linecap="round" stroke-linejoin="round" fill="none">'
               '<path d="M92 -292 L116 -338" stroke="#0c0312" stroke-width="7"/>'
               '<ellipse cx="126" cy="-344" rx="21" ry="13" fill="#0c0312"/>'
               '<path d="M36 -224 L86 -196 L70 -112" stroke="#12041c" stroke-width="44"/>'
               '<path d="M58 -350 L104 -304 L96 -280" stroke="#230a33" stroke-width="36"/>'
               '<circle cx="54" cy="-84" r="14" fill="#0c0312" stroke="#9179a8" stroke-width="5"/></g>')
    yield '<path d="M-48 -220 L-72 -350 Q0 -396 72 -350 L48 -220 Z" fill="#230a33"/>'
    yield '<path d="M-50 -336 L0 -296 L50 -336 L46 -312 L0 -272 L-46 -312 Z" fill="#fcc702"/>'
    yield '<circle cy="-408" r="47" fill="#12041c"/>' + rect(-9, -455, 18, 90, "#fcc702", 'rx="7"')
    yield '<path d="M-56 -212 Q0 -236 56 -212 L36 -138 L-36 -138 Z" fill="#fcc702"/>'
    yield rect(-60, -204, 120, 50, "#ff2d55", 'rx="20" filter="url(#glow)" opacity="0.8"')
    yield rect(-34, -190, 68, 20, "#ff3b5c", 'rx="10"') + "</g>"


def main():
    wide = 'x="-100%" y="-100%" width="300%" height="300%"'
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><defs>',
        gradient("sky", (0, "#150620", 1), (0.45, "#2b0d3e", 1), (0.78, "#7a1f6e", 1), (1, "#ff5f7e", 1)),
        gradient("sun", (0, "#ffe45e", 1), (0.5, "#fcc702", 1), (1, "#ff4f8b", 1)),
        gradient("road", (0, "#a53a7c", 1), (0.3, "#55206f", 1), (1, "#2b0d3e", 1)),
        gradient("foot", (0, "#150620", 0), (0.6, "#150620", 0.92), (1, "#150620", 1)),
        f'<filter id="glow" {wide}><feGaussianBlur stdDeviation="14"/></filter>',
        f'<filter id="haze" {wide}><feGaussianBlur stdDeviation="70"/></filter></defs>',
        *sky(), *skyline("#5a1a66", 470, 0), *skyline("#230a33", 340, 0.3), *road(),
        rect(0, 1540, W, H - 1540, "url(#foot)"), *rider(), "</svg>",
    ]
    target = Path(__file__).resolve().parents[2] / "assets/pictures/night_road.jpg"
    target.parent.mkdir(parents=True, exist_ok=True)
    png = subprocess.run(["rsvg-convert"], input="".join(parts).encode(), stdout=subprocess.PIPE, check=True)
    subprocess.run(["convert", "png:-", "-quality", "92", "-strip", target], input=png.stdout, check=True)


main()
