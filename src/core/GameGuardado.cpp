// The saved game: one named storage object mirrored by the hub's progress and option fields,
// its migrations from older data versions, the reset, and the progress queries.
//
// Loading accepts only what the game itself could have written: a value of the wrong kind or
// out of its range takes its default, and map entries that cannot exist are dropped, so a
// damaged or hand-edited file never puts impossible numbers into the fields.
#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FusionProgreso.h"
#include "core/Game.h"
#include "core/Idioma.h"
#include "platform/headless/StateDump.h"
#include "platform/storage/DurableWriter.h"
#include "platform/storage/SharedObject.h"

namespace brakmoor {

namespace {

using plat::SharedObject;

// Data versions that loadGame still migrates from. They are compared with the stored
// program_data_version, so changing either number would leave old saves unmigrated.
constexpr int kVersion10000 = 10000;
constexpr int kVersion10001 = 10001;
// Highest level id. An id is zone * 100 + place, so 615 is zone 6, place 15, matching the last
// entry of the table below.
constexpr int kNivelMaximo = 615;
// Places per zone of the campaign: 8, 10, 10, 12, 15 and 15 levels.
constexpr std::array<int, 6> kNivelesPorZona{8, 10, 10, 12, 15, 15};
// Spell ids are negative and count downwards, so a later spell has a lower id and range tests on
// them read backwards.
constexpr int kHechizoPrimero = -1;  // the first spell won
constexpr int kHechizoUltimo = -5;   // the last spell won

// Splits the id and checks the place against its zone: 412 gives zone 4, place 12 and passes,
// while 413 fails because zone 4 has 12 places. The zone is tested before it indexes the table, so
// 0, negative and oversized ids return false without reading outside it.
bool esNivelCampana(int64_t id) {
  int64_t zona = id / 100, lugar = id % 100;
  return zona >= 1 && zona <= 6 && lugar >= 1 && lugar <= kNivelesPorZona[size_t(zona - 1)];
}

// An absent value takes the default silently; one outside [minimo, maximo] takes it too, but is
// also noted on the object as dropped, which loadGame acts on once everything is read.
int64_t enteroEn(const SharedObject& so, const std::string& clave, int64_t minimo, int64_t maximo,
                 int64_t porDefecto) {
  auto v = so.getInt(clave);
  if (v && (*v < minimo || *v > maximo)) so.noteDropped();
  return v && *v >= minimo && *v <= maximo ? *v : porDefecto;
}

// The entries whose key passes `claveValida` and whose value lies in [minimo, maximo].
template <class Valida>
std::map<int, int> mapaEn(const SharedObject& so, const std::string& clave, Valida claveValida,
                          int64_t minimo, int64_t maximo) {
  std::map<int, int> m;
  if (auto guardado = so.getMap(clave)) {
    for (auto [k, v] : *guardado) {
      // The checks come before the narrowing to int, so claveValida and the limits passed in must
      // keep both key and value within int.
      if (claveValida(k) && v >= minimo && v <= maximo) m[int(k)] = int(v);
      else so.noteDropped();
    }
  }
  return m;
}

// Counterpart of mapaEn for saving: widens without checking, since the fields already hold plain
// ints.
SharedObject::IntMap aIntMap(const std::map<int, int>& m) {
  SharedObject::IntMap r;
  for (auto [k, v] : m) r[k] = v;
  return r;
}

// Order matters: the overall mark comes first, then zones 1 to 6. saveGame and loadGame pair these
// keys with the fields by index, so a reordering would store one zone's progress under another's
// key.
constexpr std::array<const char*, 7> kMarcas{
    "nivel_actual_terminado",       "nivel_actual_terminado_zona1", "nivel_actual_terminado_zona2",
    "nivel_actual_terminado_zona3", "nivel_actual_terminado_zona4", "nivel_actual_terminado_zona5",
    "nivel_actual_terminado_zona6"};
// Also used by index: 0 stars, 1 spells, 2 tutorials, in both saveGame and loadGame.
constexpr std::array<const char*, 3> kMapas{"nivel_num_estrellas_dictionary",
                                            "nivel_id_hechizos_conseguidos_dictionary",
                                            "nivel_tut_terminado_dictionary"};
// Every operation opens the object again by name instead of keeping it. volcarGuardado relies on
// this reaching the same object its callers have just filled.
std::shared_ptr<SharedObject> abrir() {
  return SharedObject::getLocal(Game::NOMBRE_PARTIDA_GUARDADA);
}

void registrarDumpGuardado() {
  plat::StateDump::registerSection("save", [] {
    // Checks hasInstance first, because instance() would create a hub just to dump it. Without a
    // hub the section is null.
    return Game::hasInstance() ? Game::instance().estadoGuardado() : nlohmann::json();
  });
}

}  // namespace

bool Game::saveGame() {
  auto so = abrir();
  so->set("version", version);
  so->set("program_data_version", program_data_version);
  so->set("language", Idioma::idioma);
  so->set("general_rating_message_status", general_rating_message_status);
  so->set("general_banner_times_displayed", general_banner_times_displayed);

  std::array<int*, 6> zonas{&nivel_actual_terminado_zona1, &nivel_actual_terminado_zona2,
                            &nivel_actual_terminado_zona3, &nivel_actual_terminado_zona4,
                            &nivel_actual_terminado_zona5, &nivel_actual_terminado_zona6};
  // Marks only go up, so replaying an earlier level never lowers them.
  if (nivel_actual > nivel_actual_terminado) nivel_actual_terminado = nivel_actual;
  int z = nivel_actual / 100;
  // With nivel_actual 305, z is 3, so the zone 3 mark rises from 302 to 305, while an overall mark
  // of 410 stays. Level 0 gives z 0 and touches no zone; the range test also guards the index.
  if (z >= 1 && z <= 6 && nivel_actual > *zonas[size_t(z - 1)]) *zonas[size_t(z - 1)] = nivel_actual;

  so->set(kMarcas[0], nivel_actual_terminado);
  for (size_t i = 0; i < zonas.size(); ++i) so->set(kMarcas[i + 1], *zonas[i]);

  so->set(kMapas[0], aIntMap(nivel_num_estrellas_dictionary));
  so->set(kMapas[1], aIntMap(nivel_id_hechizos_conseguidos_dictionary));
  so->set(kMapas[2], aIntMap(nivel_tut_terminado_dictionary));

  for (const auto& o : opciones) o.guardar(*so, *this);

  return volcarGuardado();
}

bool Game::volcarGuardado() {
  // Flushes before collecting outcomes, so a save that ends at once is already counted when the
  // notice is decided.
  const bool escrito = abrir()->flush();
  atenderGuardados();
  return escrito;
}

void Game::atenderGuardados() {
  // The writer has said each failure on stderr as it knew it; the screen says the first of a
  // failing stretch.
  const auto resultado = plat::DurableWriter::instance().takeOutcome();
  // The exchange sets the flag and yields its old value, so only the first failure of a stretch
  // queues the notice, even if several saves failed since the last call.
  if (resultado.failed > 0 && !std::exchange(guardadoFallido, true)) avisoGuardadoPendiente = "save_failed";
  // Judged by the last save to end: a failure followed by a success still queues its notice above,
  // but rearms the flag for the next failure. With nothing ended, the flag stays as it is.
  if (resultado.ended > 0 && !resultado.lastFailed) guardadoFallido = false;
  // The notice waits for the language and the first screen.
  if (avisoGuardadoPendiente.empty() || !MAIN || Idioma::diccionarioActual.empty()) return;
  // The key is cleared as it is read; otherwise the per-frame calls would show the same notice
  // again and again.
  std::string aviso = Idioma::cogerTraduccion(std::exchange(avisoGuardadoPendiente, std::string()));
  if (auto p = aviso.find("{0}"); p != std::string::npos) aviso.replace(p, 3, SharedObject::folder().string());
  mostrarAviso(aviso);
}

void Game::avisarArranqueGuardado(const SharedObject& so) {
  // resetSaveGame runs loadGame again, so the flag keeps this to the first load, even when that
  // one found nothing to report.
  if (std::exchange(avisoArranqueDado, true)) return;
  switch (so.refusal()) {
    case SharedObject::Refusal::None: return;
    // guardadoFallido stays untouched here, so a save that fails later still gets its own notice.
    case SharedObject::Refusal::InUse: avisoGuardadoPendiente = "save_in_use"; return;
    case SharedObject::Refusal::Unreadable:
    case SharedObject::Refusal::Unwritable: break;
  }
  // Already said, as the saves that fail would say it again.
  guardadoFallido = true;
  avisoGuardadoPendiente = "save_failed";
}

void Game::loadGame() {
  registrarDumpGuardado();
  // Set before the loop, because guardarVersion and the migrations already flush inside it.
  SharedObject::setMerge(NOMBRE_PARTIDA_GUARDADA, FusionProgreso{{kMarcas.begin(), kMarcas.end()},
                                                                 {kMapas.begin(), kMapas.end()}});
  // Each migration rewrites the data version and loading starts again from the top; two steps
  // at most lead from the oldest version to the current one.
  std::shared_ptr<SharedObject> so;
  // From 10000, turn 0 stores 10001, turn 1 runs the second step, and turn 2 skips both tests and
  // breaks. The limit on vuelta also ends the loop if the stored version did not change.
  for (int vuelta = 0;; ++vuelta) {
    so = abrir();
    // A data version that is not a whole number counts as absent.
    auto dataVersion = so->getInt("program_data_version");
    // A new save gets its versions stamped, and the reads below then fill the fields with
    // defaults.
    if (!dataVersion) {
      guardarVersion();
      break;
    }
    if (vuelta < 2 && *dataVersion == kVersion10000) {
      update_10000_to_10001();
      continue;
    }
    if (vuelta < 2 && *dataVersion == kVersion10001) {
      update_10001_to_10002();
      continue;
    }
    break;
  }

  Idioma::idioma = so->getString("language").value_or("");
  general_rating_message_status = int(enteroEn(*so, "general_rating_message_status", 0, 4, 0));
  general_banner_times_displayed = int(enteroEn(*so, "general_banner_times_displayed", 0, 10000, 0));

  std::array<int*, 7> marcas{&nivel_actual_terminado,       &nivel_actual_terminado_zona1,
                             &nivel_actual_terminado_zona2, &nivel_actual_terminado_zona3,
                             &nivel_actual_terminado_zona4, &nivel_actual_terminado_zona5,
                             &nivel_actual_terminado_zona6};
  // Every mark is assigned, with 0 for an absent key, which is how a reset clears the progress in
  // memory.
  for (size_t i = 0; i < marcas.size(); ++i) *marcas[i] = int(enteroEn(*so, kMarcas[i], 0, kNivelMaximo, 0));

  constexpr int64_t maxInt = std::numeric_limits<int>::max();
  constexpr int64_t minInt = std::numeric_limits<int>::min();
  nivel_num_estrellas_dictionary = mapaEn(*so, kMapas[0], esNivelCampana, 0, 3);
  // Keeps keys from -1 down to -5: -3 passes, 0 and -6 are dropped. Values may be any int.
  nivel_id_hechizos_conseguidos_dictionary = mapaEn(
      *so, kMapas[1], [](int64_t k) { return k <= kHechizoPrimero && k >= kHechizoUltimo; },
      minInt, maxInt);
  // The test level (0) records its tutorial too.
  nivel_tut_terminado_dictionary = mapaEn(
      *so, kMapas[2], [](int64_t k) { return k == 0 || esNivelCampana(k); }, minInt, maxInt);

  for (const auto& o : opciones) o.cargar(*so, *this);

  // Must follow the options' loading, which would otherwise overwrite the forced silence.
  if (FORCE_NO_SOUND == 1) {
    opciones_musica_activada = false;
    opciones_efectos_activados = false;
  }
  // Comes after the last read, so that values dropped by any of the readers above count.
  so->keepAsideWhenDropped();
  avisarArranqueGuardado(*so);
}

// Removes progress keys, then reloads so the fields fall back to their defaults. Language, message
// counters and options survive except in PC_DEBUG. nivel_actual is not stored, so it keeps its
// value.
void Game::resetSaveGame() {
  auto so = abrir();
  so->set("version", version);
  so->set("program_data_version", program_data_version);
  const bool depuracion = system == "PC_DEBUG";
  if (depuracion) {
    so->remove("language");
    so->remove("general_rating_message_status");
    so->remove("general_banner_times_displayed");
  }
  for (const char* clave : kMarcas) so->remove(clave);
  for (const char* clave : kMapas) so->remove(clave);
  if (depuracion)
    for (const auto& o : opciones) so->remove(o.clave);
  volcarGuardado();
  loadGame();
}

void Game::guardarVersion() {
  auto so = abrir();
  so->set("version", version);
  so->set("program_data_version", program_data_version);
  volcarGuardado();
}

void Game::update_10000_to_10001() {
  auto so = abrir();
  so->set("version", version);
  // Writes the intermediate version, not program_data_version, so that the next turn of loadGame
  // still runs the second step.
  so->set("program_data_version", kVersion10001);
  volcarGuardado();
}

void Game::update_10001_to_10002() {
  auto so = abrir();
  so->set("version", version);
  so->set("program_data_version", program_data_version);
  // Finds the row by the field's address, so the key is spelled only in the table. The result is
  // dereferenced directly: any table lent as opciones must keep a row for this field. Only storage
  // changes here; the field follows when loadGame reads the options.
  so->set(opcionDelCampo(opciones, *this, &opciones_smartpointer_activado)->clave, SharedObject::Value(false));
  volcarGuardado();
}

int Game::check_world_level(int zona) const {
  // Development runs report every zone as complete, so checkPlayerHasFinishedTheGame is also true
  // there.
  if (system == "PC_DEBUG") return kNivelMaximo;
  switch (zona) {
    case 1: return nivel_actual_terminado_zona1;
    case 2: return nivel_actual_terminado_zona2;
    case 3: return nivel_actual_terminado_zona3;
    case 4: return nivel_actual_terminado_zona4;
    case 5: return nivel_actual_terminado_zona5;
    case 6: return nivel_actual_terminado_zona6;
    default: return 0;
  }
}

int Game::num_total_stars() const {
  int total = 0;
  for (auto [nivel, estrellas] : nivel_num_estrellas_dictionary) total += estrellas;
  return total;
}

// Returns the lowest id, since later spells are more negative: keys -1, -2 and -3 give -3. An
// empty map gives 0, and the stored values play no part.
int Game::max_id_hechizo_conseguido() const {
  int maximo = 0;
  for (auto [id, valor] : nivel_id_hechizos_conseguidos_dictionary)
    if (id < maximo) maximo = id;
  return maximo;
}

// Looks only at zone 6, whose mark must reach 615; gaps in earlier zones do not matter.
bool Game::checkPlayerHasFinishedTheGame() const { return check_world_level(6) >= kNivelMaximo; }

nlohmann::json Game::estadoGuardado() const {
  auto mapa = [](const std::map<int, int>& m) {
    // Starts as an explicit object so an empty map dumps as {} and not null; JSON keys must be
    // text, hence to_string.
    nlohmann::json j = nlohmann::json::object();
    for (auto [k, v] : m) j[std::to_string(k)] = v;
    return j;
  };
  nlohmann::json j{
      {"language", Idioma::idioma},
      {"nivel_actual", nivel_actual},
      {"nivel_actual_terminado", nivel_actual_terminado},
      {"nivel_actual_terminado_zona1", nivel_actual_terminado_zona1},
      {"nivel_actual_terminado_zona2", nivel_actual_terminado_zona2},
      {"nivel_actual_terminado_zona3", nivel_actual_terminado_zona3},
      {"nivel_actual_terminado_zona4", nivel_actual_terminado_zona4},
      {"nivel_actual_terminado_zona5", nivel_actual_terminado_zona5},
      {"nivel_actual_terminado_zona6", nivel_actual_terminado_zona6},
      {"general_rating_message_status", general_rating_message_status},
      {"general_banner_times_displayed", general_banner_times_displayed},
      {"nivel_num_estrellas_dictionary", mapa(nivel_num_estrellas_dictionary)},
      {"nivel_id_hechizos_conseguidos_dictionary", mapa(nivel_id_hechizos_conseguidos_dictionary)},
      {"nivel_tut_terminado_dictionary", mapa(nivel_tut_terminado_dictionary)},
      {"num_total_stars", num_total_stars()},
      {"max_id_hechizo_conseguido", max_id_hechizo_conseguido()},
  };
  // Each option row adds its own entry, so a new row in the table appears in the dump without a
  // change here.
  for (const auto& o : opciones) o.volcar(j, *this);
  return j;
}

}  // namespace brakmoor
