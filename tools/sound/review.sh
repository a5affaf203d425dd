#!/usr/bin/env bash
# Usage: review.sh BRAKMOOR_SOUND RECIPE_DIR SOUND_DIR OUT_DIR [BEFORE_DIR]
# Prints each sound's coding, length, peak, loudness (full range, and through a 300 Hz high-pass
# as a phone speaker plays it), loop seam and upper edge; then each built sound against its uncoded
# synthesis (and, given BEFORE_DIR, against an earlier build's sounds): size, coding, spectrum's
# upper edge, phone-speaker level and coding noise. With sox installed it also writes two
# spectrograms per sound to OUT_DIR (full range, and 0-4 kHz); with BEFORE_DIR, the earlier
# build's full-range spectrograms too (NAME_before.png).
# For long sounds it prints the loudness of the quietest and loudest 5 s.
set -euo pipefail
tool="$1"; recipes="$2"; dir="$3"; out="$4"; before="${5:-}"
mkdir -p "$out"
"$tool" stats "$dir"/*.ogg
echo
"$tool" review "$recipes" "$dir" ${before:+"$before"} | tee "$out/review.txt"
if command -v sox >/dev/null; then
  for f in "$dir"/*.ogg; do
    name="$(basename "$f" .ogg)"
    sox "$f" -n remix - spectrogram -x 1200 -y 257 -z 90 -t "$name" -o "$out/$name.png"
    # 0 to 4 kHz: the bass, the body a phone speaker keeps and the tunes, large
    sox "$f" -n remix - rate 8k spectrogram -x 1200 -y 257 -z 80 -t "$name 0-4 kHz" -o "$out/${name}_low.png"
    if [ -n "$before" ] && [ -f "$before/$name.ogg" ]; then
      sox "$before/$name.ogg" -n remix - rate 44100 spectrogram -x 1200 -y 257 -z 90 -t "$name before" \
        -o "$out/${name}_before.png"
    fi
  done
  echo "spectrograms in $out"
fi
