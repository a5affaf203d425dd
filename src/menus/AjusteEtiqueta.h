#pragma once
// Fitting a label into the room its picture leaves: a label that does not fit on one line first
// steps its size down to a floor that stays readable, and only then wraps, into lines of even
// length, so no line is left holding a single character.
#include "platform/display/TextField.h"

namespace brakmoor {

struct AjusteEtiqueta {
  // The smallest size a button label steps down to before it wraps.
  static constexpr int kTamMinimoBoton = 20;

  // Sizes t (its text, format and autosize already set, at its usual size) so that every line is
  // at most `sitio` wide. Lines are centred within the field when `centrada`.
  static void ajustar(plat::TextField& t, double sitio, int tamMinimo, bool centrada);
  // True when some line of t holds a single character (blanks aside) while another holds more.
  static bool dejaHuerfano(const plat::TextField& t);
};

}  // namespace brakmoor
