#!/usr/bin/env python3
"""Writes the game's small art and sound assets.

Sprites are not stored as images: each sprite folder gets a manifest.json from
which the engine's resource loader draws the pixels (tile patterns, coloured
masks and seven-segment digits). Sounds are synthesized mono 16-bit WAV clips.

The output is deterministic; the generated files are committed, so a build
never needs this script. Run it from anywhere:

    python3 tools/make_assets.py
"""

import json
import math
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

# ---------------------------------------------------------------------------
# Icons for the item sprites ("Sprite" folder)
# ---------------------------------------------------------------------------

ICON_SIZE = 32

# Rounded tile behind every icon: '#' rim, '-' face.
TILE = (["..############..", ".#------------#."]
        + ["#--------------#"] * 12
        + [".#------------#.", "..############.."])

# Item shapes: '#' main colour, '=' light detail, '+' accent.
SHAPES = {
    "sword": [
        "................",
        ".......##.......",
        "......#==#......",
        "......#==#......",
        "......#==#......",
        "......#==#......",
        "......#==#......",
        "......#==#......",
        "...++++++++++...",
        ".......++.......",
        ".......++.......",
        "......++++......",
        "................",
        "................",
        "................",
        "................",
    ],
    "glove": [
        "................",
        "....#.#.#.#.....",
        "....#.#.#.#.....",
        "....#######.....",
        "....########....",
        "....#######.##..",
        "....#########...",
        "....########....",
        "....#######.....",
        ".....#####......",
        ".....=====......",
        ".....=====......",
        "................",
        "................",
        "................",
        "................",
    ],
    "armor": [
        "................",
        "...##......##...",
        "..####....####..",
        "..############..",
        "..#####==#####..",
        "...####==####...",
        "...####==####...",
        "...##########...",
        "...##+####+##...",
        "...##########...",
        "....########....",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "shield": [
        "................",
        "...##########...",
        "...#========#...",
        "...#===++===#...",
        "...#===++===#...",
        "...#=++++++=#...",
        "...#=++++++=#...",
        "....#==++==#....",
        "....#==++==#....",
        ".....#====#.....",
        "......#==#......",
        ".......##.......",
        "................",
        "................",
        "................",
        "................",
    ],
    "helmet": [
        "................",
        "......####......",
        "....###++###....",
        "...####++####...",
        "..############..",
        "..############..",
        "..##========##..",
        "..##=..==..=##..",
        "..############..",
        "..###......###..",
        "..###......###..",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "boot": [
        "................",
        ".....######.....",
        ".....#====#.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....#######....",
        ".....########...",
        "....##########..",
        "....##########..",
        "....++++++++++..",
        "................",
        "................",
        "................",
        "................",
    ],
    # Gem: '#' body, '=' highlight, '+' shade.
    "gem": [
        "................",
        "................",
        "....########....",
        "...#==######+...",
        "..#==########+..",
        ".##############.",
        "..############..",
        "...##########...",
        "....########....",
        ".....######.....",
        "......####......",
        ".......##.......",
        "................",
        "................",
        "................",
        "................",
    ],
}

# Equipment kinds in worn-slot order: (name prefix, shape, main, light, accent).
EQUIPMENT = [
    ("双刃剑", "sword", "#9fb4d8", "#eef4ff", "#c8902c"),
    ("护手", "glove", "#b07a45", "#e0b47c", "#6a4424"),
    ("护甲", "armor", "#5f9e6e", "#bfe6c8", "#e8d070"),
    ("盾", "shield", "#3f6fd0", "#a9c4ff", "#f0d060"),
    ("头盔", "helmet", "#c9a233", "#fff0a8", "#d04040"),
    ("鞋子", "boot", "#9a4a3a", "#d99080", "#3a2a22"),
]
LEVELS = [10, 20, 30, 40, 50, 60]

# Gem kinds and their body colour.
GEMS = [
    ("攻击宝石", "#e02828"),
    ("防御宝石", "#2868e0"),
    ("生命宝石", "#28b848"),
    ("暴击宝石", "#f08a18"),
    ("命中宝石", "#e8d820"),
    ("破击宝石", "#9a38d8"),
    ("抗暴宝石", "#20c8c8"),
    ("闪避宝石", "#f060b0"),
    ("格挡宝石", "#8a8a8a"),
]

TILE_COLOURS = {"#": "#2a2a33", "-": "#3c3c48"}
PIP_COLOUR = "#ffd84a"


def pips(count):
    """A 16x16 mask with `count` level pips along the bottom of the tile."""
    rows = ["." * 16 for _ in range(16)]
    width = count * 2 - 1
    start = (16 - width) // 2
    line = ["."] * 16
    for i in range(count):
        line[start + i * 2] = "#"
    for r in (12, 13):
        rows[r] = "".join(line)
    return rows


def scale_colour(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * factor))) for c in (r, g, b))


def lighten(hex_colour, t):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(round(c + (255 - c) * t) for c in (r, g, b))


def sprite_manifest():
    patterns = {"tile": TILE}
    patterns.update(SHAPES)
    for level in LEVELS:
        patterns["pips%d" % (level // 10)] = pips(level // 10)
    for name, rows in patterns.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name

    tile_layer = {"pattern": "tile", "colors": TILE_COLOURS}
    sprites = []
    for prefix, shape, main, light, accent in EQUIPMENT:
        for level in LEVELS:
            sprites.append({
                "name": "%s_%d级" % (prefix, level),
                "width": ICON_SIZE,
                "height": ICON_SIZE,
                "layers": [
                    tile_layer,
                    {"pattern": shape, "colors": {"#": main, "=": light, "+": accent}},
                    {"pattern": "pips%d" % (level // 10), "colors": {"#": PIP_COLOUR}},
                ],
            })
    for name, body in GEMS:
        sprites.append({
            "name": name,
            "width": ICON_SIZE,
            "height": ICON_SIZE,
            "layers": [
                tile_layer,
                {"pattern": "gem",
                 "colors": {"#": body, "=": lighten(body, 0.6), "+": scale_colour(body, 0.55)}},
            ],
        })
    return {"patterns": patterns, "sprites": sprites}


# ---------------------------------------------------------------------------
# Damage digits ("Digits" folder): seven-segment glyphs
# ---------------------------------------------------------------------------

DIGIT_WIDTH = 20
DIGIT_HEIGHT = 32
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
            "abcdfg"]
# (prefix, outline colour, core colour)
DIGIT_SETS = [
    ("普通", "#303038", "#f6f6f0"),
    ("暴击", "#ffcc33", "#e8281e"),
]


def digit_manifest():
    sprites = []
    for prefix, outline, core in DIGIT_SETS:
        for d, segs in enumerate(SEGMENTS):
            sprites.append({
                "name": "%s%d" % (prefix, d),
                "width": DIGIT_WIDTH,
                "height": DIGIT_HEIGHT,
                "layers": [
                    {"segments": segs, "color": outline, "thickness": 6, "inset": 1},
                    {"segments": segs, "color": core, "thickness": 4, "inset": 2},
                ],
            })
    return {"sprites": sprites}


def write_manifest(folder, manifest):
    """Writes one pattern row and one sprite per line, so diffs stay readable."""
    def dump(value):
        return json.dumps(value, ensure_ascii=False)

    parts = []
    if "patterns" in manifest:
        blocks = []
        for name, rows in manifest["patterns"].items():
            body = ",\n".join("   " + dump(r) for r in rows)
            blocks.append("  %s: [\n%s\n  ]" % (dump(name), body))
        parts.append(' "patterns": {\n%s\n }' % ",\n".join(blocks))
    sprites = ",\n".join("  " + dump(s) for s in manifest["sprites"])
    parts.append(' "sprites": [\n%s\n ]' % sprites)
    text = "{\n" + ",\n".join(parts) + "\n}\n"
    assert json.loads(text) == manifest
    path = ASSETS / folder / "manifest.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


# ---------------------------------------------------------------------------
# Sound clips ("Audio" folder)
# ---------------------------------------------------------------------------

RATE = 22050


class Noise:
    """Small deterministic white-noise source (LCG), the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def samples(seconds):
    return range(int(seconds * RATE))


def timed_noise(seed, seconds, smoothing):
    """Yields (time, noise) with the noise through a one-pole low-pass filter.

    `smoothing` is the filter coefficient (1.0 passes the noise unfiltered),
    a number or a function of the time.
    """
    noise = Noise(seed)
    lp = 0.0
    for i in samples(seconds):
        t = i / RATE
        k = smoothing(t) if callable(smoothing) else smoothing
        lp += k * (noise.next() - lp)
        yield t, lp


def decay(t, rate):
    return math.exp(-t * rate)


def attack(t, seconds):
    return min(1.0, t / seconds) if seconds > 0 else 1.0


def sine(freq, t):
    return math.sin(2 * math.pi * freq * t)


def square(freq, t):
    return 1.0 if math.sin(2 * math.pi * freq * t) >= 0 else -1.0


def clip_chose():
    out = []
    for i in samples(0.1):
        t = i / RATE
        out.append(attack(t, 0.002) * decay(t, 45) * (sine(1320, t) + 0.3 * sine(2640, t)))
    return out


def clip_error():
    out = []
    for i in samples(0.28):
        t = i / RATE
        gate = 1.0 if (t < 0.11 or 0.15 <= t < 0.26) else 0.0
        out.append(gate * 0.6 * square(170, t) * (0.6 + 0.4 * decay(t % 0.15, 20)))
    return out


def tone_sequence(notes, note_len, tail_rate, harmonics=(1.0, 0.35, 0.15)):
    """Notes started one after another, each ringing out with its own decay."""
    total = note_len * len(notes) + 0.15
    out = []
    for i in samples(total):
        t = i / RATE
        v = 0.0
        for k, freq in enumerate(notes):
            start = k * note_len
            if t >= start:
                u = t - start
                env = attack(u, 0.004) * decay(u, tail_rate)
                v += env * sum(h * sine(freq * (n + 1), u) for n, h in enumerate(harmonics))
        out.append(v)
    return out


def clip_gemup():
    return tone_sequence([880.0, 1174.7, 1568.0], 0.06, 14)


def clip_appraise():
    # A rising sweep from 500 Hz towards 1900 Hz with a fast shimmer.
    length = 0.4
    out = []
    for i in samples(length):
        t = i / RATE
        phase = 2 * math.pi * (500 * t + 1400 * t ** 2.5 / (2.5 * length ** 1.5))
        shimmer = 0.7 + 0.3 * sine(24, t)
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase)
        out.append(attack(t, 0.01) * decay(t, 4) * shimmer * tone)
    return out


def clip_wear():
    out = []
    for t, lp in timed_noise(7, 0.22, 0.25):
        thump = decay(t, 30) * sine(150 - 60 * t, t)
        clank = decay(t, 25) * (0.5 * sine(1870, t) + 0.3 * sine(2630, t))
        out.append(attack(t, 0.002) * (thump + 0.6 * clank + 0.5 * decay(t, 60) * lp))
    return out


def clip_upgrade():
    return tone_sequence([523.3, 659.3, 784.0, 1046.5], 0.08, 7)


def clip_sell():
    out = []
    for i in samples(0.3):
        t = i / RATE
        v = decay(t, 18) * (sine(1568, t) + 0.4 * sine(3136, t))
        if t >= 0.07:
            u = t - 0.07
            v += decay(u, 12) * (sine(2093, u) + 0.4 * sine(4186, u))
        out.append(attack(t, 0.002) * v)
    return out


def clip_epic():
    chord = [523.3, 659.3, 784.0]
    out = []
    for i in samples(0.6):
        t = i / RATE
        v = 0.0
        for k, freq in enumerate(chord):
            start = k * 0.07
            if t >= start:
                u = t - start
                v += attack(u, 0.01) * (sine(freq, u) + 0.5 * sine(2 * freq, u)
                                        + 0.25 * sine(3 * freq, u))
        top = 1046.5 * (1 + 0.01 * sine(6, t))
        if t >= 0.21:
            v += 0.8 * attack(t - 0.21, 0.02) * sine(top, t)
        out.append(v * (1.0 if t < 0.45 else decay(t - 0.45, 18)))
    return out


def clip_dodge():
    length = 0.2
    swell = lambda t: math.sin(math.pi * t / length)
    return [swell(t) ** 2 * lp for t, lp in timed_noise(11, length, lambda t: 0.05 + 0.35 * swell(t))]


def clip_defense():
    partials = [(620, 1.0), (1313, 0.6), (2087, 0.45), (3170, 0.3)]
    out = []
    for t, n in timed_noise(23, 0.32, 1.0):
        ring = sum(a * decay(t, 9 + 3 * k) * sine(f, t) for k, (f, a) in enumerate(partials))
        out.append(attack(t, 0.001) * (ring + 0.8 * decay(t, 120) * n))
    return out


def clip_hit():
    out = []
    for t, lp in timed_noise(31, 0.15, 0.3):
        body = decay(t, 28) * sine(110 - 120 * t, t)
        out.append(attack(t, 0.001) * (1.2 * body + decay(t, 45) * lp))
    return out


def clip_crit():
    out = []
    for t, lp in timed_noise(47, 0.3, 0.45):
        body = decay(t, 14) * sine(85 - 60 * t, t)
        slash = decay(t, 22) * (sine(1760, t) + 0.5 * sine(2490, t))
        out.append(attack(t, 0.001) * (1.3 * body + 0.5 * slash + decay(t, 30) * lp))
    return out


CLIPS = {
    "ui_chose": clip_chose,
    "ui_error": clip_error,
    "ui_gemup": clip_gemup,
    "ui_appraise": clip_appraise,
    "ui_wear": clip_wear,
    "ui_upgrade": clip_upgrade,
    "ui_sell": clip_sell,
    "epic": clip_epic,
    "weapon_dodge": clip_dodge,
    "weapon_defense": clip_defense,
    "weapon_hit": clip_hit,
    "weapon_crit": clip_crit,
}


def write_wav(path, values, peak=0.7):
    top = max(abs(v) for v in values) or 1.0
    fade = int(0.005 * RATE)
    frames = bytearray()
    for i, v in enumerate(values):
        g = min(1.0, (len(values) - 1 - i) / fade)
        s = round(v / top * peak * g * 32767)
        frames += struct.pack("<h", max(-32768, min(32767, s)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    write_manifest("Sprite", sprite_manifest())
    write_manifest("Digits", digit_manifest())
    audio = ASSETS / "Audio"
    audio.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        write_wav(audio / (name + ".wav"), make())


if __name__ == "__main__":
    main()
