#pragma once
// The fifteen game sheets drawn blank at their minimum size, for test folders that need the hub
// without the real art.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/HojasSprites.h"
#include "platform/display/Image.h"

namespace brakmoor::prueba {

// Writes them into `carpeta`/sheets.
inline void escribirHojasEnBlanco(const std::filesystem::path& carpeta) {
  std::filesystem::create_directories(carpeta / "sheets");
  for (const auto& h : brakmoor::hojas::HOJAS) {
    auto img = plat::Image::blank(brakmoor::hojas::anchoMinimo(h), brakmoor::hojas::altoMinimo(h));
    auto ruta = (carpeta / "sheets" / std::string(h.archivo)).string();
    if (IMG_SavePNG(img->surface(), ruta.c_str()) != 0)
      throw std::runtime_error("cannot write fixture sheet " + ruta);
  }
}

}  // namespace brakmoor::prueba
