#include "core/Idioma.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/device/Device.h"
#include "platform/display/Fonts.h"

namespace brakmoor {

namespace {

// Index i here pairs with index i in campos(), so both lists must change order together.
constexpr std::array<std::string_view, 6> kNombres = {"English", "German",  "Spanish",
                                                      "Chinese", "Korean", "Japanese"};

std::array<std::string*, 6> campos() {
  return {&Idioma::File_words_English_ini, &Idioma::File_words_German_ini,
          &Idioma::File_words_Spanish_ini, &Idioma::File_words_Chinese_ini,
          &Idioma::File_words_Korean_ini,  &Idioma::File_words_Japanese_ini};
}

// The key and the text of a key line; nothing for the other lines.
std::optional<std::pair<std::string_view, std::string_view>> entrada(std::string_view linea) {
  if (linea.empty() || linea[0] == ';' || linea[0] == '[') return std::nullopt;
  size_t igual = linea.find('=');
  // A line without "=" carries no text; it is not a key.
  if (igual == std::string_view::npos) return std::nullopt;
  std::string_view clave = linea.substr(0, std::min(linea.find('\t'), igual));
  if (!clave.empty() && clave[0] == '~') clave.remove_prefix(1);
  return std::pair{clave, linea.substr(igual + 1)};
}

// Calls `f` with each line of a file's text, without the byte-order mark and the line ends; stops
// when `f` returns false.
template <class F>
void recorrerLineas(std::string_view texto, F&& f) {
  if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fin = texto.find_first_of("\r\n", inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    if (!f(texto.substr(inicio, fin - inicio))) return;
    // CR LF is one line end; a lone CR or LF is one too.
    if (fin < texto.size() && texto[fin] == '\r' && fin + 1 < texto.size() && texto[fin + 1] == '\n')
      ++fin;
    inicio = fin + 1;
  }
}

// Why a file's text cannot serve as a language file, or "" when it can: it must be UTF-8 text
// (no malformed byte, no NUL) with at least one key line.
std::string defectoDeTexto(std::string_view texto) {
  if (texto.empty()) return "is empty";
  bool esTexto = true;
  plat::forEachCodepoint(texto, [&](uint32_t cp) { esTexto = esTexto && cp != 0 && cp != 0xFFFD; });
  if (!esTexto) return "is not UTF-8 text";
  bool conClave = false;
  recorrerLineas(texto, [&](std::string_view linea) { return !(conClave = entrada(linea).has_value()); });
  return conClave ? "" : "holds no key line (KEY<TAB>=TEXT)";
}

}  // namespace

const std::array<std::string_view, 6>& Idioma::nombres() { return kNombres; }

std::string Idioma::nombreFichero(std::string_view nombre) {
  return "words_" + std::string(nombre) + ".ini";
}

void Idioma::cargarFicheros(const std::filesystem::path& assetDir) {
  auto destinos = campos();
  for (size_t i = 0; i < kNombres.size(); ++i) {
    auto ruta = assetDir / "lang" / nombreFichero(kNombres[i]);
    std::error_code ec;
    auto estado = std::filesystem::status(ruta, ec);
    if (!std::filesystem::exists(estado))
      throw std::runtime_error("Language file not found: " + ruta.string());
    // A folder reads as nothing and a pipe would block the start for ever.
    if (!std::filesystem::is_regular_file(estado))
      throw std::runtime_error("Language file is not a regular file: " + ruta.string());
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream texto;
    if (in) texto << in.rdbuf();
    if (!in) throw std::runtime_error("Language file is unreadable: " + ruta.string());
    // A file that holds no texts would start a game showing "N/D" everywhere.
    if (std::string defecto = defectoDeTexto(texto.str()); !defecto.empty())
      throw std::runtime_error("Language file " + defecto + ": " + ruta.string());
    *destinos[i] = texto.str();
  }
  ficherosCargados_ = true;
}

void Idioma::loadLanguageFile() {
  if (!ficherosCargados_) cargarFicheros();
  std::map<std::string, std::string> nuevo;
  auto fuentes = campos();
  for (size_t i = 0; i < kNombres.size(); ++i)
    if (idioma == kNombres[i]) nuevo = parsear(*fuentes[i]);
  diccionarioActual = std::move(nuevo);
}

std::string Idioma::cogerTraduccion(const std::string& key) {
  auto it = diccionarioActual.find(key);
  return it == diccionarioActual.end() ? std::string("N/D") : it->second;
}

bool Idioma::existsKey(const std::string& key) { return diccionarioActual.count(key) > 0; }

std::string Idioma::idiomaLocalSoportado() { return idiomaLocalSoportado(plat::Device::language()); }

std::string Idioma::idiomaLocalSoportado(const std::optional<std::string>& codigo) {
  if (!codigo) return "English";
  static const std::string relleno = "en_XX";
  std::string cinco = codigo->substr(0, 5);
  // Padding ensures two characters to compare: "de" becomes "de_XX" and an empty code becomes
  // "en_XX", which ends as English.
  if (cinco.size() < 5) cinco += relleno.substr(cinco.size());
  std::string_view dos = std::string_view(cinco).substr(0, 2);
  if (dos == "de") return "German";
  if (dos == "es") return "Spanish";
  if (dos == "zh") return "Chinese";
  if (dos == "ko") return "Korean";
  if (dos == "ja") return "Japanese";
  return "English";
}

std::map<std::string, std::string> Idioma::parsear(std::string_view texto) {
  std::map<std::string, std::string> mapa;
  recorrerLineas(texto, [&](std::string_view linea) {
    if (auto e = entrada(linea)) mapa[std::string(e->first)] = std::string(e->second);
    return true;
  });
  return mapa;
}

}  // namespace brakmoor
