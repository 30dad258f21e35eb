"""Shapes as SVG text, and their way into picture files. Needs rsvg-convert and ImageMagick."""
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parents[2]
NIGHT, PURPLE, INK = "#150620", "#2b0d3e", "#1d0a2b"
GOLD, PINK, CYAN, WHITE, CREAM = "#fcc702", "#ff4f8b", "#45d9f0", "#ffffff", "#fff3dc"


def mix(first, second, share):
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def shade(colour, share=0.2):
    return mix(colour, PURPLE, share)


def tint(colour, share=0.3):
    return mix(colour, WHITE, share)


def shape(outline, fill, opacity=1):
    return f'<path d="{outline}" fill="{fill}" opacity="{opacity}"/>'


def line(outline, colour, width, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" opacity="{opacity}"/>'


def disc(x, y, r, fill, opacity=1):
    return oval(x, y, r, r, fill, opacity)


def ring(x, y, r, colour, width, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def box(x, y, w, h, fill, corner=0, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{corner}" fill="{fill}" opacity="{opacity}"/>'


def words(text, x, y, size, fill=WHITE, anchor="start", display=True, spacing=0):
    family = "League Spartan" if display else "Inter"
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-weight="bold" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" letter-spacing="{spacing}">{escape(text)}</text>')


def put(*parts, x=0, y=0, scale=1, turn=0, opacity=1):
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})" opacity="{opacity}">'
            f'{"".join(parts)}</g>')


def both(*parts):
    """The parts and their mirror image about x = 0."""
    return "".join(parts) + f'<g transform="scale(-1 1)">{"".join(parts)}</g>'


def fade(w, h, *colours, y=0):
    """A box filled from top to bottom with the colours."""
    name = "fade" + "".join(colours).replace("#", "")
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + box(0, y, w, h, f"url(#{name})")


def glow(x, y, r, colour, opacity=1):
    name = "glow" + colour[1:]
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + disc(x, y, r, f"url(#{name})", opacity))


def sparkle(x, y, size, colour=WHITE, opacity=1):
    outline = "M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10 Q-1.5 1.5 -10 0 Q-1.5 -1.5 0 -10"
    return put(shape(outline, colour, opacity), x=x, y=y, scale=size / 10)


def rays(x, y, turn=0, opacity=0.09):
    beams = (put(shape("M0 0 L-190 -1700 H190 Z", WHITE), turn=angle) for angle in range(0, 360, 24))
    return put(*beams, x=x, y=y, turn=turn, opacity=opacity)


def png(w, h, *parts):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{"".join(parts)}</svg>'
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def save(name, w, h, *parts):
    target = ROOT / name
    target.parent.mkdir(parents=True, exist_ok=True)
    quality = "86" if target.suffix == ".jpg" else "95"
    subprocess.run(["convert", "png:-", "-strip", "-quality", quality, "-sampling-factor", "1x1", target],
                   input=png(w, h, *parts), check=True)
