#pragma once
// Where the level buttons stand on each zone map (screen pixels, level order). The level
// selection places its buttons here and the art tool draws each map's path through them, so both
// read this one table.
#include <array>
#include <span>

namespace brakmoor::mapas {

struct PosBoton {
  int x, y;
};

inline constexpr std::array<PosBoton, 8> BOTONES_ZONA1{{
    {115, 765}, {230, 730}, {335, 685}, {197, 589}, {99, 477}, {246, 437}, {386, 409}, {527, 384}}};
inline constexpr std::array<PosBoton, 10> BOTONES_ZONA2{{
    {115, 750}, {250, 710}, {377, 658}, {206, 565}, {58, 490}, {255, 415}, {243, 257}, {465, 242},
    {470, 403}, {497, 548}}};
inline constexpr std::array<PosBoton, 10> BOTONES_ZONA3{{
    {410, 730}, {255, 710}, {120, 789}, {46, 665}, {186, 552}, {356, 537}, {482, 445}, {410, 285},
    {224, 299}, {150, 155}}};
inline constexpr std::array<PosBoton, 12> BOTONES_ZONA4{{
    {54, 765}, {168, 730}, {262, 627}, {370, 730}, {460, 642}, {515, 500}, {465, 355}, {336, 250},
    {227, 358}, {170, 497}, {82, 440}, {104, 305}}};
inline constexpr std::array<PosBoton, 15> BOTONES_ZONA5{{
    {392, 754}, {275, 722}, {186, 644}, {65, 668}, {20, 532}, {76, 404}, {186, 382}, {303, 405},
    {338, 540}, {435, 574}, {515, 508}, {489, 369}, {403, 289}, {276, 260}, {150, 238}}};
inline constexpr std::array<PosBoton, 15> BOTONES_ZONA6{{
    {106, 794}, {215, 774}, {318, 744}, {430, 752}, {514, 693}, {522, 543}, {535, 390}, {524, 234},
    {397, 247}, {296, 367}, {254, 512}, {155, 612}, {38, 596}, {46, 440}, {157, 347}}};

// The buttons of zone 1 to 6; none for any other zone.
constexpr std::span<const PosBoton> botonesMundo(int zona) {
  switch (zona) {
    case 1: return BOTONES_ZONA1;
    case 2: return BOTONES_ZONA2;
    case 3: return BOTONES_ZONA3;
    case 4: return BOTONES_ZONA4;
    case 5: return BOTONES_ZONA5;
    case 6: return BOTONES_ZONA6;
    default: return {};
  }
}

}  // namespace brakmoor::mapas
