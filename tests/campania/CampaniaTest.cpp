// The bot plays the campaign from level to level, as a player would: along the chain of zones 1
// to 4, through zone 5, and through zone 6 up to its boss, each stretch from the saved game a
// player brings to it; where a chain ends it goes on through the zone maps, as a player would. Each run must end cleanly (no sanitizer report) with its progress, stars
// and spells saved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "campania/Partidas.h"
#include "play/Soporte.h"

namespace prueba = brakmoor::prueba;

namespace {

struct Tramo {
  int desde;
  int frames;         // the bot needs about 390 000, 170 000 and 190 000 on seed 1
  const char* marca;  // the progress mark that must reach `hasta`
  int hasta;
  size_t niveles;     // levels of the stretch, each won once at least, so with stars saved
  int hechizo;        // the newest spell won by the end, at least (spell ids fall as they come)
  const char* otraZona;  // after its chain the bot goes on through the maps: a mark of the zone it
                         // then enters, or null when it has none to go to
};

void PrintTo(const Tramo& t, std::ostream* os) { *os << "from " << t.desde; }

class Campania : public ::testing::TestWithParam<Tramo> {};

TEST_P(Campania, TheBotPlaysAStretchOfTheCampaignFromLevelToLevel) {
  const Tramo t = GetParam();
  const auto guardado = prueba::carpetaNueva("campania");
  prueba::escribirPartida(guardado, prueba::hechizosAntesDe().at(t.desde));
  auto c = prueba::correr("", {t.frames}, 1, "--level " + std::to_string(t.desde) + " --autoplay-campaign",
                         guardado);
  ASSERT_EQ(c.estado, 0);
  const auto& s = c.en(t.frames)["save"];
  EXPECT_GE(s[t.marca].get<int>(), t.hasta);
  EXPECT_GE(s["nivel_num_estrellas_dictionary"].size(), t.niveles);
  EXPECT_LE(s["max_id_hechizo_conseguido"].get<int>(), t.hechizo);
  if (t.otraZona) {
    EXPECT_GT(s[t.otraZona].get<int>(), 0) << t.otraZona;
  }
}

INSTANTIATE_TEST_SUITE_P(Tramos, Campania,
                         ::testing::Values(Tramo{101, 600000, "nivel_actual_terminado", 412, 40, -4,
                                                 "nivel_actual_terminado_zona5"},
                                           Tramo{501, 250000, "nivel_actual_terminado_zona5", 515, 15, -5, nullptr},
                                           Tramo{601, 250000, "nivel_actual_terminado_zona6", 614, 14, -5, nullptr}),
                         [](const ::testing::TestParamInfo<Tramo>& i) {
                           return "FromLevel" + std::to_string(i.param.desde);
                         });

}  // namespace
