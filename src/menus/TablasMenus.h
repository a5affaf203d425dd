#pragma once
// Tables that both the screens and the dispatcher read: the language buttons and the challenges;
// and the name test they share.
#include <array>
#include <string>

#include "core/Configuracion.h"

namespace brakmoor::tablas_menus {

// Button names are told apart by their beginning ("mundo_0", "nivel_", "comic_", "~").
inline bool empiezaPor(const std::string& s, const char* prefijo) { return s.rfind(prefijo, 0) == 0; }

// The language buttons in the order they are shown, the language each sets and its switch.
struct BotonIdioma {
  const char* nombre;
  const char* idioma;
  int Configuracion::*interruptor;
};
inline constexpr std::array<BotonIdioma, 6> kIdiomas{{
    {"~English", "English", &Configuracion::LANGUAGE_ENGLISH_AVAILABLE},
    {"~Deutsch", "German", &Configuracion::LANGUAGE_GERMAN_AVAILABLE},
    {"~Español", "Spanish", &Configuracion::LANGUAGE_SPANISH_AVAILABLE},
    {"~中文", "Chinese", &Configuracion::LANGUAGE_CHINESE_AVAILABLE},
    {"~한국어", "Korean", &Configuracion::LANGUAGE_KOREAN_AVAILABLE},
    {"~日本語", "Japanese", &Configuracion::LANGUAGE_JAPANESE_AVAILABLE},
}};

// The challenges 1 to 3: button, stars that open it, the hidden and always-open switches.
struct Desafio {
  const char* nombre;
  int umbral;
  int Configuracion::*oculto;
  int Configuracion::*abierto;
};
inline constexpr std::array<Desafio, 3> kDesafios{{
    {"level_challenge1", 120, &Configuracion::CHALLENGE1_NOT_VISIBLE, &Configuracion::CHALLENGE1_ALWAYS_UNLOCKED},
    {"level_challenge2", 165, &Configuracion::CHALLENGE2_NOT_VISIBLE, &Configuracion::CHALLENGE2_ALWAYS_UNLOCKED},
    {"level_challenge3", 210, &Configuracion::CHALLENGE3_NOT_VISIBLE, &Configuracion::CHALLENGE3_ALWAYS_UNLOCKED},
}};

}  // namespace brakmoor::tablas_menus
