/*
 * Tracks the aims of a level and what has happened in it, and turns both into stars, panel texts
 * and scores. The estrella_por_ fields hold the aims, the info_ fields the events so far, and an
 * order number from 1 to 10 selects the same aim in every switch that tests, describes or clears
 * one. For each star checkEstrellas() has to come before textoEstrellas(), because the text clears
 * the aim it describes. Challenges run on level 0 with challenge_activado set, and
 * especialChallenge() steps their countdown and events.
 */
#include "levels/GestionObjetivos.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/TextoContador.h"
#include "core/Idioma.h"
#include "core/Utils.h"
#include "platform/SmallBlocks.h"
#include "platform/display/TextField.h"

namespace brakmoor {

namespace {

// Whole seconds played: 3599 frames at 60 per second give 59. Without a level or a positive frame
// rate the result is 0, which also avoids the division by zero.
uint32_t segundosJugados(const NivelObjetivos* n) {
  auto& g = Game::instance();
  const double r = g.STAGE ? g.STAGE->frameRate() : 0;
  if (!n || !(r > 0)) return 0;
  return static_cast<uint32_t>(std::floor(n->framesJugados() / r));
}

// formatearReloj() is fed frames here, as it is with framesJugados(), so the seconds are
// multiplied by the frame rate first; 30 stands in when there is no stage.
std::string reloj(int32_t segundos) {
  auto& g = Game::instance();
  const double r = g.STAGE ? g.STAGE->frameRate() : 30;
  return g.formatearReloj(segundos * r);
}

std::string t(const char* clave) { return Idioma::cogerTraduccion(clave); }

}  // namespace

GestionObjetivos::GestionObjetivos() : game(Game::instance()) {}

// Also true during a challenge, which is why the slot methods test challenge_activado as well.
bool GestionObjetivos::esNivelDePrueba() { return Game::instance().nivel_actual == 0; }

// Numeric aims use -1 for unset, so 0 is a real aim, such as a limit of no curses at all. Aims 9
// and 10 are plain flags, and an order outside 1 to 10 counts as unset.
bool GestionObjetivos::objetivoFijado(int orden) const {
  switch (orden) {
    case 1: return estrella_por_numeroMinDeVidas != -1;
    case 2: return estrella_por_numeroMinDeMagos != -1;
    case 3: return estrella_por_tiempoMenorOIgual != -1;
    case 4: return estrella_por_tiempoMinSinPerderVidaMenorOIgual != -1;
    case 5: return estrella_por_numeroMinDeLanzasRecogidas != -1;
    case 6: return estrella_por_numeroMinDeBalasRecogidas != -1;
    case 7: return estrella_por_numeroDeMaldicionesRecibidasMenorOIgual != -1;
    case 8: return estrella_por_numeroDeHechizosLanzadosMenorOIgual != -1;
    case 9: return estrella_por_noLleguenLosEnemigosALaUltimaLinea;
    case 10: return estrella_por_DestruirTodasLasBarricadas;
    default: return false;
  }
}

// Does not ask whether the aim is set, so check that first: with the unset value -1, a minimum
// such as lives would count as met and a limit such as time as missed. Limits and minimums include
// equality, and as seconds are rounded down, 60.9 seconds still meet a limit of 60.
bool GestionObjetivos::objetivoCumplido(int orden) const {
  const int64_t vidas = nivel ? nivel->vidasRestantes() : 0;
  switch (orden) {
    case 1: return vidas >= estrella_por_numeroMinDeVidas;
    case 2: return int64_t{nivel ? nivel->magosEnPantalla() : 0} >= estrella_por_numeroMinDeMagos;
    case 3: return int64_t{segundosJugados(nivel)} <= estrella_por_tiempoMenorOIgual;
    // Aim 4 tests only the recorded loss of a life; the time limit itself is not looked at here.
    case 4: return info_perderUnaVidaAntesDeTiempo == 0;
    case 5: return info_lanzasRecogidas >= estrella_por_numeroMinDeLanzasRecogidas;
    case 6: return info_balasRecogidas >= estrella_por_numeroMinDeBalasRecogidas;
    case 7: return info_maldicionesRecibidas <= estrella_por_numeroDeMaldicionesRecibidasMenorOIgual;
    case 8: return info_hechizosLanzados <= estrella_por_numeroDeHechizosLanzadosMenorOIgual;
    case 9: return info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea == 0;
    case 10: return !(nivel && nivel->obstaculosEnPantalla());
    default: return false;
  }
}

void GestionObjetivos::limpiarObjetivo(int orden) {
  switch (orden) {
    case 1: estrella_por_numeroMinDeVidas = -1; break;
    case 2: estrella_por_numeroMinDeMagos = -1; break;
    case 3: estrella_por_tiempoMenorOIgual = -1; break;
    case 4: estrella_por_tiempoMinSinPerderVidaMenorOIgual = -1; break;
    case 5: estrella_por_numeroMinDeLanzasRecogidas = -1; break;
    case 6: estrella_por_numeroMinDeBalasRecogidas = -1; break;
    case 7: estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = -1; break;
    case 8: estrella_por_numeroDeHechizosLanzadosMenorOIgual = -1; break;
    case 9: estrella_por_noLleguenLosEnemigosALaUltimaLinea = false; break;
    case 10: estrella_por_DestruirTodasLasBarricadas = false; break;
    default: break;
  }
}

// The lowest order number wins, and 0 means that no aim is left.
int GestionObjetivos::primerObjetivoFijado() const {
  for (int o = 1; o <= NUM_OBJETIVOS; ++o)
    if (objetivoFijado(o)) return o;
  return 0;
}

// Slots count set aims only: with aims 2 and 5 set, slot 1 gives 2, slot 2 gives 5 and slot 3
// gives 0. Once aim 2 is cleared, aim 5 moves up to slot 1.
int GestionObjetivos::objetivoEnHueco(int num_objetivo) const {
  int visto = 0;
  for (int o = 1; o <= NUM_OBJETIVOS; ++o)
    if (objetivoFijado(o) && ++visto == num_objetivo) return o;
  return 0;
}

// ---- Stars ------------------------------------------------------------------------------------

bool GestionObjetivos::checkEstrellas(int num) {
  // This local is the level number and hides the member nivel, the pointer to the level.
  const int nivel = game.nivel_actual;
  if (nivel == 0) return true;
  auto& registro = game.nivel_num_estrellas_dictionary;
  // Star 1 sets the record to 1, and each further star met adds 1, so star 1 has to be asked first
  // and each star once. Star 1, a missed star 2 and a met star 3 leave 2.
  if (!registro.count(nivel)) registro[nivel] = 0;
  if (num == 1) {
    registro[nivel] = 1;
    return true;
  }
  if (num != 2 && num != 3) return false;
  const int o = primerObjetivoFijado();
  if (o == 0 || !objetivoCumplido(o)) return false;
  registro[nivel] += 1;
  return true;
}

std::string GestionObjetivos::textoEstrellas(int num) {
  if (game.nivel_actual == 0) return "DEBUG";
  if (num == 1) return t("star_level_finished");
  if (num != 2 && num != 3) return "";
  const int o = primerObjetivoFijado();
  if (o == 0) return "";
  const std::string si = t("yes"), no = t("no");
  auto objetivo = [](const std::string& clave, int64_t valor) {
    return " (" + t(clave.c_str()) + ": " + std::to_string(valor) + ")";
  };
  std::string linea;
  switch (o) {
    case 1:
      linea = t("star_numoflives") + ": " + std::to_string(nivel ? nivel->vidasRestantes() : 0) +
              objetivo("star_aim", estrella_por_numeroMinDeVidas);
      break;
    case 2:
      linea = t("star_numofwizards") + ": " + std::to_string(nivel ? nivel->magosEnPantalla() : 0) +
              objetivo("star_aim", estrella_por_numeroMinDeMagos);
      break;
    case 3:
      linea = t("star_numoftime") + ": " + game.formatearReloj(nivel ? nivel->framesJugados() : 0) + " (" +
              t("star_aimupto") + ": " + reloj(estrella_por_tiempoMenorOIgual) + ")";
      break;
    case 4:
      linea = reloj(estrella_por_tiempoMinSinPerderVidaMenorOIgual) + " " +
              t("star_withoutlosinglife") + ": " + (info_perderUnaVidaAntesDeTiempo == 0 ? si : no);
      break;
    case 5:
      linea = t("star_numofspears") + ": " + std::to_string(info_lanzasRecogidas) +
              objetivo("star_aim", estrella_por_numeroMinDeLanzasRecogidas);
      break;
    case 6:
      linea = t("star_numofcannonballs") + ": " + std::to_string(info_balasRecogidas) +
              objetivo("star_aim", estrella_por_numeroMinDeBalasRecogidas);
      break;
    case 7:
      linea = t("star_numofcurses") + ": " + std::to_string(info_maldicionesRecibidas) +
              objetivo("star_aimupto", estrella_por_numeroDeMaldicionesRecibidasMenorOIgual);
      break;
    case 8:
      linea = t("star_numofcastspells") + ": " + std::to_string(info_hechizosLanzados) +
              objetivo("star_aimupto", estrella_por_numeroDeHechizosLanzadosMenorOIgual);
      break;
    case 9:
      linea = t("star_lastlinealwaysfree") + ": " +
              (info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea == 0 ? si : no);
      break;
    case 10:
      linea = t("star_wallsdestroyed") + ": " + (nivel && nivel->obstaculosEnPantalla() ? no : si);
      break;
    default: break;
  }
  // Uses up the aim, met or not, so that the next star looks at the following one: with aims 2 and
  // 5, star 2 reports aim 2 and star 3 aim 5. A second call for the same star would skip ahead.
  limpiarObjetivo(o);
  return linea;
}

// ---- Aim slots --------------------------------------------------------------------------------

TilePtr GestionObjetivos::nTileObjetivo(int num_objetivo) const {
  // With no icon, showObjetivo() adds only the text, which is "---" in this case.
  if (esNivelDePrueba() && challenge_activado == 0) return nullptr;
  if (challenge_activado != 0) {
    // In a challenge slot 2 stands for the time and the others for the score, matching the texts
    // of nObjetivo().
    if (num_objetivo == 2) return Tile::crear(game.spritesIconosFeedback, 5);
    return Tile::crear(game.spritesIconosFeedback, Idioma::idioma == "Chinese" ? 14 : 13);
  }
  const int o = objetivoEnHueco(num_objetivo);
  // Aim frames follow the order number: aim 1 takes frame 3 and aim 10 frame 12, while an empty
  // slot takes 13.
  return Tile::crear(game.spritesIconosFeedback, o == 0 ? 13 : 3 + (o - 1));
}

// Only aims 5 to 8 have a running count to show before the slash; the rest give an empty text.
std::string GestionObjetivos::nActual(int num_objetivo) const {
  switch (objetivoEnHueco(num_objetivo)) {
    case 5: return std::to_string(info_lanzasRecogidas);
    case 6: return std::to_string(info_balasRecogidas);
    case 7: return std::to_string(info_maldicionesRecibidas);
    case 8: return std::to_string(info_hechizosLanzados);
    default: return "";
  }
}

std::string GestionObjetivos::nObjetivo(int num_objetivo) const {
  if (esNivelDePrueba() && challenge_activado == 0) return "---";
  if (challenge_activado != 0) {
    // Shows the points for collected items, curses, spells and mana alone, not the total of
    // score().
    if (num_objetivo != 2) return std::to_string(score(1));
    if (cuenta_atras_tiempo == -1) return "\u221E";
    return std::string("-").append(reloj(cuenta_atras_tiempo));
  }
  const int o = objetivoEnHueco(num_objetivo);
  const std::string actual = nActual(num_objetivo);
  switch (o) {
    case 1: return std::to_string(estrella_por_numeroMinDeVidas) + "+";
    case 2: return std::to_string(estrella_por_numeroMinDeMagos) + "+";
    case 3: return reloj(estrella_por_tiempoMenorOIgual);
    case 4: return reloj(estrella_por_tiempoMinSinPerderVidaMenorOIgual) + "+";
    case 5: return actual + "/" + std::to_string(estrella_por_numeroMinDeLanzasRecogidas) + "+";
    case 6: return actual + "/" + std::to_string(estrella_por_numeroMinDeBalasRecogidas) + "+";
    case 7: return actual + "/" + std::to_string(estrella_por_numeroDeMaldicionesRecibidasMenorOIgual);
    case 8: return actual + "/" + std::to_string(estrella_por_numeroDeHechizosLanzadosMenorOIgual);
    // Aims 9 and 10 have no number to show: "OK" stands while they hold and the text is empty
    // otherwise. For aim 9 it stays empty until reset() once the counter has left 0.
    case 9: return info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea == 0 ? "OK" : "";
    case 10: return nivel && nivel->obstaculosEnPantalla() ? "" : "OK";
    default: return "";
  }
}

void GestionObjetivos::showObjetivo(int num_objetivo, int posX, int posY) {
  auto* hudNivel = nivel ? nivel->panelObjetivos() : nullptr;
  if (!hudNivel) return;
  auto& hud = *hudNivel;
  if (auto icono = nTileObjetivo(num_objetivo)) {
    // Slots lie 99 apart: slot 1 puts its icon at posX + 98 and slot 2 at posX + 197.
    icono->x = posX + 98 + 99 * (num_objetivo - 1);
    icono->y = posY - 1;
    hud.addChild(icono);
  }
  auto texto = plat::makeSmallShared<plat::TextField>();
  // actualizarObjetivo() finds the field again by this name, so both must build it the same way.
  texto->name = "textoObjetivo" + std::to_string(num_objetivo);
  texto->selectable = false;
  texto->x = posX + 95 + 99 * (num_objetivo - 1);
  texto->y = posY + 52;
  texto->setTextFormat(TextoContador::formato());
  texto->setAutoSize(plat::AutoSize::Center);
  TextoContador::escribir(*texto, nObjetivo(num_objetivo));
  hud.addChild(texto);
}

void GestionObjetivos::actualizarObjetivo(int num_objetivo) {
  auto* hud = nivel ? nivel->panelObjetivos() : nullptr;
  if (!hud) return;
  auto hijo = hud->getChildByName("textoObjetivo" + std::to_string(num_objetivo));
  // If the slot has not been shown yet, there is no child, the cast yields null and the update is
  // skipped.
  auto* texto = dynamic_cast<plat::TextField*>(hijo.get());
  if (!texto) return;
  TextoContador::escribir(*texto, nObjetivo(num_objetivo));
}

void GestionObjetivos::reset() {
  // Keep the hub reference; every other field goes back to its default.
  challenge_activado = 0;
  // Challenge state and aims are wiped too, so a level has to set its own after this call, not
  // before.
  cuenta_atras_tiempo = -1;
  for (int o = 1; o <= NUM_OBJETIVOS; ++o) limpiarObjetivo(o);
  info_perderUnaVidaAntesDeTiempo = 0;
  info_lanzasRecogidas = 0;
  info_balasRecogidas = 0;
  info_maldicionesRecibidas = 0;
  info_hechizosLanzados = 0;
  info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea = 0;
  info_manaRecogidoEnemigosMuertos = 0;
  balasCanonSoltadas = 0;
  eventosBloquesHielo = 0;
  bloquesHieloCreados = 0;
  recargasMana = 0;
}

// "lineas" lists all six parts in every mode, while the total leaves out parts 5 and 6 when there
// is no countdown, so the lines need not add up to it.
nlohmann::json GestionObjetivos::estadoDump() const {
  return {
      {"challenge_activado", challenge_activado},
      {"cuenta_atras_tiempo", cuenta_atras_tiempo},
      {"objetivos",
       {{"estrella_por_numeroMinDeVidas", estrella_por_numeroMinDeVidas},
        {"estrella_por_numeroMinDeMagos", estrella_por_numeroMinDeMagos},
        {"estrella_por_tiempoMenorOIgual", estrella_por_tiempoMenorOIgual},
        {"estrella_por_tiempoMinSinPerderVidaMenorOIgual", estrella_por_tiempoMinSinPerderVidaMenorOIgual},
        {"estrella_por_numeroMinDeLanzasRecogidas", estrella_por_numeroMinDeLanzasRecogidas},
        {"estrella_por_numeroMinDeBalasRecogidas", estrella_por_numeroMinDeBalasRecogidas},
        {"estrella_por_numeroDeMaldicionesRecibidasMenorOIgual",
         estrella_por_numeroDeMaldicionesRecibidasMenorOIgual},
        {"estrella_por_numeroDeHechizosLanzadosMenorOIgual",
         estrella_por_numeroDeHechizosLanzadosMenorOIgual},
        {"estrella_por_noLleguenLosEnemigosALaUltimaLinea",
         estrella_por_noLleguenLosEnemigosALaUltimaLinea},
        {"estrella_por_DestruirTodasLasBarricadas", estrella_por_DestruirTodasLasBarricadas}}},
      {"huecos", {nObjetivo(1), nObjetivo(2)}},
      {"score",
       {{"total", score()},
        {"lineas", {score(1), score(2), score(3), score(4), score(5), score(6)}}}},
      {"eventos",
       {{"balasCanonSoltadas", balasCanonSoltadas},
        {"eventosBloquesHielo", eventosBloquesHielo},
        {"bloquesHieloCreados", bloquesHieloCreados},
        {"recargasMana", recargasMana}}},
      {"info",
       {{"info_perderUnaVidaAntesDeTiempo", info_perderUnaVidaAntesDeTiempo},
        {"info_lanzasRecogidas", info_lanzasRecogidas},
        {"info_balasRecogidas", info_balasRecogidas},
        {"info_maldicionesRecibidas", info_maldicionesRecibidas},
        {"info_hechizosLanzados", info_hechizosLanzados},
        {"info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea",
         info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea},
        {"info_manaRecogidoEnemigosMuertos", info_manaRecogidoEnemigosMuertos}}},
  };
}

// ---- Challenges -------------------------------------------------------------------------------

void GestionObjetivos::especialChallenge() {
  // Meant for one call per second of play: each call takes 1 from a countdown in seconds, and in
  // the endless challenge several calls within second 60 would each renew the mana.
  if (!nivel) return;
  if (cuenta_atras_tiempo == -1) {
    // True at seconds 0, 60, 120 and so on.
    if (segundosJugados(nivel) % 60 == 0) {
      nivel->fijarMana(200);
      recargasMana += 1;
    }
    return;
  }
  // Once the level is won the countdown stands still, and with it the time points in score(2).
  if (nivel->nivelGanado()) return;
  cuenta_atras_tiempo -= 1;
  // Returning here matters because 0 is a multiple of both 20 and 30: the last tick would
  // otherwise still set off a cannonball or ice blocks.
  if (cuenta_atras_tiempo <= 0) {
    cuenta_atras_tiempo = 0;
    nivel->ganarDesafio();
    return;
  }
  // Counting down from 240, this holds at 220, 200 and so on down to 20, eleven times in all.
  if (challenge_activado == 1 && cuenta_atras_tiempo % 20 == 0) {
    nivel->soltarBalaCanon(Utils::aleatorio(0, 8));
    balasCanonSoltadas += 1;
  }
  // Checked at 450, 420 and so on down to 30. With 25 enemies on screen the blocks still come if
  // enemigosDesdeLaLinea(5) gives 0, but not while more than three ice blocks stand.
  if (challenge_activado == 2 && cuenta_atras_tiempo % 30 == 0 && nivel->bloquesHieloEnPantalla() <= 3 &&
      (nivel->enemigosEnPantalla() < 18 || nivel->enemigosDesdeLaLinea(5) == 0)) {
    // Counts the event even if no cell qualifies; bloquesHieloCreados counts the single blocks.
    eventosBloquesHielo += 1;
    for (int pos : Utils::shuffleAndPick(candidatosBloquesHielo(), numBloquesHielo())) {
      nivel->crearBloqueHielo(pos);
      bloquesHieloCreados += 1;
    }
  }
}

std::vector<int> GestionObjetivos::candidatosBloquesHielo() const {
  std::vector<int> candidatos;
  if (!nivel) return candidatos;
  const bool hayHielo = nivel->bloquesHieloEnPantalla() >= 1;
  // In a grid nine cells wide these are rows 4 and 5, counted from 0: 36 / 9 = 4 and 53 / 9 = 5.
  for (int pos = 36; pos <= 53; ++pos) {
    const int columna = pos % 9;
    if (!nivel->celdaVacia(pos) || !noTieneEnLaColumnaOrcoBomba(pos)) continue;
    // In row 4 the cell above must be empty too: position 40 needs 31 free.
    if (pos < 45 && !nivel->celdaVacia(pos - 9)) continue;
    // The edge cells 36, 44, 45 and 53 qualify only when at least one ice block is already on
    // screen.
    if ((columna == 0 || columna == 8) && !hayHielo) continue;
    candidatos.push_back(pos);
  }
  return candidatos;
}

uint32_t GestionObjetivos::numBloquesHielo() const {
  if (!nivel) return 0;
  // Two wizards and three lives give max(2, 4) = 4 blocks.
  return std::max(nivel->magosEnPantalla(), 1 + nivel->vidasRestantes());
}

bool GestionObjetivos::noTieneEnLaColumnaOrcoBomba(int pos) const {
  // Steps up the column one row at a time, the cell itself included: from 40 it looks at 31, 22,
  // 13 and 4. Without a level it finds nothing and the answer is true.
  for (int i = pos; i >= 0; i -= 9)
    if (nivel && nivel->orcoBombaEn(i)) return false;
  return true;
}

int32_t GestionObjetivos::score(int select) const {
  const bool cuentaAtras = cuenta_atras_tiempo != -1;
  switch (select) {
    case 1:
      // Three spears and one cannonball give 150 + 500 = 650.
      return info_lanzasRecogidas * 50 + info_balasRecogidas * 500 + info_maldicionesRecibidas * 20 +
             info_hechizosLanzados * 40 + info_manaRecogidoEnemigosMuertos * 10;
    case 2:
      // The 240 and 480 repeat the starting countdowns of challenges 1 and 2. With 180 left of
      // 240, 60 seconds have passed and give 6000 points.
      if (cuentaAtras && challenge_activado == 1) return (240 - cuenta_atras_tiempo) * 100;
      if (cuentaAtras && challenge_activado == 2) return (480 - cuenta_atras_tiempo) * 100;
      return static_cast<int32_t>(segundosJugados(nivel)) * 100;
    case 3: return static_cast<int32_t>(nivel ? nivel->magosEnPantalla() : 0) * 300;
    case 4: return info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea * 200;
    case 5: return nivel ? nivel->manaNivel() : 0;
    case 6: return nivel && nivel->vidasRestantes() >= 1 ? 1000 : 0;
    case 0:
      // Without a countdown the total stops at part 4, so remaining mana and the 1000 for a life
      // left do not count. With one it falls through to the sum of all six, which is also the
      // answer for a select outside 0 to 6.
      if (!cuentaAtras) return score(1) + score(2) + score(3) + score(4);
      [[fallthrough]];
    default: return score(1) + score(2) + score(3) + score(4) + score(5) + score(6);
  }
}

}  // namespace brakmoor
