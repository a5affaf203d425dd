/*
 * Offers dialogs through blocking message boxes and forwards the stage's focus events. Each dialog
 * runs mostrar to the end and calls alCerrar before returning, so the result has already been
 * reported when the caller gets true.
 */
#include "services/ExtensionServiciosEscritorio.h"

#include <SDL.h>

#include <utility>

#include "platform/Stage.h"

namespace brakmoor {

ExtensionServiciosEscritorio::ExtensionServiciosEscritorio(std::shared_ptr<plat::Stage> stage, bool sinVentana)
    : stage_(std::move(stage)), sinVentana_(sinVentana) {}

void ExtensionServiciosEscritorio::escucharPrimerPlano(std::function<void()> alMinimizar,
                                                       std::function<void()> alMaximizar) {
  if (!stage_) return;
  // A repeated call replaces the previous pair of connections instead of adding to it.
  foco_.clear();
  foco_.push_back(stage_->addEventListener(plat::EventType::Deactivate, {this, "alMinimizar"},
                                           [f = std::move(alMinimizar)](plat::Event&) { f(); }));
  foco_.push_back(stage_->addEventListener(plat::EventType::Activate, {this, "alMaximizar"},
                                           [f = std::move(alMaximizar)](plat::Event&) { f(); }));
}

int ExtensionServiciosEscritorio::mostrar(const std::string& titulo, const std::string& mensaje,
                                          const std::vector<std::string>& botones, bool escapeEsUltimo) {
  if (sinVentana_) {
    cuadros.push_back({titulo, mensaje, botones});
    // A scripted answer beyond the last button counts as closing the box: 2 with two buttons gives
    // -1.
    return respuesta < int(botones.size()) ? respuesta : -1;
  }
  std::vector<SDL_MessageBoxButtonData> datos;
  // Return presses the first button and Escape the last, unless escapeEsUltimo is false; a lone
  // button can carry both marks.
  for (size_t i = 0; i < botones.size(); ++i) {
    Uint32 marcas = 0;
    if (i == 0) marcas |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (escapeEsUltimo && i + 1 == botones.size()) marcas |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // The label pointers refer into botones, which must outlive the box. The id is the position,
    // so SDL's answer can be returned unchanged.
    datos.push_back({marcas, int(i), botones[i].c_str()});
  }
  const SDL_MessageBoxData caja{SDL_MESSAGEBOX_INFORMATION, nullptr, titulo.c_str(), mensaje.c_str(),
                                int(datos.size()), datos.data(), nullptr};
  int pulsado = -1;
  // A box that could not be opened is reported like one closed without a choice.
  if (SDL_ShowMessageBox(&caja, &pulsado) != 0) return -1;
  return pulsado;
}

bool ExtensionServiciosEscritorio::dialogoConfirmacion(const std::string& titulo, const std::string& mensaje,
                                                       const std::string& boton, AlCerrar alCerrar) {
  const int i = mostrar(titulo, mensaje, {boton});
  // Escape presses the only button and gives its label; closing the window gives an empty one.
  alCerrar({i == 0 ? boton : "", -1, "", "", ""});
  return true;
}

bool ExtensionServiciosEscritorio::dialogoSiNo(const std::string& titulo, const std::string& mensaje,
                                               const std::string& si, const std::string& no, AlCerrar alCerrar) {
  const int i = mostrar(titulo, mensaje, {si, no});
  // Closing the box counts as the second answer, as Escape does.
  alCerrar({i == 0 ? si : no, -1, "", "", ""});
  return true;
}

bool ExtensionServiciosEscritorio::dialogoSelector(const std::string& titulo,
                                                   const std::vector<std::string>& elementos, int,
                                                   const std::string&, const std::string&, AlCerrar alCerrar) {
  // Escape or closing the box cancels the choice.
  const int i = mostrar(titulo, "", elementos, false);
  // Passes the position on, with -1 for a cancelled choice; the caller turns it into a label.
  alCerrar({"", i, "", "", ""});
  return true;
}

}  // namespace brakmoor
