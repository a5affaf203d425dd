// Boss 4: one moving cell that curses the board or throws skulls, teleports away from the
// wizards' line and summons ghosts.
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Boss.h"
#include "entities/BossCasilla.h"
#include "entities/Mago.h"
#include "entities/Maldicion.h"
#include "entities/OrcoFantasma.h"
#include "entities/Proyectil.h"
#include "entities/PuertoNivel.h"
#include "entities/RayoMuerte.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {
constexpr uint32_t kFramesHumo = 6;
}

void Boss::prepararAtaque_Boss4() {
  auto c = casillaBoss4();
  if (!c) return;
  // Holds a pending teleport or ghost call so it cannot interrupt the charge; lanzarAtaque_Boss4
  // resumes it.
  multiTimer.pause("habilidad");
  c->cargandoHabilidad = true;
  if (c->tile) c->tile->eliminarAnimacion();
  // The lower the life, the likelier the skulls. At full life the draw cannot exceed it, so it is
  // always the curse; with 5 of 20 left, only draws 0 to 5 give the curse and 6 to 20 the skulls.
  if (Utils::aleatorio(0, vidaBossInicial()) <= vidaBoss()) {
    animar({4, 5, 6, 7}, 0.2, true);
  } else {
    rayoMuerte_Boss4 = true;
    animar({12, 13, 14, 15}, 0.2, true);
  }
}

void Boss::lanzarAtaque_Boss4() {
  auto c = casillaBoss4();
  if (!c) return;
  c->cargandoHabilidad = false;
  multiTimer.resume("habilidad");
  const double ox = c->centro().x;
  if (!rayoMuerte_Boss4) {
    animar({8, 8, 9, 10, 11, 20}, 0.1, false, [this] { animParado(); });
    auto orbe = std::make_shared<Maldicion>(3);
    orbe->conocerEntorno(entorno());
    orbe->x = ox;
    // Lines the orb's bottom edge up with the bottom of the cell.
    orbe->y = c->y + Escenario::ANCHO_CASILLA - orbe->height();
    lanzarProyectil(orbe);
    orbe->setDirigida();
    return;
  }
  rayoMuerte_Boss4 = false;
  animar({16, 16, 17, 18, 19, 20}, 0.1, false, [this] { animParado(); });
  auto& magos = escenario().magos_array;
  if (magos.empty()) return;
  // One skull for each end of the wizard array; a lone wizard gets just one.
  std::vector<std::shared_ptr<Mago>> objetivos{magos.front()};
  if (magos.size() > 1) objetivos.push_back(magos.back());
  for (auto& m : objetivos) {
    auto calavera = std::make_shared<RayoMuerte>();
    calavera->conocerEntorno(entorno());
    calavera->x = ox;
    calavera->y = c->y + Escenario::ANCHO_CASILLA - calavera->height();
    lanzarProyectil(calavera);
    calavera->setMagoObj(m);
  }
}

bool Boss::bossImpactado_Boss4(int impacto, uint32_t, Bola*) {
  auto c = casillaBoss4();
  const int pos = c ? c->myPos() : -1;
  if (impacto < 0) {
    armarHabilidad_Boss4(pos >= 0 && Escenario::fila(pos) >= 3);
    return true;
  }
  if (pos >= 0 && Escenario::fila(pos) >= Escenario::ULTIMA_FILA - 1) armarHabilidad_Boss4(true);
  else if (Escenario::hayEnemigosDesdeLaLinea(5) == 0) armarHabilidad_Boss4(false);
  return false;
}

// Both follow-ups share the timer name "habilidad", so the pause and resume around an attack work
// on either one.
void Boss::armarHabilidad_Boss4(bool teleporte) {
  if (teleporte)
    multiTimer.addTimer(framesDe(3), llamada("teleportar", [this] { teleportar(); }), "habilidad");
  else
    multiTimer.addTimer(framesDe(3), llamada("convocarFantasmas", [this] { convocarFantasmas(); }),
                        "habilidad");
  auto c = casillaBoss4();
  // While the cell is advancing the follow-up is armed but held.
  if (c && c->avanzando()) multiTimer.pause("habilidad");
}

void Boss::animParado() { animar({0, 1, 2, 3}, 0.3, true); }

void Boss::efectoHumo() {
  auto c = casillaBoss4();
  if (!c || !c->tile || !game.MAIN) return;
  auto humo = Tile::crear(game.spritesBoss, 3);
  humo->x = c->x + c->tile->x;
  humo->y = c->y + c->tile->y;
  // The smoke hangs from MAIN and not from the cell, so it stays in place and visible when
  // desaparecerBoss hides and moves the cell.
  game.MAIN->addChild(humo);
  escenario().efectos_array->push_back(humo);
  humo->animar({26, 27, 28, 29, 30, 31, 31, 32, 32, 33, 33}, ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.05));
}

// First step of three: smoke here, the move in desaparecerBoss after kFramesHumo frames, and the
// return in aparecerBoss after as many again. The cell stays immobile until that last step.
bool Boss::teleportar() {
  auto c = casillaBoss4();
  if (!c) return false;
  // Held until the level next resumes the boss.
  multiTimer.pauseAll();
  c->inmovil(true);
  efectoHumo();
  // The cell's own timers carry the move: the boss's are held.
  c->multiTimer.addTimer(kFramesHumo, llamada("desaparecerBoss", [this] { desaparecerBoss(); }),
                         "desaparecerBoss");
  return true;
}

void Boss::desaparecerBoss() {
  auto c = casillaBoss4();
  if (!c) return;
  std::vector<int> candidatas;
  // Stops after the first row that offers a candidate, but gathers that whole row. If row 1 has
  // none and row 2 has two, the draw is between those two. A candidate is an empty cell in a
  // column that has a wizard.
  for (int fila = 1; fila <= Escenario::ULTIMA_FILA && candidatas.empty(); ++fila)
    for (int col = 0; col < Escenario::NCOLUMNAS; ++col) {
      const int i = Escenario::indice(col, fila);
      if (!escenario().celdaEn(i) && Escenario::buscarMagoByPos(col)) candidatas.push_back(i);
    }
  if (candidatas.empty()) {
    // Nowhere to go: the cell is released where it stands, or it would stay immobile.
    aparecerBoss();
    return;
  }
  const int destino =
      candidatas[static_cast<size_t>(Utils::aleatorio(0, static_cast<int32_t>(candidatas.size()) - 1))];
  const int origen = c->myPos();
  c->visible = false;
  if (origen >= 0) {
    // The old square is emptied before the new one is filled, so the cell never holds two. The
    // local shared pointer keeps it alive in between, as casilla_Boss4 is only a weak reference.
    escenario().ponerEn(static_cast<uint32_t>(origen), nullptr);
    Escenario::setVecinosDesde(origen);
  }
  escenario().ponerEn(static_cast<uint32_t>(destino), c);
  Escenario::setVecinosDesde(destino);
  c->x = Escenario::esquina(destino).x;
  c->y = Escenario::esquina(destino).y;
  // Comes after the new coordinates are set, so this second puff appears at the destination.
  efectoHumo();
  c->multiTimer.addTimer(kFramesHumo, llamada("aparecerBoss", [this] { aparecerBoss(); }),
                         "aparecerBoss");
}

void Boss::aparecerBoss() {
  auto c = casillaBoss4();
  if (!c) return;
  c->visible = true;
  c->inmovil(false);
  c->actualizarDepth();
}

// Fills 5 to 10 randomly drawn empty squares with ghosts. Returns false and does nothing while a
// spell is active; otherwise true, even if no square was free.
bool Boss::convocarFantasmas() {
  auto* n = puerto();
  if (!n || n->hechizoActivo() || !game.MAIN) return false;
  animar({21, 22, 23, 23, 23, 24, 25}, 0.1, false, [this] { animParado(); });
  std::vector<int> vacias;
  for (int i = 9; i <= 62; ++i)
    if (!escenario().celdaEn(i)) vacias.push_back(i);
  const auto elegidas =
      Utils::shuffleAndPick(vacias, static_cast<uint32_t>(Utils::aleatorio(5, 10)));
  for (int i : elegidas) {
    auto f = std::make_shared<OrcoFantasma>();
    f->conocerEntorno(entorno());
    game.MAIN->addChild(f);
    f->x = Escenario::esquina(i).x;
    f->y = Escenario::esquina(i).y;
    // Each ghost goes into both the grid and fantasmas_array, and the neighbours are refreshed
    // once it is in place.
    escenario().ponerEn(static_cast<uint32_t>(i), f);
    escenario().fantasmas_array.push_back(f);
    Escenario::setVecinosDesde(i);
    f->actualizarDepth();
    if (f->tile) {
      ParametrosAnimacion p;
      p.intervalo = 0.15;
      p.repeticiones = 1;
      // The ghost's tile must remain after its entrance animation, unlike the glow below, which is
      // a passing effect.
      p.killOnEnd = false;
      f->tile->animar({18, 0}, p);
    }
    auto brillo = Tile::crear(game.spritesObjetosHabilidad, 9);
    brillo->x = f->x;
    brillo->y = f->y;
    game.MAIN->addChild(brillo);
    escenario().efectos_array->push_back(brillo);
    brillo->animar({13, 14, 15, 16, 17, 18}, ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.05));
  }
  return true;
}

}  // namespace brakmoor
