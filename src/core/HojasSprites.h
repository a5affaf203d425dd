#pragma once
// Geometry of every sprite sheet: the one table that both the art compiler and the
// game read. The game addresses a picture as (sheet, row, column); cell c of a row is
// the rectangle (c * ancho, y, ancho, alto). Only this geometry is fixed; the drawings are free.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace brakmoor::hojas {

// One row of a sheet: a strip of equal cells starting at x 0.
struct Fila {
    int y;        // top pixel line of the row in the sheet picture
    int ancho;    // cell width in sheet pixels
    int alto;     // cell height in sheet pixels
    int frames;   // cells the row holds at least (highest column shown + 1)
    bool sinUso;  // nothing in the game shows this row; its cells may stay empty
};

// One sheet: a field of Game, the picture file in <assets>/sheets/, its drawing scale and rows.
struct Hoja {
    std::string_view campo;    // name of the Game field, e.g. "spritesBoss"
    std::string_view archivo;  // picture file name, e.g. "spritesBoss.png"
    int escala;                // screen pixels per sheet pixel
    std::span<const Fila> filas;
};

// Sheet identifiers, in the order of the table below.
enum class IdHoja : int {
    spritesBoss,
    spritesBolaExplosion,
    spritesIconosFeedback,
    spritesMago,
    spritesObjetosHabilidad,
    spritesTablaPorteadores,
    spritesProyectilesParticulas,
    spritesObjetosMenu,
    spritesFondoMenu,
    spritesFondoMundo,
    spritesPausa,
    spritesTutorial,
    spritesFondo,
    spritesComprasMenu,
    imgCredits,
};

inline constexpr int NUM_HOJAS = 15;
inline constexpr int ESCALA_DEFAULT = 3;

namespace detalle {

constexpr Fila f(int y, int ancho, int alto, int frames) { return {y, ancho, alto, frames, false}; }
constexpr Fila vacia(int y, int ancho, int alto) { return {y, ancho, alto, 1, true}; }

inline constexpr std::array<Fila, 7> boss{{
    f(0, 85, 53, 13),    // boss 1, the guard with a bat
    f(64, 85, 77, 12),   // boss 2, the shield caster
    f(141, 75, 75, 30),  // boss 3, cannon lord: centre 0-9, right 10-19, left 20-29
    f(224, 27, 43, 34),  // boss 4, the warlock's moving cell and its smoke
    f(272, 81, 73, 18),  // boss 5, the ice giant
    f(352, 45, 68, 5),   // boss 6, the fire demon
    vacia(420, 23, 23),
}};

inline constexpr std::array<Fila, 14> bolaExplosion{{
    f(0, 8, 8, 13),      // plain ball and its glint
    f(8, 7, 7, 6),       // plain spark
    f(15, 7, 7, 4),      // second spark kind (death skull)
    f(24, 27, 32, 15),   // magic explosion; 14 waits before a boss death blast
    f(56, 27, 12, 8),    // ground blast
    f(68, 31, 28, 19),   // summoning burst and recall puff
    f(96, 16, 16, 12),   // lightning ball
    f(112, 7, 7, 4),     // electric spark
    f(119, 17, 13, 5),   // lightning bolt, pointing right
    f(132, 35, 35, 13),  // electric blast
    f(167, 8, 8, 10),    // ice ball
    f(175, 6, 6, 6),     // ice spark
    f(181, 10, 10, 1),   // fire ball
    f(191, 8, 8, 5),     // fire spark
}};

inline constexpr std::array<Fila, 15> iconosFeedback{{
    f(0, 5, 5, 1),       // curse: slowness
    f(5, 5, 5, 1),       // curse: confusion
    f(10, 5, 5, 1),      // curse: weakness
    f(15, 33, 33, 1),    // aim: lives left
    f(48, 33, 33, 1),    // aim: wizards alive
    f(81, 33, 33, 1),    // aim: time
    f(114, 33, 33, 1),   // aim: time without losing a life
    f(147, 33, 33, 1),   // aim: spears caught
    f(180, 33, 33, 1),   // aim: cannonballs caught
    f(213, 33, 33, 1),   // aim: curses received
    f(246, 33, 33, 1),   // aim: spells cast
    f(279, 33, 33, 1),   // aim: last line free
    f(312, 33, 33, 1),   // aim: all obstacles destroyed
    f(345, 33, 33, 1),   // challenge score / empty aim slot
    f(378, 33, 33, 1),   // challenge score, Chinese
}};

inline constexpr std::array<Fila, 1> mago{{
    f(0, 25, 23, 11),    // stand, look left, look right, (unused), cast, collapse 5-10
}};

inline constexpr std::array<Fila, 20> objetosHabilidad{{
    f(0, 23, 12, 4),     // ability glow, front layer
    f(12, 23, 13, 4),    // ability glow, back layer
    f(25, 23, 23, 9),    // spear orc
    f(48, 23, 24, 9),    // armoured spear orc
    f(72, 23, 23, 9),    // drummer orc
    f(95, 26, 27, 9),    // shaman orc
    f(122, 23, 26, 4),   // wooden barricade, damage states
    f(148, 26, 49, 12),  // cannon
    f(197, 37, 19, 13),  // ballista
    f(216, 23, 25, 19),  // ghost orc, vanish 9-12, rising 13-18
    vacia(242, 23, 23),
    f(265, 28, 23, 12),  // shield orc; its last line is the bomb orc's first
    f(287, 30, 27, 15),  // bomb orc
    f(314, 23, 33, 2),   // volcanic rock, zone 6 variant on 1
    vacia(341, 23, 21),  // its top 6 lines are the rock's bottom
    f(363, 23, 16, 1),   // ice crust; its last line is the flames' first
    f(378, 23, 23, 3),   // flames
    f(401, 23, 29, 10),  // ice block: 0-5 damage, 6-9 built in place
    vacia(443, 23, 23),
    vacia(466, 23, 23),
}};

inline constexpr std::array<Fila, 4> tablaPorteadores{{
    f(0, 60, 24, 5),     // the board
    f(24, 46, 24, 14),   // porters
    f(48, 46, 14, 4),    // confusion stars
    f(62, 60, 9, 5),     // dust cloud
}};

inline constexpr std::array<Fila, 17> proyectilesParticulas{{
    f(0, 13, 21, 8),     // spear, point down; stuck frames 4-7
    f(21, 10, 10, 1),    // cannonball
    f(31, 21, 9, 10),    // curse orb: slowness
    f(40, 21, 9, 10),    // curse orb: confusion
    f(49, 21, 9, 10),    // curse orb: weakness
    f(58, 8, 8, 8),      // wooden debris
    f(66, 17, 5, 1),     // magic bolt
    f(117, 70, 80, 16),  // big explosion; its last 2 lines are the rock's first
    f(195, 19, 21, 6),   // boss 1's rock
    f(216, 7, 6, 6),     // stone debris
    f(222, 85, 82, 7),   // boss 2's magic shield, ground glow on 6
    f(304, 26, 26, 6),   // shaman's channelling effect
    f(330, 24, 11, 4),   // death skull
    f(341, 8, 8, 6),     // ice debris
    f(349, 26, 26, 5),   // bomb
    f(375, 19, 7, 1),    // ice spike
    vacia(386, 30, 30),
}};

inline constexpr std::array<Fila, 24> objetosMenu{{
    f(0, 88, 32, 2),     // text button: normal, locked
    f(32, 88, 29, 2),    // zone 1 button: open, locked
    f(61, 88, 29, 2),
    f(90, 88, 29, 2),
    f(119, 88, 29, 2),
    f(148, 88, 29, 2),
    f(177, 88, 29, 2),   // zone 6 button
    f(206, 35, 26, 2),   // back button: idle, hover
    f(232, 11, 11, 1),   // star
    f(243, 31, 29, 2),   // level button: idle, hover
    f(272, 20, 20, 2),   // music toggle: off, on
    f(292, 20, 20, 2),   // effects toggle: off, on
    f(312, 20, 20, 2),   // comic button, video icon
    f(332, 160, 80, 1),  // message window
    f(412, 15, 15, 2),   // test button, lock mark
    vacia(427, 15, 15),  // side mark
    f(442, 50, 32, 2),   // option switch: on, off
    f(474, 29, 14, 1),   // level-number pennant
    f(488, 14, 22, 1),   // volume "default" button
    f(510, 14, 22, 2),   // volume steps 1-4: dark, lit
    f(532, 14, 22, 2),
    f(554, 14, 22, 2),
    f(576, 14, 22, 2),
    f(598, 14, 19, 3),   // hint arrow
}};

inline constexpr std::array<Fila, 3> fondoMenu{{
    f(0, 213, 346, 1),   // main menu
    f(346, 214, 346, 1), // zone selection and challenges
    f(692, 214, 346, 1), // options and language
}};

inline constexpr std::array<Fila, 9> fondoMundo{{
    f(0, 213, 346, 1),   // zone maps, row = zone - 1
    f(346, 213, 346, 1),
    f(692, 213, 346, 1),
    f(1038, 213, 346, 1),
    f(1384, 213, 346, 1),
    f(1730, 213, 346, 1),
    f(2076, 213, 24, 1), // title strip
    f(2100, 47, 18, 5),  // the word "zone", one frame per language group
    f(2118, 18, 22, 6),  // zone digits 1-6
}};

inline constexpr std::array<Fila, 19> pausa{{
    f(0, 214, 33, 1),    // HUD bar
    f(33, 33, 33, 2),    // reset
    f(66, 33, 33, 2),    // menu
    f(99, 33, 33, 2),    // continue
    f(132, 33, 33, 2),   // cancel
    f(165, 33, 33, 2),   // next level
    f(198, 33, 33, 2),   // pause
    f(231, 33, 33, 3),   // spells: ready, open, not usable
    f(264, 33, 33, 5),   // spell buttons: magic arrow ...
    f(297, 33, 33, 5),   // lightning
    f(330, 33, 33, 5),   // ice
    f(363, 33, 33, 5),   // fire
    f(396, 33, 33, 5),   // extra ball
    vacia(429, 33, 33),  // the metal spell has no button
    f(462, 214, 8, 1),   // boss life-bar frame
    f(470, 48, 50, 2),   // tutorial finger: idle, pressing
    f(520, 10, 12, 1),   // mana icon
    f(532, 133, 33, 2),  // expanded list strip: right, left
    f(565, 133, 33, 2),  // compact list strip: left, right
}};

inline constexpr std::array<Fila, 26> tutorial{{
    f(0, 201, 268, 1),   // the tutorial window
    f(268, 38, 34, 1),   // page pictures 1-25
    f(302, 88, 97, 1),
    f(399, 28, 28, 1),
    f(427, 104, 93, 1),
    f(520, 36, 89, 1),
    f(609, 38, 28, 1),
    f(637, 85, 74, 1),
    f(711, 62, 55, 1),
    f(766, 62, 55, 1),
    f(821, 62, 55, 1),
    f(876, 86, 89, 1),
    f(965, 106, 89, 1),
    f(1054, 86, 89, 1),
    f(1143, 135, 62, 1),
    f(1205, 136, 89, 1),
    f(1294, 28, 28, 1),
    f(1322, 28, 28, 1),
    f(1350, 55, 55, 1),
    f(1405, 28, 28, 1),
    f(1433, 80, 55, 1),
    f(1488, 28, 28, 1),
    f(1516, 80, 28, 1),
    f(1544, 55, 55, 1),
    f(1599, 28, 28, 1),
    f(1627, 110, 56, 1),
}};

inline constexpr std::array<Fila, 6> fondo{{
    f(0, 214, 346, 1),   // zone 1 levels, test level, challenge 1
    f(346, 214, 346, 1), // zone 2
    f(693, 214, 346, 1), // zone 3
    f(1040, 214, 346, 1),// zone 4
    f(1387, 214, 346, 1),// zone 5, challenge 2
    f(1734, 214, 346, 1),// zone 6, challenge 3
}};

inline constexpr std::array<Fila, 1> comprasMenu{{f(0, 165, 190, 1)}};
inline constexpr std::array<Fila, 1> credits{{f(0, 280, 200, 1)}};

}  // namespace detalle

inline constexpr std::array<Hoja, NUM_HOJAS> HOJAS{{
    {"spritesBoss", "spritesBoss.png", 3, detalle::boss},
    {"spritesBolaExplosion", "spritesBolaExplosion.png", 3, detalle::bolaExplosion},
    {"spritesIconosFeedback", "spritesIconosFeedback.png", 3, detalle::iconosFeedback},
    {"spritesMago", "spritesMago.png", 3, detalle::mago},
    {"spritesObjetosHabilidad", "spritesObjetosHabilidad.png", 3, detalle::objetosHabilidad},
    {"spritesTablaPorteadores", "spritesTablaPorteadores.png", 3, detalle::tablaPorteadores},
    {"spritesProyectilesParticulas", "spritesProyectilesParticulas.png", 3, detalle::proyectilesParticulas},
    {"spritesObjetosMenu", "spritesObjetosMenu.png", 3, detalle::objetosMenu},
    {"spritesFondoMenu", "spritesFondoMenu.png", 3, detalle::fondoMenu},
    {"spritesFondoMundo", "spritesFondoMundo.png", 3, detalle::fondoMundo},
    {"spritesPausa", "spritesPausa.png", 3, detalle::pausa},
    {"spritesTutorial", "spritesTutorial.png", 3, detalle::tutorial},
    {"spritesFondo", "spritesFondo.png", 3, detalle::fondo},
    {"spritesComprasMenu", "spritesComprasMenu.png", 3, detalle::comprasMenu},
    {"imgCredits", "imgCredits.png", 1, detalle::credits},
}};

constexpr const Hoja& hoja(IdHoja id) { return HOJAS[static_cast<std::size_t>(id)]; }

// The named sheet, or nullptr.
constexpr const Hoja* buscarHoja(std::string_view campo) {
    for (const Hoja& h : HOJAS)
        if (h.campo == campo) return &h;
    return nullptr;
}

constexpr const Fila& fila(IdHoja id, int indice) { return hoja(id).filas[static_cast<std::size_t>(indice)]; }

// Smallest picture that holds every row with its minimum number of cells.
constexpr int anchoMinimo(const Hoja& h) {
    int ancho = 0;
    for (const Fila& f : h.filas) ancho = std::max(ancho, f.ancho * f.frames);
    return ancho;
}
constexpr int altoMinimo(const Hoja& h) {
    int alto = 0;
    for (const Fila& f : h.filas) alto = std::max(alto, f.y + f.alto);
    return alto;
}

}  // namespace brakmoor::hojas
