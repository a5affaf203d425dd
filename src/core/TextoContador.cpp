#include "core/TextoContador.h"

#include <memory>

#include "core/Game.h"

namespace brakmoor {

namespace {
// The pixel font draws "∞" as small as a lower-case letter and low on its line: a larger size
// makes it about as tall as the digits, and the lift puts its middle on theirs.
constexpr int kTamanoInfinito = 40;
constexpr double kAlzaInfinito = 9;
const std::string kInfinito = "\u221E";
}  // namespace

plat::TextFormat TextoContador::formato(int tamano) {
  plat::TextFormat f;
  f.font = Game::instance().fuente.fontName;
  f.size = tamano;
  f.color = 0xFFFFFF;
  return f;
}

void TextoContador::escribir(plat::TextField& campo, const std::string& texto) {
  const bool antes = campo.textFormat().size == kTamanoInfinito, ahora = texto == kInfinito;
  campo.setText(texto);
  campo.setTextFormat(formato(ahora ? kTamanoInfinito : TAMANO));
  if (antes != ahora) campo.y += ahora ? -kAlzaInfinito : kAlzaInfinito;
}

void TextoContador::prepararFuente() {
  auto campo = std::make_shared<plat::TextField>();
  campo->setTextFormat(formato());
  campo->setText("0123456789+-/:OK");  // the counters and the aims ("3+", "1/5", "01:30", "OK")
  campo->setTextFormat(formato(kTamanoInfinito));
  campo->setText(kInfinito);
}

}  // namespace brakmoor
