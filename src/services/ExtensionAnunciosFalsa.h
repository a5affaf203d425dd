#pragma once
// A scripted stand-in for the video-advert network, for tests and headless runs on the desktop:
// a video ready at once, ready after some frames, never ready, ready but failing when shown, or
// an extension the device does not support. Frames are counted by the wrapper's once-a-frame
// collection of events; a shown video starts on the next frame and ends FOTOGRAMAS_VIDEO later.
#include <optional>
#include <string>
#include <vector>

#include "services/ExtensionAdColony.h"

namespace brakmoor {

struct GuionAnuncios {
  enum class Tipo { Listo, Tarde, Nunca, Falla, NoSoportada };
  Tipo tipo = Tipo::Listo;
  int fotogramas = 0;  // Tarde: frames after Init until a video is ready

  // "ready", "later:N", "never", "fail" or "unsupported"; none for anything else.
  static std::optional<GuionAnuncios> leer(const std::string& texto);
  std::string texto() const;
};

class ExtensionAnunciosFalsa : public ExtensionAdColony {
 public:
  static constexpr int FOTOGRAMAS_VIDEO = 30;

  // modo picks the status words: 1 those of iOS, else those of Android.
  ExtensionAnunciosFalsa(GuionAnuncios guion, int modo);

  bool isSupported() override;
  void registrarEventos() override;
  void configure(const std::string& version, const std::string& appId,
                 const std::vector<std::string>& zonas) override;
  std::string statusForZone(const std::string& zona) override;
  bool isVideoAvailable(const std::string& zona) override;
  void showVideoAd(const std::string& zona) override;
  std::vector<Evento> eventosPendientes() override;

  // What the wrapper did, for tests.
  std::vector<std::string> configuracion;  // version, app id, zones
  int videosPedidos = 0;

 private:
  bool disponible() const;
  GuionAnuncios guion_;
  int modo_;
  bool registrada_ = false;
  int fotograma_ = 0;
  bool avisada_ = false;        // the availability event went out
  int inicioVideo_ = -1;        // frame the shown video starts, or -1
  bool videoConExito_ = false;
  std::vector<Evento> cola_;
};

}  // namespace brakmoor
