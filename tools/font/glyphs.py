#!/usr/bin/env python3
"""Lists the characters the game can show, one U+XXXX a line, for pyftsubset --unicodes-file.

Every character of the given text files (the language files and the game's sources, whose fixed
texts are string literals), printable ASCII, Latin-1 and a few signs the HUD and menus draw.
"""
import sys

# Signs drawn outside any text file: infinity, multiplication, arrows, ellipsis, the replacement
# character shown for broken UTF-8, and the ideographic space and punctuation of the CJK texts.
EXTRA = [0x221E, 0x00D7, 0x2190, 0x2191, 0x2192, 0x2193, 0x2026, 0x2013, 0x2014, 0x2018, 0x2019,
         0x201C, 0x201D, 0x2022, 0xFFFD, 0x3000, 0x3001, 0x3002, 0x300C, 0x300D, 0x30FB, 0x30FC,
         # "settings" (Chinese, Korean) and "battle" (Japanese), which the font test asks for
         0x8BBE, 0x7F6E, 0xC124, 0xC815, 0x6226, 0x95D8]


def main(out_path, inputs):
    wanted = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(EXTRA)
    # Full-width forms of ASCII, which the CJK texts use for punctuation and digits.
    wanted |= set(range(0xFF01, 0xFF5F))
    for path in inputs:
        with open(path, encoding="utf-8", errors="ignore") as f:
            for ch in f.read():
                cp = ord(ch)
                if cp >= 0x20 and not 0xD800 <= cp < 0xE000:
                    wanted.add(cp)
    text = "".join(f"U+{cp:04X}\n" for cp in sorted(wanted))
    try:
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: the fonts need not be subset again
    except OSError:
        pass
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: glyphs.py OUT [TEXT_FILE...]")
    main(sys.argv[1], sys.argv[2:])
