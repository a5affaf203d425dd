// artc --sources DIR --out DIR                      compile every sheet to DIR/<file>.png
// artc --sources DIR --contact OUT.png [--sheet NAME]... [--scale N]
//                                                   review picture of every row and cell
//     [--rows A-B]                                  only those rows of the chosen sheets
// artc --sources DIR --scene OUT.png [--zone Z]     review mock-up of a play field, at x3
// artc --sources DIR --menu OUT.png --screen NAME [--height H] [--language NAME]
//                                                   review mock-up of a menu screen, 640 x H
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Arte.h"

namespace hj = brakmoor::hojas;

// Reads all options first, then produces each output that was asked for, so one run can do
// several. Returns 2 for a usage error, 1 when loading or drawing throws, and 0 otherwise.
int main(int argc, char** argv) {
    std::string fuentes = "assets/art", salida, contacto, escena, menu, pantalla = "main", idioma = "English";
    int zona = 1, altoPantalla = 960;
    std::vector<arte::IdHoja> elegidas;
    // The upper row limit is just a number larger than a sheet's row count; the loop that gathers
    // rows also stops at the sheet's last row.
    int escala = 3, desde = 0, hasta = 1 << 20;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the current option and moves i onto it, so the loop does not
        // then read the value as an option. It ends the program itself when nothing follows.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artc: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (!std::strcmp(argv[i], "--sources")) fuentes = valor();
        else if (!std::strcmp(argv[i], "--out")) salida = valor();
        else if (!std::strcmp(argv[i], "--contact")) contacto = valor();
        else if (!std::strcmp(argv[i], "--scene")) escena = valor();
        else if (!std::strcmp(argv[i], "--zone")) zona = std::stoi(valor());
        else if (!std::strcmp(argv[i], "--menu")) menu = valor();
        else if (!std::strcmp(argv[i], "--screen")) pantalla = valor();
        else if (!std::strcmp(argv[i], "--language")) idioma = valor();
        else if (!std::strcmp(argv[i], "--height")) altoPantalla = std::clamp(std::stoi(valor()), 960, 1136);
        else if (!std::strcmp(argv[i], "--scale")) escala = std::stoi(valor());
        else if (!std::strcmp(argv[i], "--rows")) {
            // Both ends are included: "3-7" gives rows 3 to 7. With no dash, find returns npos, so
            // "5" is read whole and gives row 5 alone.
            std::string r = valor();
            auto guion = r.find('-');
            desde = std::stoi(r.substr(0, guion));
            hasta = guion == std::string::npos ? desde : std::stoi(r.substr(guion + 1));
        }
        else if (!std::strcmp(argv[i], "--sheet")) {
            std::string nombre = valor();
            const hj::Hoja* h = hj::buscarHoja(nombre);
            if (!h) {
                std::fprintf(stderr, "artc: no sheet named %s\n", nombre.c_str());
                return 2;
            }
            // The result points into HOJAS, so its distance from the start is the sheet's index.
            // This needs IdHoja to number the sheets in the order of that table, as do the loops
            // below that cast an index.
            elegidas.push_back(static_cast<arte::IdHoja>(h - hj::HOJAS.data()));
        } else {
            std::fprintf(stderr, "usage: artc --sources DIR (--out DIR | --contact OUT.png [--sheet NAME]... [--scale N])\n");
            return 2;
        }
    }
    try {
        // The sources are loaded once and shared by every output below.
        arte::Fuentes f = arte::cargarFuentes(fuentes);
        if (!salida.empty()) {
            // An existing directory is not an error here.
            std::filesystem::create_directories(salida);
            for (int h = 0; h < hj::NUM_HOJAS; ++h) {
                auto id = static_cast<arte::IdHoja>(h);
                std::string ruta = salida + "/" + std::string(hj::hoja(id).archivo);
                // Written aside and renamed, so an interrupted build never leaves half a sheet.
                arte::escribirPng(ruta + ".part", arte::generarHoja(f, id));
                // The temporary file sits in the same directory, so the rename stays on one file
                // system and replaces the sheet from an earlier build. If a later sheet throws,
                // those already renamed stay in place.
                std::filesystem::rename(ruta + ".part", ruta);
            }
        }
        if (!contacto.empty()) {
            // No --sheet means every sheet, in table order. Named sheets keep the order of the
            // command line, and one named twice appears twice.
            if (elegidas.empty())
                for (int h = 0; h < hj::NUM_HOJAS; ++h) elegidas.push_back(static_cast<arte::IdHoja>(h));
            std::vector<arte::FilaElegida> filas;
            // With --rows 2-9, a sheet of five rows gives rows 2, 3 and 4, and a sheet of two rows
            // gives none.
            for (arte::IdHoja h : elegidas)
                for (int r = desde; r <= hasta && r < static_cast<int>(hj::hoja(h).filas.size()); ++r)
                    filas.push_back({h, r});
            arte::escribirPng(contacto, arte::hojaDeContacto(f, filas, escala));
        }
        if (!escena.empty()) {
            // A zone outside 1 to 6 is moved to the nearest end, so 9 draws zone 6.
            arte::Imagen mini = arte::escenaDePrueba(f, std::clamp(zona, 1, 6));
            arte::Imagen grande(mini.ancho() * 3, mini.alto() * 3);
            // Each source pixel becomes a 3 x 3 block, because integer division sends x = 3, 4 and
            // 5 all to column 1. Nothing is blended, so edges stay sharp.
            for (int y = 0; y < grande.alto(); ++y)
                for (int x = 0; x < grande.ancho(); ++x) grande.set(x, y, mini.at(x / 3, y / 3));
            arte::escribirPng(escena, grande);
        }
        if (!menu.empty())
            arte::escribirPng(menu, arte::maquetaMenu(f, pantalla, altoPantalla, fuentes + "/../lang", idioma, BRAKMOOR_ART_FONT));
        // Options such as --zone or --sheet do not ask for an output by themselves. The test comes
        // after loading, so unreadable sources are reported first, with code 1.
        if (salida.empty() && contacto.empty() && escena.empty() && menu.empty()) {
            std::fprintf(stderr, "artc: nothing to do (give --out or --contact)\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artc: %s\n", e.what());
        return 1;
    }
    return 0;
}
