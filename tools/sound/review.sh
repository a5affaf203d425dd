#!/usr/bin/env bash
# Usage: review.sh BRAKMOOR_SOUND SOUND_DIR OUT_DIR
# Prints each sound's length, peak, loudness (full range, and through a 300 Hz
# high-pass as a phone speaker plays it) and loop seam; with sox installed,
# also writes a spectrogram per sound to OUT_DIR.
set -euo pipefail
tool="$1"; dir="$2"; out="$3"
mkdir -p "$out"
"$tool" stats "$dir"/*.ogg
if command -v sox >/dev/null; then
  for f in "$dir"/*.ogg; do
    name="$(basename "$f" .ogg)"
    sox "$f" -n remix - spectrogram -x 1200 -y 257 -z 90 -t "$name" -o "$out/$name.png"
  done
  echo "spectrograms in $out"
fi
