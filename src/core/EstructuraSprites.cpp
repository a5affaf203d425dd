/*
 * Turns a sheet description into a decoded picture with its list of rows. The loader checks that
 * the file exists, decodes it, compares its size with the least the rows need and only then
 * constructs the object, so a failed load leaves nothing behind. The constructor and destructor
 * keep the count of living sheets.
 */
#include "core/EstructuraSprites.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace brakmoor {

namespace {
int gVivas = 0;
}

EstructuraSprites::EstructuraSprites(plat::ImagePtr spriteSheet,
                                     std::vector<EstructuraPosicion> posiciones)
    : spriteSheet(std::move(spriteSheet)), posiciones(std::move(posiciones)) {
  ++gVivas;
}

EstructuraSprites::~EstructuraSprites() { --gVivas; }

int EstructuraSprites::vivas() { return gVivas; }

std::shared_ptr<EstructuraSprites> EstructuraSprites::cargar(const std::string& carpeta,
                                                             const hojas::Hoja& hoja) {
  std::string ruta = (std::filesystem::path(carpeta) / std::string(hoja.archivo)).string();
  if (!std::filesystem::exists(ruta))
    throw std::runtime_error(fmt::format("Missing sprite sheet {} (expected at {})",
                                         hoja.archivo, ruta));
  plat::ImagePtr imagen;
  try {
    imagen = plat::Image::load(ruta);
  } catch (const std::exception& e) {
    // Rethrown so that the message names the sheet's file along with the decoder's own reason.
    throw std::runtime_error(fmt::format("Unreadable sprite sheet {}: {}", hoja.archivo, e.what()));
  }
  int w = hojas::anchoMinimo(hoja), h = hojas::altoMinimo(hoja);
  // A picture larger than the rows need passes; a shortfall in width or height throws here, before
  // a row can point outside the pixels.
  if (imagen->width() < w || imagen->height() < h)
    throw std::runtime_error(fmt::format("Sprite sheet {} is {}x{}, its rows need {}x{}",
                                         hoja.archivo, imagen->width(), imagen->height(), w, h));
  std::vector<EstructuraPosicion> filas;
  filas.reserve(hoja.filas.size());
  for (const hojas::Fila& f : hoja.filas) filas.push_back({f.y, f.ancho, f.alto});
  return std::make_shared<EstructuraSprites>(std::move(imagen), std::move(filas));
}

void EstructuraSprites::filaInexistente(int fila) const {
  throw std::out_of_range(fmt::format("EstructuraSprites: no row {} (the sheet has {})", fila,
                                      numFilas()));
}

}  // namespace brakmoor
