/*
 * Names the fixed impact codes as compile-time constants in a struct whose deleted constructor
 * keeps it from being instantiated.
 */
#pragma once
// Impact identifiers that tag every hit, spell and curse. Magic identifiers are negative.
#include <cstdint>

namespace brakmoor {

struct EnumID {
  // Physical hits take 0, so a test for below zero picks out the magic codes; a new spell needs an
  // unused negative number.
  static constexpr int32_t GOLPE_FISICO = 0;
  static constexpr int32_t PROYECTIL_MAGICO_HECHIZO = -1;
  static constexpr int32_t RAYO_HECHIZO = -2;
  static constexpr int32_t HIELO_HECHIZO = -3;
  static constexpr int32_t FUEGO_HECHIZO = -4;
  static constexpr int32_t INVOCAR_BOLA_EXTRA_HECHIZO = -5;
  static constexpr int32_t METAL_HECHIZO = -6;
  static constexpr int32_t ELECTRICIDAD_ENVIADA = -10;
  static constexpr int32_t EXPLOSION = 13;
  static constexpr int32_t MALDICION_LENTITUD = 21;
  static constexpr int32_t MALDICION_CONFUSION = 22;
  static constexpr int32_t MALDICION_DEBILIDAD = 23;
  static constexpr int32_t NINGUNO = 99;

  EnumID() = delete;
};

}  // namespace brakmoor
