#pragma once
// The ball: its speed and heading, its frame step (walls, wizards, bottom, board, grid, layer),
// the spell modes, the launch from the board, pause, resume and removal.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/EnumID.h"
#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class LanzadorBola;
class Objeto;
class EstructuraImpactado;

class Bola : public SpriteTile, public EnNivel {
 public:
  // Face codes of a hit.
  static constexpr unsigned NINGUNA = 0;
  static constexpr unsigned IZDA = 1;
  static constexpr unsigned DCHA = 2;
  static constexpr unsigned ARRIBA = 3;
  static constexpr unsigned ABAJO = 4;
  static constexpr double LADO_AREA = 24;

  Bola();
  ~Bola() override;

  double velocidad = 0;
  bool enTabla = true;
  bool contacto = false;
  int modoBola = EnumID::GOLPE_FISICO;
  uint32_t manaPorRebote = 3;
  std::shared_ptr<plat::Shape> area;
  std::shared_ptr<LanzadorBola> lanzadorBola;
  bool ajustado = false;
  uint32_t filaDepth = 8;
  int contadorChispitas = 0;
  MultiTimer multiTimer;

  // The heading, always stored through the clamp table.
  double direccion() const { return direccion_; }
  void direccion(double valor);
  double direccionRad() const;
  // What the setter stores for a written value.
  static double normalizarDireccion(double valor);

  // One frame's step: velocidad * 30 / frame rate.
  double distanciaFrame() const;
  void avanzar();
  void avanzar(double distancia);
  double avanceX() const { return avanceX(distanciaFrame()); }
  double avanceX(double distancia) const;
  double avanceY() const { return avanceY(distanciaFrame()); }
  double avanceY(double distancia) const;

  void iniciarLanzadorBola();
  // A press on the board arms the launch: the next release launches (see activarListenerMouseUp).
  void armarLanzamiento();
  void lanzarBola(plat::Event* event = nullptr);
  void activarListenerMouseUp(plat::Event* event = nullptr);
  bool lanzamientoArmado() const;

  void activarHechizo(int ID);
  void hechizoConcluso();
  void desconvocarBola();

  void pausar() override;
  void reanudar() override;
  void kill() override;

  // The frame step.
  void accionesFrame();

  // Grid collision pieces.
  std::vector<unsigned> getDireccionesValidas() const;
  void colisionObjetos();
  void rebotar(EstructuraImpactado& registro);
  void impactarObjeto(Objeto& objeto, int IDImpacto, unsigned cara = NINGUNA);
  void impactoMagico(Objeto& objeto, unsigned cara);
  void rebotarHacia(unsigned cara, double X, double Y, double S);
  void colocarRayo(double x1, double y1, double x2, double y2);
  void setSprites(int modo);

  nlohmann::json estadoDump() const;
  // Registers the dump section of the balls, the board and the wizards.
  static void registrarEstado();

 private:
  // The frame step, the armed launch (a release launches) and the resume latch (a release arms
  // the launch).
  plat::Connection paso_, lanzar_, activar_;
  void armar(plat::Stage& s);
  void suscribirFrame();
  void desuscribirFrame();
  void paredes();
  void sumarManaRebote();
  bool tocarMagos();
  void rebotarEnTabla();
  void actualizarCapa();
  void destello();
  std::shared_ptr<Bola> propia();
  bool bolaLanzada() const;

  double direccion_ = 0;
  double reduccionHielo_ = 0;  // speed taken away by ice modes still to be given back
};

using BolaPtr = std::shared_ptr<Bola>;

}  // namespace brakmoor
