// What a challenge's once-a-second rules do to the running level (the cannonballs, the ice
// blocks, the win at the end of the countdown), and the end chain's score title and table.
#include <cmath>
#include <string>

#include "core/Idioma.h"
#include "core/Sonido.h"
#include "entities/BalaCanon.h"
#include "entities/BloqueHielo.h"
#include "entities/Escenario.h"
#include "entities/OrcoBomba.h"
#include "play/Nivel.h"
#include "platform/display/TextField.h"

namespace brakmoor {

// ---- The challenge rules' reach into the level ---------------------------------------------------

int32_t Nivel::manaNivel() const { return mana(); }

void Nivel::fijarMana(int32_t valor) { mana(valor); }

void Nivel::ganarDesafio() { ganarNivel(); }

void Nivel::soltarBalaCanon(int columna) {
  auto bala = std::make_shared<BalaCanon>();
  bala->x = columna * Game::ANCHO_CASILLA + Game::ANCHO_CASILLA / 2.0;
  bala->y = -bala->height();
  bala->velocidad = BalaCanon::VELOCIDAD - 2;
  Proyectil::lanzar(bala);
}

uint32_t Nivel::bloquesHieloEnPantalla() const {
  return static_cast<uint32_t>(Escenario::de(game).bloquesHielo_array.size());
}

uint32_t Nivel::enemigosEnPantalla() const { return Escenario::numEnemigosEnPantalla(); }

uint32_t Nivel::enemigosDesdeLaLinea(uint32_t linea) const { return Escenario::hayEnemigosDesdeLaLinea(linea); }

bool Nivel::celdaVacia(int pos) const { return Escenario::celda(pos) == nullptr; }

bool Nivel::orcoBombaEn(int pos) const {
  return dynamic_cast<OrcoBomba*>(Escenario::celda(pos).get()) != nullptr;
}

void Nivel::crearBloqueHielo(int pos) {
  if (!game.MAIN || Escenario::celda(pos)) return;
  auto b = std::make_shared<BloqueHielo>(true);
  b->x = Escenario::esquina(pos).x;
  b->y = Escenario::esquina(pos).y;
  Escenario::ponerEnCelda(static_cast<uint32_t>(pos), b);
  Escenario::de(game).bloquesHielo_array.push_back(b);
  Escenario::setVecinosDesde(pos);
  // Just above its row's marker, so the rows below stay drawn over it.
  const int marcador = filaDepth(pos / 9);
  if (marcador >= 0) game.MAIN->addChildAt(b, marcador + 1);
  else game.MAIN->addChild(b);
}

// ---- Score title and table -----------------------------------------------------------------------

std::vector<std::string> Nivel::lineasScore() const {
  auto t = [](const char* clave) { return Idioma::cogerTraduccion(clave); };
  auto linea = [&](const char* clave, const std::string& valor) { return t(clave) + ": " + valor; };
  std::vector<std::string> lineas{
      linea("score_table1", std::to_string(gobj->score(1))),
      linea("score_table2", std::to_string(gobj->score(2) / 100) + " x100"),
      linea("score_table3", std::to_string(gobj->score(3) / 300) + " x300"),
      linea("score_table4", std::to_string(gobj->score(4) / 200) + " x200"),
  };
  if (gobj->cuenta_atras_tiempo != -1) {
    lineas.push_back(linea("score_table5", std::to_string(gobj->score(5))));
    lineas.push_back(linea("score_table6", gobj->score(6) == 0 ? t("no") : t("yes") + " +1000"));
  }
  return lineas;
}

void Nivel::transicionScore(int ID) {
  if (ID == 8) {
    Sonido::stopAll(1);
    std::string titulo = Idioma::cogerTraduccion("total_score");
    if (auto p = titulo.find("{0}"); p != std::string::npos)
      titulo.replace(p, 3, std::to_string(gobj->score()));
    game.crearTitulo(titulo, 0, -154, pasoFinal(9));
    return;
  }
  const int M = mitadPantalla();
  auto panel = crearPanelFinal({{"reset", 216}, {"menu", 326}});
  const std::vector<std::string> lineas = lineasScore();
  // Long labels (and some languages) would run into the right column at size 24: the whole
  // table steps down together, to the pixel font's native 16 at the least.
  std::vector<std::shared_ptr<plat::TextField>> textos;
  for (int tamano : {24, 20, 16}) {
    textos.clear();
    bool cabe = true;
    for (size_t i = 0; i < lineas.size(); ++i) {
      auto texto = std::make_shared<plat::TextField>();
      plat::TextFormat f;
      f.font = game.fuente.fontName;
      f.size = tamano;
      f.color = 0xAAAAAA;
      texto->selectable = false;
      texto->setTextFormat(f);
      texto->setAutoSize(plat::AutoSize::Left);
      texto->setText(lineas[i]);
      texto->name = "score_table" + std::to_string(i + 1);
      texto->x = i % 2 == 0 ? 20 : Game::WIDTHAPP / 2.0;
      texto->y = M - 108 + 65 * static_cast<double>(i / 2);
      const double limite = i % 2 == 0 ? Game::WIDTHAPP / 2.0 - 8 : Game::WIDTHAPP - 4;
      if (texto->x + texto->width() > limite) cabe = false;
      textos.push_back(texto);
    }
    if (cabe) break;
  }
  for (auto& t : textos) panel->addChild(t);
  mostrarPanelFinal(panel);
}

}  // namespace brakmoor
