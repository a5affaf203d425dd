#include "menus/AjusteEtiqueta.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Fonts.h"

namespace brakmoor {

namespace {

int caracteres(const std::string& linea) {
  int n = 0;
  plat::forEachCodepoint(linea, [&](uint32_t cp) { n += cp != ' '; });
  return n;
}

// Wraps t at the given text width (the field adds its gutters).
void envolverA(plat::TextField& t, double ancho) { t.setFieldWidth(ancho + 2 * plat::TextField::kGutter); }

}  // namespace

bool AjusteEtiqueta::dejaHuerfano(const plat::TextField& t) {
  if (t.numLines() < 2) return false;
  for (const auto& l : t.lines())
    if (caracteres(l) == 1) return true;
  return false;
}

void AjusteEtiqueta::ajustar(plat::TextField& t, double sitio, int tamMinimo, bool centrada) {
  plat::TextFormat f = t.textFormat();
  const int usual = f.size;
  for (int tam = usual; tam >= tamMinimo; --tam) {
    f.size = tam;
    t.setTextFormat(f);
    if (t.textWidth() <= sitio) return;
  }
  // Wrapped into as few lines as any size allows, at the largest size that gives them; then the
  // narrowest room that keeps as few lines evens them out. Should even lines still leave one
  // character alone, the next smaller size with as few lines is tried.
  if (centrada) f.align = plat::TextAlign::Center;
  t.setWordWrap(true);
  t.setMultiline(true);
  auto envolverEn = [&](int tam) {
    f.size = tam;
    t.setTextFormat(f);
    envolverA(t, sitio);
    return t.numLines();
  };
  int menos = envolverEn(usual);
  for (int tam = usual - 1; tam >= tamMinimo; --tam) menos = std::min(menos, envolverEn(tam));
  for (int tam = usual; tam >= tamMinimo; --tam) {
    if (envolverEn(tam) > menos) continue;
    int estrecho = 1, ancho = int(std::floor(sitio));
    while (estrecho < ancho) {
      const int medio = (estrecho + ancho) / 2;
      envolverA(t, medio);
      if (t.numLines() <= menos) ancho = medio;
      else estrecho = medio + 1;
    }
    envolverA(t, ancho);
    if (!dejaHuerfano(t)) return;
  }
}

}  // namespace brakmoor
