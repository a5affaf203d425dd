#pragma once
// What the core-services wrapper asks of the platform's native extension: network reachability,
// background and foreground events, device motion, native dialogs and vibration. Every dialog
// reports its dismissal through the function it is given; a dialog or service that the device
// cannot offer answers false.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brakmoor {

class ExtensionCoreServices {
 public:
  enum class TipoRed { Ninguna, Movil, Wifi, Otra };
  struct LecturaRed {
    bool alcanzable = false;
    TipoRed tipo = TipoRed::Ninguna;
  };
  struct Movimiento {
    double roll = 0, pitch = 0, yaw = 0, qw = 0, qx = 0, qy = 0, qz = 0;
  };
  enum class Teclado { Texto, Email, Numero };
  // How a dialog was dismissed: the pressed button's label, the chosen item's place (-1
  // cancelled), the entered text, the user name and the password, as they apply.
  struct Cierre {
    std::string boton;
    int eleccion = -1;
    std::string texto, usuario, password;
  };
  using AlCerrar = std::function<void(const Cierre&)>;

  virtual ~ExtensionCoreServices() = default;
  virtual bool isSupported() = 0;
  // None: the device gives no reading.
  virtual std::optional<LecturaRed> leerRed() = 0;
  virtual void escucharRed(std::function<void(const LecturaRed&)> alCambiar) = 0;
  virtual void escucharPrimerPlano(std::function<void()> alMinimizar, std::function<void()> alMaximizar) = 0;
  virtual bool isMotionAvailable() = 0;
  virtual void startMotion() = 0;
  virtual void stopMotion() = 0;
  virtual Movimiento leerMovimiento() = 0;
  virtual bool dialogoConfirmacion(const std::string& titulo, const std::string& mensaje,
                                   const std::string& boton, AlCerrar alCerrar) = 0;
  virtual bool dialogoSiNo(const std::string& titulo, const std::string& mensaje, const std::string& si,
                           const std::string& no, AlCerrar alCerrar) = 0;
  virtual bool dialogoSelector(const std::string& titulo, const std::vector<std::string>& elementos,
                               int numero, const std::string& extra1, const std::string& extra2,
                               AlCerrar alCerrar) = 0;
  virtual bool dialogoEntrada(const std::string& titulo, const std::string& mensaje, const std::string& ok,
                              const std::string& inicial, const std::string& cancelar, Teclado teclado,
                              int longitudMaxima, bool seguro, AlCerrar alCerrar) = 0;
  virtual bool dialogoCredenciales(const std::string& titulo, const std::string& mensaje, const std::string& ok,
                                   const std::string& cancelar, int maxUsuario, int maxPassword,
                                   AlCerrar alCerrar) = 0;
  virtual bool vibrar() = 0;
};

}  // namespace brakmoor
