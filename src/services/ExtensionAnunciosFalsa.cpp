/*
 * Plays a scripted advert against a frame counter that moves only when eventosPendientes is
 * called. Showing a video just records its start frame; its start, reward and end events come out
 * of later collections. Availability is announced only after registrarEventos, and once per
 * object.
 */
#include "services/ExtensionAnunciosFalsa.h"

#include <charconv>
#include <utility>

namespace brakmoor {

std::optional<GuionAnuncios> GuionAnuncios::leer(const std::string& texto) {
  if (texto == "ready") return GuionAnuncios{Tipo::Listo, 0};
  if (texto == "never") return GuionAnuncios{Tipo::Nunca, 0};
  if (texto == "fail") return GuionAnuncios{Tipo::Falla, 0};
  if (texto == "unsupported") return GuionAnuncios{Tipo::NoSoportada, 0};
  const std::string prefijo = "later:";
  // At least one and at most six characters may follow the prefix, so the number fits an int:
  // "later:12" gives 12 frames, "later:" gives none.
  if (texto.rfind(prefijo, 0) != 0 || texto.size() == prefijo.size() || texto.size() > prefijo.size() + 6)
    return std::nullopt;
  int n = 0;
  const char* fin = texto.data() + texto.size();
  auto [p, ec] = std::from_chars(texto.data() + prefijo.size(), fin, n);
  // Parsing must reach the end of the text, which refuses "later:1x"; from_chars accepts a minus
  // sign, hence the test for negatives.
  if (ec != std::errc() || p != fin || n < 0) return std::nullopt;
  return GuionAnuncios{Tipo::Tarde, n};
}

std::string GuionAnuncios::texto() const {
  switch (tipo) {
    case Tipo::Listo: return "ready";
    case Tipo::Tarde: return "later:" + std::to_string(fotogramas);
    case Tipo::Nunca: return "never";
    case Tipo::Falla: return "fail";
    case Tipo::NoSoportada: return "unsupported";
  }
  return "";
}

ExtensionAnunciosFalsa::ExtensionAnunciosFalsa(GuionAnuncios guion, int modo) : guion_(guion), modo_(modo) {}

bool ExtensionAnunciosFalsa::isSupported() { return guion_.tipo != GuionAnuncios::Tipo::NoSoportada; }

void ExtensionAnunciosFalsa::registrarEventos() { registrada_ = true; }

void ExtensionAnunciosFalsa::configure(const std::string& version, const std::string& appId,
                                       const std::vector<std::string>& zonas) {
  // Zones start at index 2, where eventosPendientes looks for the first one.
  configuracion = {version, appId};
  configuracion.insert(configuracion.end(), zonas.begin(), zonas.end());
}

// A failing script counts as available, since its failure shows only when the video ends.
bool ExtensionAnunciosFalsa::disponible() const {
  using T = GuionAnuncios::Tipo;
  return guion_.tipo == T::Listo || guion_.tipo == T::Falla ||
         (guion_.tipo == T::Tarde && fotograma_ >= guion_.fotogramas);
}

std::string ExtensionAnunciosFalsa::statusForZone(const std::string&) {
  if (guion_.tipo == GuionAnuncios::Tipo::NoSoportada) return "";
  if (disponible()) return modo_ == 1 ? "3" : "active";
  return modo_ == 1 ? "2" : "loading";
}

bool ExtensionAnunciosFalsa::isVideoAvailable(const std::string&) { return disponible(); }

void ExtensionAnunciosFalsa::showVideoAd(const std::string&) {
  ++videosPedidos;
  if (!disponible()) {
    // Nothing to show: the network closes at once without success.
    if (registrada_) cola_.push_back({Evento::Tipo::Fin, false, "", "", 0});
    return;
  }
  // The next collection advances the counter before comparing. Shown at frame 5, the video starts
  // at 6 and ends at 36.
  inicioVideo_ = fotograma_ + 1;
  videoConExito_ = guion_.tipo != GuionAnuncios::Tipo::Falla;
}

std::vector<ExtensionAdColony::Evento> ExtensionAnunciosFalsa::eventosPendientes() {
  ++fotograma_;
  if (registrada_ && !avisada_ && disponible()) {
    avisada_ = true;
    cola_.push_back({Evento::Tipo::Disponibilidad, true, configuracion.size() > 2 ? configuracion[2] : "", "", 0});
  }
  if (inicioVideo_ >= 0 && fotograma_ == inicioVideo_) cola_.push_back({Evento::Tipo::Inicio, false, "", "", 0});
  if (inicioVideo_ >= 0 && fotograma_ == inicioVideo_ + FOTOGRAMAS_VIDEO) {
    inicioVideo_ = -1;
    // The reward is queued before the end event; a failed video gives only the end.
    if (videoConExito_) cola_.push_back({Evento::Tipo::Recompensa, true, "", "reward", 1});
    cola_.push_back({Evento::Tipo::Fin, videoConExito_, "", "", 0});
  }
  // Hands the queue over and leaves it empty, so each event is delivered once.
  return std::exchange(cola_, {});
}

}  // namespace brakmoor
