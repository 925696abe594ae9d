#!/usr/bin/env python3
"""Writes the font the tests under Wine run with, which does not read the bitmap fonts:
an outline font in which every printable ASCII glyph is a box in a fixed cell. Wine's
message font asks for an em of 11 pixels at 96 dpi, where this font's cell is 5 x 13, the
window layout's own. Needs fontTools (Debian's python3-fonttools)."""

from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Pestrol Cell"
UNITS_PER_EM = 1100  # 11 pixels an em: 100 units a pixel
ADVANCE, ASCENT, DESCENT = 500, 1000, 300  # 5 pixels wide, 10 + 3 high


def box(filled):
    pen = TTGlyphPen(None)
    if filled:
        # A block one pixel in from the cell's sides, on the base line.
        left, right, bottom, top = 100, ADVANCE - 100, 0, 800
        pen.moveTo((left, bottom))
        pen.lineTo((left, top))
        pen.lineTo((right, top))
        pen.lineTo((right, bottom))
        pen.closePath()
    return pen.glyph()


def font():
    codes = range(32, 127)
    names = [".notdef"] + [f"c{code:02x}" for code in codes]
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({code: f"c{code:02x}" for code in codes})
    builder.setupGlyf({name: box(name not in (".notdef", "c20")) for name in names})
    builder.setupHorizontalMetrics({name: (ADVANCE, 0) for name in names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0, usWinAscent=ASCENT, usWinDescent=DESCENT,
                     xAvgCharWidth=ADVANCE, ulCodePageRange1=1)
    builder.setupPost(isFixedPitch=1)
    return builder


if __name__ == "__main__":
    font().save(Path(__file__).parent / "wine-cell-5x13" / "pestrol-cell.ttf")
