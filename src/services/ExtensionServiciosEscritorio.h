#pragma once
// The core-services extension of the desktop, over what SDL already offers: message boxes through
// SDL_ShowMessageBox (a headless run never opens one: it records the box and answers with the
// chosen button), the background and foreground events from the window's focus, and no network
// reading. Motion, text input and vibration are not offered.
#include <memory>
#include <string>
#include <vector>

#include "platform/Connection.h"
#include "services/ExtensionCoreServices.h"

namespace plat {
class Stage;
}

namespace brakmoor {

class ExtensionServiciosEscritorio : public ExtensionCoreServices {
 public:
  // stage: the focus events' source (none: no such events). sinVentana: record the boxes.
  ExtensionServiciosEscritorio(std::shared_ptr<plat::Stage> stage, bool sinVentana);

  struct Cuadro {
    std::string titulo, mensaje;
    std::vector<std::string> botones;
  };
  // Headless: the boxes asked for, and the button the next box answers with (-1: closed by
  // the window's close button or Escape).
  std::vector<Cuadro> cuadros;
  int respuesta = 0;

  bool isSupported() override { return true; }
  std::optional<LecturaRed> leerRed() override { return std::nullopt; }
  void escucharRed(std::function<void(const LecturaRed&)>) override {}
  void escucharPrimerPlano(std::function<void()> alMinimizar, std::function<void()> alMaximizar) override;
  bool isMotionAvailable() override { return false; }
  void startMotion() override {}
  void stopMotion() override {}
  Movimiento leerMovimiento() override { return {}; }
  bool dialogoConfirmacion(const std::string& titulo, const std::string& mensaje, const std::string& boton,
                           AlCerrar alCerrar) override;
  bool dialogoSiNo(const std::string& titulo, const std::string& mensaje, const std::string& si,
                   const std::string& no, AlCerrar alCerrar) override;
  bool dialogoSelector(const std::string& titulo, const std::vector<std::string>& elementos, int numero,
                       const std::string& extra1, const std::string& extra2, AlCerrar alCerrar) override;
  bool dialogoEntrada(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, Teclado, int, bool, AlCerrar) override {
    return false;
  }
  bool dialogoCredenciales(const std::string&, const std::string&, const std::string&, const std::string&, int,
                           int, AlCerrar) override {
    return false;
  }
  bool vibrar() override { return false; }

 private:
  // The pressed button's place, or -1.
  int mostrar(const std::string& titulo, const std::string& mensaje, const std::vector<std::string>& botones,
              bool escapeEsUltimo = true);
  std::shared_ptr<plat::Stage> stage_;
  bool sinVentana_;
  std::vector<plat::Connection> foco_;
};

}  // namespace brakmoor
