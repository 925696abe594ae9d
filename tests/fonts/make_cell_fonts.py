#!/usr/bin/env python3
"""Writes the bitmap fonts the window tests run with: every printable ASCII glyph is a
box in a fixed cell, so that a font's base cell is known to the pixel."""

from pathlib import Path

FONTS = {
    # file: (family, advance, ascent, descent)
    "cell-5x13.bdf": ("Pestrol Cell", 5, 10, 3),
    "cell-7x16.bdf": ("Pestrol Cell", 7, 12, 4),
}
PIXEL_SIZE = 12  # the toolkit's default 9 pt at 96 dpi


def glyph_rows(code, advance, height):
    if code == 32:
        return ["00"] * height
    box_width = advance - 2
    full = int("1" * box_width + "0" * (8 - box_width), 2)
    sides = int("1" + "0" * (box_width - 2) + "1" + "0" * (8 - box_width), 2)
    rows = [0, 0, full] + [sides] * (height - 7) + [full, 0, 0, 0]
    return [f"{row:02X}" for row in rows]


def bdf(family, advance, ascent, descent):
    height = ascent + descent
    codes = range(32, 127)
    properties = [
        'FOUNDRY "Pestrol"', f'FAMILY_NAME "{family}"', 'WEIGHT_NAME "Medium"', 'SLANT "R"',
        'SETWIDTH_NAME "Normal"', 'ADD_STYLE_NAME ""', f"PIXEL_SIZE {PIXEL_SIZE}", "POINT_SIZE 90",
        "RESOLUTION_X 96", "RESOLUTION_Y 96", 'SPACING "C"', f"AVERAGE_WIDTH {advance * 10}",
        'CHARSET_REGISTRY "ISO10646"', 'CHARSET_ENCODING "1"', f"FONT_ASCENT {ascent}",
        f"FONT_DESCENT {descent}", "DEFAULT_CHAR 32",
    ]
    lines = [
        "STARTFONT 2.1",
        f"FONT -Pestrol-{family}-Medium-R-Normal--{PIXEL_SIZE}-90-96-96-C-{advance * 10}-ISO10646-1",
        "SIZE 9 96 96",
        f"FONTBOUNDINGBOX {advance} {height} 0 -{descent}",
        f"STARTPROPERTIES {len(properties)}", *properties, "ENDPROPERTIES",
        f"CHARS {len(codes)}",
    ]
    for code in codes:
        lines += [f"STARTCHAR C{code:04X}", f"ENCODING {code}", f"SWIDTH {advance * 1000 // PIXEL_SIZE} 0",
                  f"DWIDTH {advance} 0", f"BBX {advance} {height} 0 -{descent}", "BITMAP",
                  *glyph_rows(code, advance, height), "ENDCHAR"]
    lines.append("ENDFONT")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    here = Path(__file__).parent
    for name, (family, advance, ascent, descent) in FONTS.items():
        folder = here / name.removesuffix(".bdf")
        folder.mkdir(exist_ok=True)
        (folder / name).write_text(bdf(family, advance, ascent, descent))
