// The ball against the grid: gathering the touched objects, choosing the faces, the hits (plain
// and in the spell modes) and the reflections.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Bola.h"
#include "entities/BossCasilla.h"
#include "entities/EstructuraImpactado.h"
#include "entities/Objeto.h"
#include "entities/Escenario.h"
#include "platform/FastPaths.h"

namespace brakmoor {

// Lists the faces a ball can meet with its heading, one vertical and one horizontal. At 45 it
// moves right and down, so it can reach a top or a left face; at 225 a bottom or a right one.
std::vector<unsigned> Bola::getDireccionesValidas() const {
  const double d = direccion_;
  if (d > 0 && d < 180) {
    if (d < 90) return {ARRIBA, IZDA};
    if (d > 90) return {ARRIBA, DCHA};
    return {ARRIBA};
  }
  if (d > 270) return {ABAJO, IZDA};
  if (d < 270) return {ABAJO, DCHA};
  return {ABAJO};
}

// Works in three stages: collect the objects newly touched, decide a face for each by comparing
// the ball's position now with the one a step earlier, and then hit and reflect. Faces open to the
// ball and compatible with its heading come first; the later branches are fallbacks for when there
// are none.
void Bola::colisionObjetos() {
  // The objects beside the ball in its parent are compared in that space, where the overlap test
  // would compare them, with the ball's box worked out once; the others take the full test.
  const plat::DisplayObject* espacio = parent();
  const bool rapido = espacio && plat::fastPathsEnabled();
  const plat::Rect cajaBola = rapido ? area->getBounds(espacio) : plat::Rect{};
  auto toca = [&](const Objeto& o) {
    if (rapido && o.parent() == espacio) return o.area->getBounds(espacio).intersectsInclusive(cajaBola);
    return o.area->hitTestObject(*area);
  };
  std::vector<EstructuraImpactado> registros;
  const auto& rejilla = escenario().escenario_array;
  for (size_t i = 0; i < Escenario::NUM_CELDAS && i < rejilla.size(); ++i) {
    const Objeto* o = rejilla[i].get();
    if (!o || o->contactoConBola || EstructuraImpactado::esEtereo(o)) continue;
    if (!toca(*o)) continue;
    // A shared copy is taken, not the raw pointer, because a hit further on may empty the cell
    // while the record is still in use.
    ObjetoPtr tocado = rejilla[i];
    tocado->contactoBola();
    registros.emplace_back(std::move(tocado));
  }
  if (registros.empty()) return;

  const auto validas = getDireccionesValidas();
  for (auto& r : registros) r.rellenarDatos(*this, validas);
  // The ball stays a step back from here on; rebotarHacia() places it against the face from this
  // position. With no face it simply remains here.
  x -= avanceX();
  y -= avanceY();
  std::vector<EstructuraImpactado> elegidos;
  elegidos.reserve(registros.size());
  for (auto& r : registros) {
    EstructuraImpactado atras(r.objeto);
    atras.rellenarDatos(*this, validas);
    // The earlier position wins only when it gives a different and valid face. If a ball heading
    // 45 now reads top but read left a step ago, left is used.
    const bool usarAtras = atras.direccionImpacto != r.direccionImpacto && atras.direccionValida;
    elegidos.push_back(usarAtras ? atras : r);
  }

  // These pointers refer to elements of elegidos, so that vector must not grow or be reordered
  // from here on.
  std::vector<EstructuraImpactado*> expuestos;
  size_t n = 0;
  for (auto& e : elegidos) {
    if (!e.direccionLibre) continue;
    expuestos.push_back(&e);
    if (e.direccionValida) ++n;
  }

  if (n > 0) {
    const bool mismaCara =
        std::all_of(expuestos.begin(), expuestos.end(), [&](const EstructuraImpactado* e) {
          return e->direccionImpacto == expuestos.front()->direccionImpacto;
        });
    // Several objects touched on the same face act as one flat surface and get a single bounce.
    // Reflecting twice on a top face would undo itself: 45 becomes 315 and then 45 again.
    if (n > 1 && mismaCara) {
      const double w = width(), h = height();
      for (auto* e : expuestos) {
        const Objeto& o = *e->objeto;
        const unsigned cara = e->direccionImpacto;
        bool abarca;
        if (cara == IZDA || cara == DCHA) {
          // One edge of the ball, the bottom for side faces and the right for the others, picks
          // the object. The range excludes its far end, so an edge exactly on the seam between two
          // neighbours belongs to the second and not to both.
          const double borde = y + h / 2;
          abarca = borde >= o.y && borde < o.y + o.height();
        } else {
          const double borde = x + w / 2;
          abarca = borde >= o.x && borde < o.x + o.width();
        }
        if (abarca) {
          rebotar(*e);
          break;
        }
      }
    } else {
      // Different faces mean a corner, and each object reflects the ball in turn: from 45, a left
      // face gives 135 and a top face then gives 225.
      for (auto* e : expuestos) rebotar(*e);
    }
    return;
  }

  // No open face fits the heading, so the first object with a valid face takes the only bounce,
  // even though that face is covered.
  for (auto& e : elegidos) {
    if (e.direccionValida) {
      rebotar(e);
      return;
    }
  }
  Game::instance().customTrace("B");
  // Without any valid face the objects still take their hit, but the ball keeps its heading.
  for (auto& e : elegidos) {
    e.direccionImpacto = NINGUNA;
    rebotar(e);
  }
}

void Bola::rebotar(EstructuraImpactado& registro) {
  auto objeto = registro.objeto;  // kept alive through a lethal hit
  if (modoBola == EnumID::GOLPE_FISICO) impactarObjeto(*objeto, EnumID::GOLPE_FISICO,
                                                       registro.direccionImpacto);
  else impactoMagico(*objeto, registro.direccionImpacto);
  // The reflection follows the hit and starts from whatever heading the hit left, which matters
  // when a boss has redirected the ball.
  rebotarHacia(registro.direccionImpacto, objeto->x, objeto->y, objeto->anchoAlto);
}

void Bola::impactarObjeto(Objeto& objeto, int IDImpacto, unsigned cara) {
  // A boss cell takes the ball's hit through the boss, which may bat the ball.
  if (auto* casilla = dynamic_cast<BossCasilla*>(&objeto); casilla && Game::instance().boss) {
    casilla->objetoImpactadoBola(IDImpacto, cara, *this);
    return;
  }
  objeto.objetoImpactado(IDImpacto, cara);
}

void Bola::impactoMagico(Objeto& objeto, unsigned cara) {
  // Read before any hit, since a lethal one may take the object off the grid and the neighbours
  // are looked up from this cell.
  const auto pos = static_cast<uint32_t>(objeto.myPos());
  // Boss cells take the hit with the spell's code and skip the effects on neighbours.
  if (dynamic_cast<BossCasilla*>(&objeto)) {
    impactarObjeto(objeto, modoBola, cara);
    return;
  }
  switch (modoBola) {
    case EnumID::RAYO_HECHIZO: {
      impactarObjeto(objeto, EnumID::RAYO_HECHIZO, cara);
      const int ox = static_cast<int>(objeto.x + 34), oy = static_cast<int>(objeto.y + 34);
      colocarRayo(x, y, ox, oy);
      // The neighbours are gathered after the first hit, so the choice reflects the grid as that
      // hit left it. One of them, at random, takes the second discharge, with no face.
      const auto candidatos = Escenario::getTodosVecinosVulnerablesRayo(pos);
      if (!candidatos.empty()) {
        const auto& v =
            candidatos[size_t(Utils::aleatorio(0, static_cast<int32_t>(candidatos.size()) - 1))];
        impactarObjeto(*v, EnumID::ELECTRICIDAD_ENVIADA, NINGUNA);
        colocarRayo(ox, oy, static_cast<int>(v->x + 34), static_cast<int>(v->y + 34));
      }
      break;
    }
    case EnumID::HIELO_HECHIZO:
      for (auto& v : Escenario::getTodosVecinos(pos)) v->congelar();
      impactarObjeto(objeto, EnumID::HIELO_HECHIZO, cara);
      break;
    case EnumID::FUEGO_HECHIZO:
      // Fire on a frozen object only thaws it; burning it takes another touch.
      if (objeto.congelado) objeto.descongelar();
      else objeto.quemar(cara);
      break;
    default:
      impactarObjeto(objeto, modoBola, cara);
      break;
  }
}

void Bola::rebotarHacia(unsigned cara, double X, double Y, double S) {
  const double w = width(), h = height();
  const double d = direccion_;
  const double t = std::tan(direccionRad());
  // Each case moves the ball along its path to the face, leaves a 1 px gap and mirrors the
  // heading. With a left face at 100, the ball's right edge at 96 and heading 45, y gains 4, the
  // edge ends at 99 and the heading becomes 135. The top and bottom cases divide by the tangent,
  // so they need the clamped heading.
  switch (cara) {
    case IZDA:
      y += t * (X - (x + w / 2));
      x = X - w / 2 - 1;
      direccion(180 - d);
      break;
    case DCHA:
      y -= t * ((x - w / 2) - (X + S));
      x = X + S + w / 2 + 1;
      direccion(180 - d);
      break;
    case ARRIBA:
      x += (Y - (y + h / 2)) / t;
      y = Y - h / 2 - 1;
      direccion(360 - d);
      break;
    case ABAJO:
      x -= ((y - h / 2) - (Y + S)) / t;
      y = Y + S + h / 2 + 1;
      direccion(360 - d);
      break;
    default:
      break;
  }
}

void Bola::colocarRayo(double x1, double y1, double x2, double y2) {
  auto* padre = parent();
  if (!padre) return;
  auto rayo = std::make_shared<SpriteTile>(Game::instance().spritesBolaExplosion, 8);
  // Centred vertically so that the rotation turns the ray about the middle of its starting end.
  rayo->tile->y = -rayo->tile->height() / 2;
  rayo->x = x1;
  rayo->y = y1;
  // The second point only sets the angle; the sprite is not stretched to reach it. From (0, 0) to
  // (10, 10) the rotation is 45.
  rayo->rotation = std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
  padre->addChild(rayo);
  escenario().efectos_array->push_back(rayo);
  rayo->tile->animar({0, 1, 2, 3, 4}, ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.02));
}

}  // namespace brakmoor
