#!/usr/bin/env bash
# Usage: review.sh BRAKMOOR_SOUND SOUND_DIR OUT_DIR
# Prints each sound's length, peak, loudness (full range, and through a 300 Hz
# high-pass as a phone speaker plays it) and loop seam; with sox installed,
# also writes two spectrograms per sound to OUT_DIR (full range, and 0-4 kHz).
# For long sounds it prints the loudness of the quietest and loudest 5 s.
set -euo pipefail
tool="$1"; dir="$2"; out="$3"
mkdir -p "$out"
"$tool" stats "$dir"/*.ogg
if command -v sox >/dev/null; then
  for f in "$dir"/*.ogg; do
    name="$(basename "$f" .ogg)"
    sox "$f" -n remix - spectrogram -x 1200 -y 257 -z 90 -t "$name" -o "$out/$name.png"
    # 0 to 4 kHz: the bass, the body a phone speaker keeps and the tunes, large
    sox "$f" -n remix - rate 8k spectrogram -x 1200 -y 257 -z 80 -t "$name 0-4 kHz" -o "$out/${name}_low.png"
  done
  echo "spectrograms in $out"
fi
