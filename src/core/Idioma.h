#pragma once
// The current language and its texts. Six language files ship with the game; the one of the
// current language is parsed into a key-to-text map, and screens ask cogerTraduccion for their
// texts. Never instantiated.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

class Idioma {
 public:
  Idioma() = delete;

  // "English", "German", "Spanish", "Chinese", "Korean" or "Japanese"; "" until chosen.
  static inline std::string idioma;
  static inline std::map<std::string, std::string> diccionarioActual;

  // The six files as they are on disk (UTF-8 with a byte-order mark).
  static inline std::string File_words_English_ini;
  static inline std::string File_words_German_ini;
  static inline std::string File_words_Spanish_ini;
  static inline std::string File_words_Chinese_ini;
  static inline std::string File_words_Korean_ini;
  static inline std::string File_words_Japanese_ini;

  // The six language names, in the order of the fields above.
  static const std::array<std::string_view, 6>& nombres();
  // The file name of a language: "words_English.ini".
  static std::string nombreFichero(std::string_view nombre);

  // Reads <assetDir>/lang/words_<Language>.ini into the six fields; a missing file throws
  // std::runtime_error naming it. loadLanguageFile does this with the build's folder when no
  // read has happened yet.
  static void cargarFicheros(const std::filesystem::path& assetDir = BRAKMOOR_ASSET_DIR);

  // Replaces the map with the parsed file of `idioma`; another name leaves it empty.
  static void loadLanguageFile();
  // The text of the key, or "N/D".
  static std::string cogerTraduccion(const std::string& key);
  static bool existsKey(const std::string& key);

  // The language name that fits the device's language code (plat::Device), or a given code.
  static std::string idiomaLocalSoportado();
  static std::string idiomaLocalSoportado(const std::optional<std::string>& codigo);

  // The key-to-text map of one file's text.
  static std::map<std::string, std::string> parsear(std::string_view texto);

 private:
  static inline bool ficherosCargados_ = false;
};

}  // namespace brakmoor
