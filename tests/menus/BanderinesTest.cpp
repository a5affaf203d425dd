// The zone maps' number banners: each banner's text stands on its picture, clear of its notched
// ends, and the picture's middle lies under the text's middle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EscenaMenus.h"
#include "core/EstructuraSprites.h"
#include "core/SpriteTile.h"
#include "platform/display/TextField.h"

namespace {

using Escena = brakmoor::prueba::EscenaMenus;

// Whether the banner cell's art pixel (i, j) is opaque.
struct CeldaBanderin {
  SDL_Surface* hoja;
  brakmoor::EstructuraPosicion fila;
  bool opaco(int i, int j) const {
    if (i < 0 || j < 0 || i >= fila.ancho || j >= fila.alto) return false;
    const auto* p = static_cast<const uint8_t*>(hoja->pixels) + (fila.y + j) * hoja->pitch + i * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), hoja->format, &r, &g, &b, &a);
    return a == 255;
  }
};

TEST(Banderines, EveryBannerTextStandsOnItsPictureClearOfTheNotches) {
  Escena e({.system = "PC_DEBUG", .alto = 1036});
  const auto& hoja = *e.game->spritesObjetosMenu;
  const CeldaBanderin celda{hoja.spriteSheet->surface(), hoja.posicion(17)};
  ASSERT_EQ(SDL_LockSurface(celda.hoja), 0);
  // The picture's opaque columns, in the container's pixels.
  int primera = celda.fila.ancho, ultima = -1;
  for (int j = 0; j < celda.fila.alto; ++j)
    for (int i = 0; i < celda.fila.ancho; ++i)
      if (celda.opaco(i, j)) primera = std::min(primera, i), ultima = std::max(ultima, i);
  ASSERT_LE(primera, ultima);
  int vistos = 0;
  for (int zona = 1; zona <= 6; ++zona) {
    e.menus->limpiar();
    e.menus->mundo = zona;
    e.menus->gotoMenuLevelSelect();
    for (auto& h : e.menus->contenedor->children()) {
      if (h->name != "banderin") continue;
      auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(h);
      ASSERT_TRUE(c);
      std::shared_ptr<plat::TextField> t;
      std::shared_ptr<brakmoor::SpriteTile> dibujo;
      for (auto& k : c->children()) {
        if (auto tt = std::dynamic_pointer_cast<plat::TextField>(k)) t = tt;
        if (auto d = std::dynamic_pointer_cast<brakmoor::SpriteTile>(k)) dibujo = d;
      }
      ASSERT_TRUE(t && dibujo);
      ++vistos;
      const std::string quien = "zone " + std::to_string(zona) + " \"" + t->text() + "\"";
      // The picture's middle under the text's, within half an art pixel.
      const double medio = dibujo->x + 3 * (primera + ultima + 1) / 2.0;
      EXPECT_NEAR(medio, t->x + t->width() / 2, 1.5) << quien;
      // The text's ink row: its advances across, its line box down, one art pixel of margin.
      const double izquierda = t->x + plat::TextField::kGutter - 3, derecha = izquierda + t->textWidth() + 6;
      const double arriba = t->y + plat::TextField::kGutter, abajo = arriba + t->textHeight();
      for (double y = arriba; y < abajo; y += 1)
        for (double x = izquierda; x < derecha; x += 1) {
          const int i = int(std::floor((x - dibujo->x) / 3)), j = int(std::floor((y - dibujo->y) / 3));
          if (!celda.opaco(i, j)) {
            ADD_FAILURE() << quien << ": off the picture at (" << x << ", " << y << ")";
            x = derecha, y = abajo;
          }
        }
    }
  }
  SDL_UnlockSurface(celda.hoja);
  EXPECT_EQ(vistos, 70);
}

}  // namespace
