// Boss 3: fires cannonballs into one third of the wizard line.
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/BalaCanon.h"
#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"

namespace brakmoor {

namespace {
// Per third (left, centre, right): the aiming frame, the aiming loop and the shot.
struct Tercio {
  int pose;
  std::vector<int> bucle;
  std::vector<int> disparo;
};
// Any number outside 1 to 3 falls back to the centre: 0 becomes 2, which is index 1.
const Tercio& tercio(uint32_t t) {
  static const Tercio tercios[3] = {
      {20, {21, 22}, {23, 24, 25, 26, 27, 27, 27, 27, 27, 27, 28, 27, 28, 27, 28, 27, 28, 27, 28, 29, 20, 0}},
      {0, {1, 2}, {3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 9, 0}},
      {10, {11, 12}, {13, 14, 15, 16, 17, 17, 17, 17, 17, 17, 18, 17, 18, 17, 18, 17, 18, 17, 18, 19, 10, 0}}};
  return tercios[(t >= 1 && t <= 3 ? t : 2) - 1];
}
}  // namespace

void Boss::prepararAtaque_Boss3() {
  auto mago = magoAleatorio();
  // Integer division maps positions 0-2, 3-5 and 6-8 to thirds 1, 2 and 3; position 7 gives 7 / 3
  // + 1 = 3. The result is stored so the shot goes where the boss was seen aiming.
  dirCanonazo_Boss3 = mago ? static_cast<uint32_t>(mago->posicion / 3 + 1) : 2;
  const auto& t = tercio(dirCanonazo_Boss3);
  if (tile) {
    tile->eliminarAnimacion();
    tile->cambiarTile(t.pose);
  }
  animarTrasRetraso(0.2, t.bucle, 0.2);
}

void Boss::lanzarAtaque_Boss3() {
  const uint32_t t = dirCanonazo_Boss3 >= 1 && dirCanonazo_Boss3 <= 3 ? dirCanonazo_Boss3 : 2;
  // First position of the third: third 3 starts at 6 and covers 6 to 8.
  const int primera = 3 * static_cast<int>(t - 1);
  std::vector<std::shared_ptr<Mago>> enTercio;
  for (auto& m : escenario().magos_array)
    if (m && m->posicion >= primera && m->posicion <= primera + 2) enTercio.push_back(m);
  auto bala = std::make_shared<BalaCanon>();
  bala->conocerEntorno(entorno());
  // The muzzle shifts with the aim: 42, 63 or 84 from the boss's left edge for thirds 1, 2 and 3.
  bala->x = x + (t + 1) * 21.0;
  bala->y = y + 153;
  lanzarProyectil(bala);
  // The target is drawn at firing time from the wizards then in the aimed third, not necessarily
  // the one that set the aim. An empty third still gets a ball, with no target.
  bala->setMagoObj(enTercio.empty() ? nullptr
                                    : enTercio[static_cast<size_t>(Utils::aleatorio(
                                          0, static_cast<int32_t>(enTercio.size()) - 1))]);
  animar(tercio(t).disparo, 0.1);
}

// The face alone decides: hits from below never damage, whatever the boss is doing.
bool Boss::bossImpactado_Boss3(int, uint32_t cara, Bola*) { return cara != Bola::ABAJO; }

}  // namespace brakmoor
