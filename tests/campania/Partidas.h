#pragma once
// Saved games for the campaign runs: the spells a player holds before each level (those granted
// by the levels before it), and a save folder holding them.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "campania/Registro.h"
#include "core/Game.h"
#include "campania/Campania.h"
#include "platform/storage/SharedObject.h"

namespace brakmoor::prueba {

inline std::map<int, std::vector<int>> hechizosAntesDe() {
  std::map<int, std::vector<int>> r;
  std::vector<int> ganados;
  for (int id : brakmoor::Campania::niveles()) {
    r[id] = ganados;
    Registro registro;
    brakmoor::Campania::definir(registro, id);
    ganados.insert(ganados.end(), registro.hechizos.begin(), registro.hechizos.end());
  }
  return r;
}

inline void escribirPartida(const std::filesystem::path& carpeta, const std::vector<int>& hechizos) {
  nlohmann::json mapa = nlohmann::json::object();
  for (int id : hechizos) mapa[std::to_string(id)] = 1;
  std::filesystem::create_directories(carpeta);
  std::ofstream(carpeta / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA))
      << nlohmann::json{{"program_data_version", 10002},
                        {"nivel_id_hechizos_conseguidos_dictionary", mapa}};
}

}  // namespace brakmoor::prueba
