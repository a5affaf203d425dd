// Review mock-ups of the menu screens: the sheets' cells at the menus' places, at screen size, so
// calm areas, paths and labels can be judged before the real screens exist.
#include <algorithm>
#include <stdexcept>

#include "Arte.h"
#include "MapaMundo.h"

namespace arte {

namespace hj = brakmoor::hojas;

namespace {

// Canvas on which one screen is composed. The drawing helpers all end in celda or texto, which
// paint straight into img_, so later calls cover earlier ones: a background goes first, then a
// button, then its label.
class Maqueta {
public:
    // Keeps only a reference to f, which must outlive this object. The texts come from one file
    // per language: with idioma "de", words_de.ini inside the idiomas folder.
    Maqueta(const Fuentes& f, int alto, const std::string& idiomas, const std::string& idioma, std::string fuente)
        : f_(f), img_(640, alto), archivoIdioma_(idiomas + "/words_" + idioma + ".ini"), fuente_(std::move(fuente)) {
        img_.rect(0, 0, 640, alto, {0, 0, 0, 255});
    }
    Imagen& img() { return img_; }
    int alto() const { return img_.alto(); }

    // Cell `col` of a sheet row at scale 3 with its corner at screen (x, y); returns its size.
    std::pair<int, int> celda(IdHoja h, int fila, int col, int x, int y) {
        const hj::Fila& r = hj::fila(h, fila);
        // A sheet row is generated whole on first use and kept under (sheet, row), so drawing the
        // same button many times costs one generarFila call.
        auto clave = std::make_pair(static_cast<int>(h), fila);
        auto it = tiras_.find(clave);
        if (it == tiras_.end()) it = tiras_.emplace(clave, generarFila(f_, h, fila)).first;
        // Walks screen pixels and divides by 3 to find the source, so each sheet pixel becomes a 3
        // x 3 block. With a cell 31 wide, column 1 and i = 4 read sheet x 31 + 1 = 32.
        for (int j = 0; j < r.alto * 3; ++j)
            for (int i = 0; i < r.ancho * 3; ++i) img_.pintar(x + i, y + j, it->second.at(col * r.ancho + i / 3, j / 3));
        return {r.ancho * 3, r.alto * 3};
    }
    // A text in the game's font; ancla: 0 left edge at x, 1 centred on x, 2 right edge at x.
    int texto(const std::string& t, int x, int y, int tamano, Color c, int ancla) {
        Mascara m = rasterizar(fuente_, t, tamano);
        int x0 = ancla == 0 ? x : ancla == 1 ? x - m.ancho / 2 : x - m.ancho;
        for (int j = 0; j < m.alto; ++j)
            for (int i = 0; i < m.ancho; ++i)
                if (m.at(i, j)) img_.set(x0 + i, y + j, c);
        // The left edge goes back to the caller because it depends on the rasterized width;
        // contador places its icon from it.
        return x0;
    }
    std::string clave(const std::string& k) { return textoIdioma(archivoIdioma_, k); }

    // A leading '~' marks literal text: "~TEST" draws TEST, while "menu_options" is looked up in
    // the language file. The label is centred on the cell's returned size, so it follows any row's
    // dimensions.
    void botonTexto(const std::string& k, int fila, int frame, int x, int y) {
        auto [w, h] = celda(IdHoja::spritesObjetosMenu, fila, frame, x, y);
        texto(k[0] == '~' ? k.substr(1) : clave(k), x + w / 2, y + h / 2 - 10, 25, BLANCO_, 1);
    }
    void filaOpcion(const std::string& k, int y, bool encendida) {
        celda(IdHoja::spritesObjetosMenu, 16, encendida ? 0 : 1, 187 + 212, y);
        texto(clave(k), 57, y + 38, 25, BLANCO_, 0);
    }
    void filaVolumen(const std::string& k, int y, int encendidos) {
        celda(IdHoja::spritesObjetosMenu, 18, 0, 187 + 164, y);
        texto(clave(k), 57, y + 24, 25, BLANCO_, 0);
        // Each of the four steps has its own sheet row, 19 to 22. Here frame 1 is the lit one, the
        // reverse of filaOpcion. The first step lands at x 399, in line with the switches there.
        for (int s = 1; s <= 4; ++s) celda(IdHoja::spritesObjetosMenu, 18 + s, s <= encendidos ? 1 : 0, 187 + 164 + 48 * s, y);
    }
    void volver() { celda(IdHoja::spritesObjetosMenu, 7, 0, 10, 10); }
    void contador(const std::string& t, int x, int y, Color c) {
        // Right-aligned at x + 83, so longer counts grow leftwards and push the icon with them.
        // For x = 530 the text ends at 613; if it is 60 wide it starts at 553 and the icon goes to
        // 513.
        int izda = texto(t, x - 17 + 100, y + 8, 24, c, 2);
        celda(IdHoja::spritesObjetosMenu, 8, 0, izda - 40, y + 8 - 2);
    }
    void fondo(IdHoja h, int fila, int y) { celda(h, fila, 0, 0, y); }
    // Blacks out everything from row 1036 down, so it has to run after all other drawing.
    void tapaInferior() {
        if (alto() > 1036) img_.rect(0, 1036, 640, alto() - 1036, {0, 0, 0, 255});
    }

    static constexpr Color BLANCO_{255, 255, 255, 255};

private:
    const Fuentes& f_;
    Imagen img_;
    std::string archivoIdioma_, fuente_;
    std::map<std::pair<int, int>, Imagen> tiras_;
};

}  // namespace

// Draws the named screen with fixed example states (open zones, counts, switches) and returns the
// picture. An unknown name throws.
Imagen maquetaMenu(const Fuentes& f, const std::string& pantalla, int alto, const std::string& idiomas,
                   const std::string& idioma, const std::string& fuente) {
    Maqueta m(f, alto, idiomas, idioma, fuente);
    // Zero or negative: screens shorter than 1036 shift the picture up by the difference. A height
    // of 960 gives -76, so the first main menu button moves from y 300 to 224.
    const int top = std::min(0, alto - 1036);
    const Color negro{0, 0, 0, 255};
    if (pantalla == "main") {
        m.fondo(IdHoja::spritesFondoMenu, 0, top);
        m.celda(IdHoja::spritesObjetosMenu, 10, 1, 5, 5);
        m.celda(IdHoja::spritesObjetosMenu, 11, 0, 5, 85);
        const char* botones[] = {"menu_select", "menu_challenges", "menu_options", "menu_credits"};
        for (int i = 0; i < 4; ++i) m.botonTexto(botones[i], 0, 0, 187, 300 + 100 * i + top);
    } else if (pantalla == "zones") {
        m.fondo(IdHoja::spritesFondoMenu, 1, 0);
        const int pos[6][2] = {{50, 180}, {326, 180}, {50, 336}, {326, 336}, {50, 492}, {326, 492}};
        for (int z = 0; z < 6; ++z) {
            bool abierta = z < 3;
            std::string k = "mundo_0" + std::to_string(z + 1);
            auto [w, h] = m.celda(IdHoja::spritesObjetosMenu, z + 1, abierta ? 0 : 1, pos[z][0], pos[z][1]);
            std::string palabra = m.clave("menu_world");
            // The menu_world text must contain "{0}"; without it find returns npos and replace
            // throws std::out_of_range.
            palabra.replace(palabra.find("{0}"), 3, std::to_string(z + 1));
            m.texto(palabra, pos[z][0] + w / 2, pos[z][1] + h / 2 - 10, 25, Maqueta::BLANCO_, 1);
            if (abierta) m.contador(z == 0 ? "17/24" : "4/30", pos[z][0] + 92, pos[z][1] + 85, Maqueta::BLANCO_);
            else m.celda(IdHoja::spritesObjetosMenu, 14, 1, pos[z][0] + 198, pos[z][1] + 21);
        }
        m.celda(IdHoja::spritesObjetosMenu, 23, 0, 167, 140);
        m.volver();
    } else if (pantalla == "challenges") {
        m.fondo(IdHoja::spritesFondoMenu, 1, 0);
        m.botonTexto("~TEST", 14, 0, 299, 105);
        for (int n = 1; n <= 3; ++n) m.botonTexto("level_challenge" + std::to_string(n), 0, n == 1 ? 0 : 1, 187, 180 + 100 * n);
        m.volver();
    } else if (pantalla == "options") {
        m.fondo(IdHoja::spritesFondoMenu, 2, 0);
        m.botonTexto("menu_opts_language", 0, 0, 187, 180);
        m.botonTexto("menu_opts_generalopts", 0, 0, 187, 280);
        m.botonTexto("menu_opts_visualopts", 0, 0, 187, 380);
        m.volver();
    } else if (pantalla == "language") {
        m.fondo(IdHoja::spritesFondoMenu, 2, 0);
        // Marked with '~', so each name is drawn as written whatever idioma is.
        const char* idiomasBotones[] = {"~English", "~Deutsch", "~Español", "~中文", "~한국어", "~日本語"};
        for (int i = 0; i < 6; ++i) m.botonTexto(idiomasBotones[i], 0, 0, 187, 180 + 100 * i);
        m.volver();
    } else if (pantalla == "visual") {
        m.fondo(IdHoja::spritesFondoMenu, 2, 0);
        m.filaOpcion("menu_vopts_showbosslife", 180, true);
        m.filaOpcion("menu_gopts_showtutinfo", 280, true);
        m.filaOpcion("menu_gopts_tutnorepeat", 380, false);
        m.filaOpcion("menu_gopts_smartpointer", 480, true);
        m.botonTexto("menu_gopts_reset_tut", 0, 1, 187, 580);
        m.volver();
    } else if (pantalla == "general") {
        m.fondo(IdHoja::spritesFondoMenu, 2, 0);
        m.filaVolumen("menu_sopts_volmusic", 180, 2);
        m.filaVolumen("menu_sopts_voleffects", 280, 3);
        m.filaOpcion("menu_sopts_bouncesounds", 380, true);
        m.filaOpcion("menu_vopts_magicbright", 480, false);
        m.filaOpcion("menu_gopts_expandedmode", 580, true);
        m.filaOpcion("menu_gopts_smartmagicb", 680, false);
        m.botonTexto("menu_gopts_reset_save", 0, 0, 187, 780);
        m.volver();
    } else if (pantalla.size() == 4 && pantalla.compare(0, 3, "map") == 0 && pantalla[3] >= '1' && pantalla[3] <= '6') {
        // The branch condition limits the digit to 1-6, which keeps zona - 1 within background
        // rows 0 to 5; rows 6 to 8 hold the pieces laid on top.
        const int zona = pantalla[3] - '0';
        m.fondo(IdHoja::spritesFondoMundo, zona - 1, top);
        m.celda(IdHoja::spritesFondoMundo, 6, 0, 0, 0);
        const int xPalabra = (640 - 47 * 3) / 2;
        // The zone word's frame by language; German and any other language share the English one.
        int frame = 1;
        for (std::size_t k = 0; k < IDIOMAS_PALABRA_ZONA.size(); ++k)
            if (idioma == IDIOMAS_PALABRA_ZONA[k]) frame = static_cast<int>(k);
        m.celda(IdHoja::spritesFondoMundo, 7, frame, xPalabra, 50);
        // Aligns the bottoms of word and number: the word ends at 50 + 54 = 104, so the number, 66
        // high, starts at 38.
        m.celda(IdHoja::spritesFondoMundo, 8, zona - 1, xPalabra + 47 * 3 + 10, 50 + 18 * 3 - 22 * 3);
        auto botones = botonesMundo(zona);
        for (std::size_t i = 0; i < botones.size(); ++i) {
            // Same offset as centroBotonY, plus the picture's shift. At height 960 the 76 and -76
            // cancel and y is the table's own value.
            int x = botones[i].x, y = botones[i].y + MAPA_DESPLAZAMIENTO_Y + top;
            m.celda(IdHoja::spritesObjetosMenu, 9, 0, x, y);
            // Cycles the star count 3, 2, 1, 0 along the levels, so all four layouts appear once
            // there are four buttons.
            int estrellas = static_cast<int>((i * 7 + 3) % 4);
            // Indexed by star count, then by star; row 0 is never read because the loop below does
            // not run for it.
            const int dx[4][3] = {{0, 0, 0}, {30, 0, 0}, {12, 48, 0}, {30, -5, 65}};
            for (int s = 0; s < estrellas; ++s) m.celda(IdHoja::spritesObjetosMenu, 8, 0, x + dx[estrellas][s], y + 80);
            m.celda(IdHoja::spritesObjetosMenu, 17, 0, x + 2, y - 23);
            m.texto(std::to_string(zona) + " - " + std::to_string(i + 1), x - 8 + 50, y - 14, 20, negro, 1);
        }
        // The total is three stars per level: ten buttons read "12/30".
        m.contador("12/" + std::to_string(3 * static_cast<int>(botones.size())), 530, 30, negro);
        if (zona == 1) m.celda(IdHoja::spritesObjetosMenu, 23, 1, botones[0].x + 26, botones[0].y + 26 + top);
        m.celda(IdHoja::spritesObjetosMenu, 7, 0, 10, 10);
    } else {
        throw std::runtime_error("no mock-up screen named " + pantalla);
    }
    m.tapaInferior();
    // img() gives a reference into m, so the return copies the picture before m is destroyed.
    return m.img();
}

}  // namespace arte
