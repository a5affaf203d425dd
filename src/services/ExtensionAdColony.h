#pragma once
// What the advert wrapper asks of the video-advert network's native extension. A phone build
// binds the platform's extension; the desktop has none, and the scripted fake stands in for it
// in tests and headless runs. The extension's events are queued and handed over on the game
// thread, once a frame, through eventosPendientes.
#include <string>
#include <utility>
#include <vector>

namespace brakmoor {

class ExtensionAdColony {
 public:
  struct Evento {
    enum class Tipo { Disponibilidad, Inicio, Fin, Recompensa };
    Evento(Tipo t = Tipo::Disponibilidad, bool e = false, std::string z = {}, std::string n = {}, unsigned c = 0)
        : tipo(t), exito(e), zona(std::move(z)), nombre(std::move(n)), cantidad(c) {}
    Tipo tipo;
    bool exito;            // availability flag, or success of the video or the reward
    std::string zona;      // availability: the zone
    std::string nombre;    // reward: the currency name
    unsigned cantidad;     // reward: the amount
  };

  virtual ~ExtensionAdColony() = default;
  virtual bool isSupported() = 0;
  // From now on the four events are queued.
  virtual void registrarEventos() = 0;
  virtual void configure(const std::string& version, const std::string& appId,
                         const std::vector<std::string>& zonas) = 0;
  // iOS: "3" ready, "2" loading; Android: "active" ready, "loading" loading; else no video.
  virtual std::string statusForZone(const std::string& zona) = 0;
  virtual bool isVideoAvailable(const std::string& zona) = 0;
  virtual void showVideoAd(const std::string& zona) = 0;
  // The events since the last call, oldest first.
  virtual std::vector<Evento> eventosPendientes() = 0;
};

}  // namespace brakmoor
