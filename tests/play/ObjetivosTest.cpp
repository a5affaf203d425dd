// The aims, their slots in the HUD, the stars and the result lines; the HUD's counters.
#include <gtest/gtest.h>

#include "Soporte.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "levels/GestionObjetivos.h"

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::Escenario;
using brakmoor::GestionObjetivos;
using Estado = brakmoor::Nivel::EstadoJuego;

// The aims are set before the level starts because the HUD writes their slots while it is built.
// The grid's three orcs stand in cells 9 to 11, on row 1, so the top row is free for the two rows
// of reinforcements (18 / 9).
std::shared_ptr<brakmoor::Nivel> campana(prueba::Partida& p, int id,
                                         const std::function<void(GestionObjetivos&)>& aims,
                                         uint32_t infinitos = 0) {
  auto n = p.nivelNuevo();
  p.game->nivel_actual = id;
  n->formacionInicial_array = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1};
  n->formacionRefuerzos_array.assign(18, 1);
  n->numRefuerzosInfinitos = infinitos;
  aims(*n->gobj);
  n->transicionInicioNivel();
  return n;
}

struct CasoHueco {
  const char* nombre;
  std::function<void(GestionObjetivos&)> fijar;
  std::string hueco1, hueco2;
};

class Huecos : public ::testing::TestWithParam<CasoHueco> {};

// A slot's text depends on the fixed order in which the aims are checked, not on the order in
// which a definition sets them.
TEST_P(Huecos, FollowTheCheckOrder) {
  prueba::Partida p;
  auto n = campana(p, 105, GetParam().fijar);
  EXPECT_EQ(n->gobj->nObjetivo(1), GetParam().hueco1);
  EXPECT_EQ(n->gobj->nObjetivo(2), GetParam().hueco2);
  auto t1 = std::dynamic_pointer_cast<plat::TextField>(n->hud->getChildByName("textoObjetivo1"));
  ASSERT_TRUE(t1);
  EXPECT_EQ(t1->text(), GetParam().hueco1);
  // The field is centred on x = 147, so its left edge moves with the width of the text while its
  // middle stays put.
  EXPECT_DOUBLE_EQ(t1->x + t1->width() / 2, 97 + 50);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, Huecos,
    ::testing::Values(
        CasoHueco{"TimeSetBeforeLives",
                  [](GestionObjetivos& g) {
                    // Time is set first but lives come earlier in the check order, so "3+" takes
                    // slot 1. The 90 seconds read as 1 minute 30 in slot 2.
                    g.estrella_por_tiempoMenorOIgual = 90;
                    g.estrella_por_numeroMinDeVidas = 3;
                  },
                  "3+", "01:30"},
        CasoHueco{"NoLossAndSpears",
                  [](GestionObjetivos& g) {
                    // The spears aim shows the number collected so far before its target, hence
                    // "0/4+" at the start.
                    g.estrella_por_numeroMinDeLanzasRecogidas = 4;
                    g.estrella_por_tiempoMinSinPerderVidaMenorOIgual = 10;
                  },
                  "00:10+", "0/4+"},
        CasoHueco{"CursesZeroIsSet",
                  [](GestionObjetivos& g) {
                    // Zero is a real limit here, meaning no curse at all, so it cannot also stand
                    // for an aim that is not set.
                    g.estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = 0;
                    g.estrella_por_noLleguenLosEnemigosALaUltimaLinea = true;
                  },
                  "0/0", "OK"},
        CasoHueco{"OnlyOneAim", [](GestionObjetivos& g) { g.estrella_por_numeroMinDeMagos = 7; },
                  "7+", ""}),
    [](const ::testing::TestParamInfo<CasoHueco>& i) { return std::string(i.param.nombre); });

TEST(Objetivos, StarsOfAWonLevelAndTheirLines) {
  prueba::Partida p;
  auto n = campana(p, 105, [](GestionObjetivos& g) {
    g.estrella_por_numeroMinDeVidas = 3;
    g.estrella_por_tiempoMinSinPerderVidaMenorOIgual = 10;
  });
  n->vidas = 4;
  auto& g = *n->gobj;
  // The first star is for finishing the level; the second and third each take the next aim that is
  // set, in check order. Here lives (4 against 3) come before the ten seconds without a loss.
  EXPECT_TRUE(g.checkEstrellas(1));
  EXPECT_EQ(g.textoEstrellas(1), "Level finished");
  EXPECT_TRUE(g.checkEstrellas(2));
  EXPECT_EQ(g.textoEstrellas(2), "Lives: 4 (Target: 3)");
  EXPECT_TRUE(g.checkEstrellas(3));
  EXPECT_EQ(g.textoEstrellas(3), "00:10 without losing a life: Yes");
  EXPECT_EQ(p.game->nivel_num_estrellas_dictionary[105], 3);
  EXPECT_FALSE(g.objetivoFijado(1));
  EXPECT_FALSE(g.objetivoFijado(4));
  // checkEstrellas changes state: it uses up the aim it judges. Asking again for the third star
  // finds no aim left and gives neither a star nor a line.
  EXPECT_FALSE(g.checkEstrellas(3));  // both aims consumed
  EXPECT_EQ(g.textoEstrellas(3), "");
}

TEST(Objetivos, AMissedAimGivesNoStar) {
  prueba::Partida p;
  auto n = campana(p, 105, [](GestionObjetivos& g) {
    g.estrella_por_tiempoMenorOIgual = 10;
    g.estrella_por_numeroMinDeMagos = 9;
  });
  for (auto& m : std::vector(Escenario::de(*p.game).magos_array)) {
    m->matarMago(false);
    // Leaving after the first pass kills exactly one wizard, so 8 of the 9 remain and the wizards
    // aim is missed by one.
    break;
  }
  // The division drops the remainder: 659 / 60 gives 10, while one more frame would read as 11
  // seconds and miss the limit.
  n->relojFrames = 11 * 60 - 1;  // 10 whole seconds: the time aim holds
  auto& g = *n->gobj;
  // The result is not needed, but the call must be made: it records the first star. With the
  // second missed and the third won, the stored total is 2.
  g.checkEstrellas(1);
  EXPECT_FALSE(g.checkEstrellas(2));  // wizards come first in the check order
  EXPECT_EQ(g.textoEstrellas(2), "Wizards: 8 (Target: 9)");
  EXPECT_TRUE(g.checkEstrellas(3));
  EXPECT_EQ(g.textoEstrellas(3), "Time: 00:10 (Maximum: 00:10)");
  EXPECT_EQ(p.game->nivel_num_estrellas_dictionary[105], 2);
}

TEST(Objetivos, TheTestLevelShowsDashesAndDebugLines) {
  prueba::Partida p;
  auto n = campana(p, 0, [](GestionObjetivos&) {});
  EXPECT_EQ(n->gobj->nObjetivo(1), "---");
  EXPECT_EQ(n->gobj->nTileObjetivo(1), nullptr);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(n->gobj->checkEstrellas(i));
    EXPECT_EQ(n->gobj->textoEstrellas(i), "DEBUG");
  }
  // The test level grants its three stars without recording them, so nothing is stored under level
  // 0.
  EXPECT_TRUE(p.game->nivel_num_estrellas_dictionary.empty());
}

TEST(Objetivos, ResetPutsEverythingBack) {
  prueba::Partida p;
  GestionObjetivos g;
  g.challenge_activado = 2;
  g.cuenta_atras_tiempo = 240;
  g.estrella_por_DestruirTodasLasBarricadas = true;
  g.estrella_por_numeroMinDeVidas = 1;
  g.info_lanzasRecogidas = 3;
  g.info_manaRecogidoEnemigosMuertos = 9;
  g.reset();
  EXPECT_EQ(g.challenge_activado, 0u);
  EXPECT_EQ(g.cuenta_atras_tiempo, -1);
  // Aims are numbered from 1 and the last number is included. After the reset none of them may
  // read as set, whether its value is a number or a flag.
  for (int o = 1; o <= GestionObjetivos::NUM_OBJETIVOS; ++o) EXPECT_FALSE(g.objetivoFijado(o));
  EXPECT_EQ(g.info_lanzasRecogidas, 0);
  EXPECT_EQ(g.info_manaRecogidoEnemigosMuertos, 0);
}

TEST(Hud, EndlessReinforcementsShowInfinityAndACampaignLevelBeforeSpellsHasNoSpellsButton) {
  prueba::Partida p;
  auto n = campana(p, 105, [](GestionObjetivos& g) { g.estrella_por_numeroMinDeVidas = 1; }, 1);
  EXPECT_EQ(n->hud->refuerzos_txt->text(), "\u221E");
  EXPECT_FALSE(n->hud->botonHechizos);
  EXPECT_FALSE(n->hud->mana_txt);
  EXPECT_FALSE(n->flechaInteractiva);
  n->mana(50);
  EXPECT_EQ(n->mana(), 0);  // the setter ignores mana without a spells button
  // The row enters because campana leaves the top row empty. Bringing it in refreshes the counter,
  // which must keep the infinity sign instead of turning into the number of rows left.
  ASSERT_TRUE(n->gestionarRefuerzos());
  EXPECT_EQ(n->hud->refuerzos_txt->text(), "\u221E");
}

TEST(Hud, TheButtonsSwapEndsWithTheSpellsButtonOption) {
  prueba::Partida p;
  // The option has to be changed before the level starts, because the HUD places its buttons while
  // it is built. Switched off, it puts the spells button at 0 and the pause button at 543, the
  // reverse of the usual places.
  p.game->opciones_magicbright_activado = false;
  auto n = campana(p, 0, [](GestionObjetivos&) {});
  EXPECT_DOUBLE_EQ(n->hud->botonHechizos->x, 0);
  EXPECT_DOUBLE_EQ(n->hud->botonPausa->x, 543);
  ASSERT_TRUE(n->flechaInteractiva);
  EXPECT_DOUBLE_EQ(n->flechaInteractiva->x, 29);
  n->mana(1500);
  // Mana stops at 999, so 1500 is cut down and the counter needs no more than three digits.
  EXPECT_EQ(n->mana(), 999);
  EXPECT_EQ(n->hud->mana_txt->text(), "999");
  EXPECT_TRUE(n->flechaInteractiva->visible);
}

// The mana counter's plate lies over the right-hand button's corner, whichever button stands there:
// it must cover the widest mana text, stay inside the bar and lie between the buttons and the text.
TEST(Hud, TheManaPlateCarriesTheWidestManaTextOverTheRightHandButton) {
  for (bool derecha : {true, false}) {
    SCOPED_TRACE(derecha ? "spells button on the right" : "spells button on the left");
    // The hub is a single shared instance, so it is created inside the loop: its destructor tears
    // the first layout down before the second is built.
    prueba::Partida p;
    p.game->opciones_magicbright_activado = derecha;
    auto n = campana(p, 0, [](GestionObjetivos&) {});
    auto& hud = *n->hud;
    n->mana(999);
    ASSERT_TRUE(hud.placaMana && hud.iconoMana && hud.mana_txt);
    // The three rectangles are measured in the HUD's own coordinates, so they can be compared with
    // each other and with the bar's height of 99.
    const plat::Rect placa = hud.placaMana->getBounds(&hud), texto = hud.mana_txt->getBounds(&hud),
                     icono = hud.iconoMana->getBounds(&hud);
    EXPECT_LE(placa.x, texto.x);
    EXPECT_GE(placa.right(), texto.right());
    EXPECT_LE(placa.y, texto.y + 8);          // the digits' ink starts 8 pixels down
    EXPECT_GE(placa.bottom(), texto.y + 23);  // and is 15 pixels high
    EXPECT_LE(icono.right(), texto.x + 2);    // the crystal stands left of the digits' ink
    EXPECT_GE(icono.x, placa.x);
    EXPECT_GE(placa.y, 0);
    EXPECT_LE(placa.bottom(), 99);
    const auto& derechoBoton = derecha ? static_cast<plat::DisplayObject&>(*hud.botonHechizos)
                                       : static_cast<plat::DisplayObject&>(*hud.botonPausa);
    EXPECT_DOUBLE_EQ(derechoBoton.x, 543);
    for (const plat::DisplayObject* boton : {static_cast<plat::DisplayObject*>(hud.botonPausa.get()),
                                             static_cast<plat::DisplayObject*>(hud.botonHechizos.get())})
      EXPECT_GT(hud.getChildIndex(hud.placaMana.get()), hud.getChildIndex(boton));
    EXPECT_GT(hud.getChildIndex(hud.mana_txt.get()), hud.getChildIndex(hud.iconoMana.get()));
    EXPECT_GT(hud.getChildIndex(hud.iconoMana.get()), hud.getChildIndex(hud.placaMana.get()));
  }
}

TEST(Hud, WithoutSpellsThereIsNoManaPlate) {
  prueba::Partida p;
  auto n = campana(p, 105, [](GestionObjetivos& g) { g.estrella_por_numeroMinDeVidas = 1; });
  // The plate and the crystal exist only along with the spells button, which this campaign level
  // does not have.
  EXPECT_FALSE(n->hud->placaMana);
  EXPECT_FALSE(n->hud->iconoMana);
}

// The font draws "∞" as small as a lower-case letter: the counter writes it larger, and any other
// text goes back to the counters' size; the field stays within the bar.
TEST(Hud, InfinityIsWrittenAsTallAsTheDigits) {
  prueba::Partida p;
  auto n = campana(p, 105, [](GestionObjetivos& g) { g.estrella_por_numeroMinDeVidas = 1; }, 1);
  auto& campo = *n->hud->refuerzos_txt;
  struct Caso {
    const char* texto;
    bool grande;
  };
  // The texts alternate so that the change is tested both ways: a number after the infinity sign
  // must get back the normal size and height, not keep the enlarged ones.
  for (const Caso& c : {Caso{"\u221E", true}, Caso{"7", false}, Caso{"\u221E", true}, Caso{"12", false}}) {
    brakmoor::Hud::escribir(campo, c.texto);
    EXPECT_EQ(campo.textFormat().size > brakmoor::Hud::FONT_SIZE, c.grande) << c.texto;
    EXPECT_EQ(campo.textFormat().size == brakmoor::Hud::FONT_SIZE, !c.grande) << c.texto;
    // The field stays centred on 392 at either size, although its width changes with the text.
    EXPECT_DOUBLE_EQ(campo.x + campo.width() / 2, 392) << c.texto;
    if (!c.grande) {
      EXPECT_DOUBLE_EQ(campo.y, 9) << c.texto;
    }
    EXPECT_GE(campo.y, 0);
    EXPECT_LE(campo.y + campo.height(), 99) << c.texto;
  }
}

// The endless challenge's countdown slot shows "∞" at the same size as the counters' one.
TEST(Hud, TheEndlessChallengesSlotWritesInfinityAsTallAsTheDigits) {
  prueba::Partida p;
  auto n = campana(p, 0, [](GestionObjetivos& g) {
    g.challenge_activado = 3;
    // With this challenge a countdown of -1 means that there is no limit, and the second slot
    // shows the infinity sign instead of a time.
    g.cuenta_atras_tiempo = -1;
  });
  auto t2 = std::dynamic_pointer_cast<plat::TextField>(n->hud->getChildByName("textoObjetivo2"));
  ASSERT_TRUE(t2);
  ASSERT_EQ(t2->text(), "\u221E");
  EXPECT_GT(t2->textFormat().size, brakmoor::Hud::FONT_SIZE);
  auto& contador = *n->hud->refuerzos_txt;
  brakmoor::Hud::escribir(contador, "\u221E");
  EXPECT_EQ(t2->textFormat().size, contador.textFormat().size);
}

TEST(Hud, TheClockReadsMinutesAndSecondsOfPlay) {
  prueba::Partida p;
  auto n = campana(p, 0, [](GestionObjetivos&) {});
  // 60 * 75 + 59 = 4559 frames are 75 whole seconds and 59 spare frames. The spare ones do not
  // round up, so the clock reads 01:15 and not 01:16.
  n->actualizarDatosHud(60 * 75 + 59);
  EXPECT_EQ(n->hud->tiempo_txt->text(), "01:15");
  // The argument is a number of frames to add, not a new reading, so zero leaves the clock as it
  // was.
  n->actualizarDatosHud(0);
  EXPECT_EQ(n->relojFrames, 60u * 75 + 59);
}

}  // namespace
