#include "core/Arranque.h"

#include <chrono>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Idioma.h"
#include "core/MainClip.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "platform/CrashReport.h"
#include "platform/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/headless/StateDump.h"
#include "platform/storage/SharedObject.h"

using namespace brakmoor;

void arrancarJuego(const std::shared_ptr<plat::Stage>& stage, const plat::RunOptions& opciones,
                   std::function<std::string()> dondeNivel) {
  const uint64_t semilla = opciones.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Utils::sembrar(semilla);
  // Where a failing frame was, for its message and report; the seed lets the report be replayed.
  plat::CrashReport::setContext([semilla, dondeNivel = std::move(dondeNivel)] {
    std::string donde = dondeNivel ? dondeNivel() : std::string();
    if (donde.empty()) donde = "no level";
    return donde + ", seed " + std::to_string(semilla);
  });
  Fotograma::setStage(stage);

  auto MAIN = MainClip::crear();
  stage->addChild(MAIN);
  stage->setLogicalRoot(MAIN);

  AjustesJuego ajustes;
  ajustes.configuracion.system = opciones.system;
  // What the command line says of the device overrides what the system reports.
  if (opciones.os) plat::Device::setManufacturer(*opciones.os);
  if (opciones.deviceLanguage) plat::Device::setLanguage(*opciones.deviceLanguage);
  ajustes.fabricante = plat::Device::manufacturer();
  if (!opciones.saveDir.empty()) plat::SharedObject::setFolder(opciones.saveDir);
  const std::string carpeta = plat::assetFolder(opciones);
  ajustes.assetDir = carpeta;
  Game::prepararInstancia(std::move(ajustes));

  Game* game = nullptr;
  try {
    // Sound: the device in a window, a silent clock headless. Ends and loop restarts reach the
    // game at the start of each frame.
    std::shared_ptr<plat::Audio> audio = plat::Audio::open(!opciones.headless);
    Sonido::init(audio, carpeta);
    plat::addFrameHook([audio](double segundos) { audio->advance(segundos); });
    plat::addShutdownHook([] { Sonido::shutdown(); });
    plat::StateDump::registerSection("sonido", [] { return Sonido::dump(); });
    Idioma::cargarFicheros(carpeta);
    game = &Game::instance();
  } catch (const std::exception& e) {
    throw plat::RunError(e.what());
  }
  // A save that failed on the writer's thread, or the start-up's word on the save, reaches the
  // screen on the next frame.
  plat::addFrameHook([](double) {
    if (Game::hasInstance()) Game::instance().atenderGuardados();
  });
  MAIN->game = game;
  game->STAGE = stage;
  game->MAIN = MAIN;
  game->inicio();

  plat::StateDump::registerSection("game", [] {
    return Game::hasInstance() ? Game::instance().estadoDump() : nlohmann::json();
  });
}
