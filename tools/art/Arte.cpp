/*
 * Turns the art's text sources into pixel sheets. cargarFuentes reads and checks everything up
 * front and hands back one Fuentes. generarFila then paints a single sheet row as a strip of
 * frames, passing each cell to the painter for its sheet, and generarHoja, the contact sheet and
 * the test scene are put together from those strips. Painters take no Fuentes argument: they reach
 * colours and drawings through a shared pointer that is set only while generarFila runs.
 */
#include "Arte.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Comun.h"

namespace arte {

namespace hj = brakmoor::hojas;

namespace {

// Borrowed, and null outside generarFila. fuentes(), P and dibujo read through it without a check,
// so they may be called only from code that runs under a painter.
const Fuentes* gFuentes = nullptr;

// Restores the earlier pointer in its destructor, so the pointer is also put back when a painter
// throws, as dibujo does for an unknown name, and nested uses unwind in order.
struct UsarFuentes {
    const Fuentes* antes;
    explicit UsarFuentes(const Fuentes& f) : antes(gFuentes) { gFuentes = &f; }
    ~UsarFuentes() { gFuentes = antes; }
};

// Depends only on sheet, row and frame, so a cell gets the same random numbers whether it is drawn
// for a full sheet, a contact sheet or the test scene. With sheet value 0, row 2, frame 3: 1000003
// + 15838 + 314187 = 1330028. Changing a multiplier changes every cell whose painter uses azar.
std::uint64_t semilla(IdHoja h, int fila, int frame) {
    return (static_cast<std::uint64_t>(h) + 1) * 1000003ull + static_cast<std::uint64_t>(fila) * 7919ull +
           static_cast<std::uint64_t>(frame) * 104729ull;
}

// A sheet without a case here is no error: its cells stay as they were created.
void pintarCelda(IdHoja h, int fila, int frame, Imagen& c, Azar& azar) {
    switch (h) {
        case IdHoja::spritesBoss: return pintarBoss(fila, frame, c, azar);
        case IdHoja::spritesBolaExplosion: return pintarBolaExplosion(fila, frame, c, azar);
        case IdHoja::spritesIconosFeedback: return pintarIconosFeedback(fila, frame, c, azar);
        case IdHoja::spritesMago: return pintarMago(fila, frame, c, azar);
        case IdHoja::spritesObjetosHabilidad: return pintarObjetosHabilidad(fila, frame, c, azar);
        case IdHoja::spritesTablaPorteadores: return pintarTablaPorteadores(fila, frame, c, azar);
        case IdHoja::spritesProyectilesParticulas: return pintarProyectiles(fila, frame, c, azar);
        case IdHoja::spritesObjetosMenu: return pintarObjetosMenu(fila, frame, c, azar);
        case IdHoja::spritesPausa: return pintarPausa(fila, frame, c, azar);
        case IdHoja::spritesTutorial: return pintarTutorial(fila, frame, c, azar);
        case IdHoja::spritesFondo: return pintarFondo(fila, frame, c, azar);
        case IdHoja::spritesFondoMenu: return pintarFondoMenu(fila, frame, c, azar);
        case IdHoja::spritesFondoMundo: return pintarFondoMundo(fila, frame, c, azar);
        case IdHoja::imgCredits: return pintarCreditos(fila, frame, c, azar);
        case IdHoja::spritesComprasMenu: return pintarComprasMenu(fila, frame, c, azar);
        default: return;
    }
}

// Strips \r too, so sources with Windows line ends read the same. A line of nothing but blanks
// becomes empty, which the loaders skip between entries.
std::string recortar(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

const Fuentes& fuentes() { return *gFuentes; }

// A slot is the colour's position in paleta.txt, 0 to 31. The access is checked, so a slot out of
// range throws instead of reading past the palette.
Color P(int slot) { return gFuentes->paleta.at(static_cast<std::size_t>(slot)); }
Color P(int slot, int alfa) { return conAlfa(P(slot), alfa); }

const Dibujo& dibujo(const std::string& nombre) {
    auto it = gFuentes->dibujos.find(nombre);
    if (it == gFuentes->dibujos.end()) throw std::runtime_error("missing drawing: " + nombre);
    return it->second;
}

// The key gives a palette slot and the colour is looked up on stamping, so this too needs the
// shared pointer set. Characters without a key leave the image below untouched. Mirrored, a
// drawing 5 wide puts its column 0 at x + 4 and its column 4 at x.
void estampar(Imagen& img, const Dibujo& d, int x, int y, bool espejo) {
    for (int j = 0; j < d.alto; ++j)
        for (int i = 0; i < d.ancho; ++i) {
            char ch = d.lineas[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            auto it = d.clave.find(ch);
            if (it == d.clave.end()) continue;
            img.pintar(x + (espejo ? d.ancho - 1 - i : i), y + j, P(it->second));
        }
}

Fuentes cargarFuentes(const std::string& carpeta) {
    return cargarFuentes(carpeta, carpeta + "/../lang", BRAKMOOR_ART_FONT);
}

// Throws on the first file or line it rejects, so a caller never gets a half-filled result. The
// palette has to be read before the drawings, because their keys name colours and are turned into
// slots here.
Fuentes cargarFuentes(const std::string& carpeta, const std::string& idiomas, const std::string& fuente) {
    Fuentes f;
    for (std::size_t i = 0; i < IDIOMAS_PALABRA_ZONA.size(); ++i) {
        f.palabraZona[i] = palabraZona(idiomas + "/words_" + IDIOMAS_PALABRA_ZONA[i] + ".ini");
        f.palabraZonaGlifos[i] = rasterizar(fuente, f.palabraZona[i]);
    }
    // Index 0 holds the digit 1 and index 5 the digit 6, so a zone counted from 1 needs one
    // subtracted.
    for (int d = 0; d < 6; ++d) f.cifras[static_cast<std::size_t>(d)] = rasterizar(fuente, std::to_string(d + 1));
    std::map<std::string, int> nombres;
    {
        std::ifstream in(carpeta + "/paleta.txt");
        if (!in) throw std::runtime_error("cannot read " + carpeta + "/paleta.txt");
        std::string linea;
        int n = 0;
        while (std::getline(in, linea)) {
            linea = recortar(linea);
            if (linea.empty() || linea[0] == '#') continue;
            std::istringstream ss(linea);
            std::string nombre, hex;
            ss >> nombre >> hex;
            // The count is tested before the write, so a 33rd colour is reported rather than
            // stored past the end.
            if (hex.size() != 6 || n >= 32) throw std::runtime_error("bad palette line: " + linea);
            auto v = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
            // The narrowing casts keep the low byte: FF8000 gives 255 from v >> 16, 128 from v >>
            // 8 (FF80 cut to 80) and 0 from v itself.
            f.paleta[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                                                     static_cast<std::uint8_t>(v), 255};
            // Slots follow the order of the colour lines, not counting blank and # lines. Moving a
            // colour line therefore recolours whatever asks for a slot by number, while drawings
            // follow the name.
            nombres[nombre] = n++;
        }
        // Too many colours were refused above, so this catches a palette that is too short.
        if (n != 32) throw std::runtime_error("the palette needs 32 colours");
    }
    std::ifstream in(carpeta + "/dibujos.txt");
    if (!in) throw std::runtime_error("cannot read " + carpeta + "/dibujos.txt");
    std::string linea;
    while (std::getline(in, linea)) {
        linea = recortar(linea);
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream ss(linea);
        std::string palabra, nombre;
        Dibujo d;
        ss >> palabra >> nombre >> d.ancho >> d.alto;
        if (palabra != "dibujo" || d.ancho <= 0 || d.alto <= 0) throw std::runtime_error("expected a drawing: " + linea);
        std::string par;
        while (ss >> par) {
            // A key is one character, an equals sign and a palette name, with no spaces inside,
            // since the stream splits on them.
            if (par.size() < 3 || par[1] != '=' || !nombres.count(par.substr(2)))
                throw std::runtime_error("bad key " + par + " in " + nombre);
            d.clave[par[0]] = nombres[par.substr(2)];
        }
        // Exactly d.alto lines are taken, with no skipping of blank or # lines, so # can serve as
        // a pixel character here. A blank line inside a drawing fails the width check.
        for (int j = 0; j < d.alto; ++j) {
            if (!std::getline(in, linea)) throw std::runtime_error("drawing cut short: " + nombre);
            linea = recortar(linea);
            if (static_cast<int>(linea.size()) != d.ancho) throw std::runtime_error("bad line width in " + nombre);
            // After this check a dot is the only character that can lack a key, and with every
            // line d.ancho wide estampar can index without testing bounds.
            for (char ch : linea)
                if (ch != '.' && !d.clave.count(ch)) throw std::runtime_error(std::string("unknown pixel ") + ch + " in " + nombre);
            d.lineas.push_back(linea);
        }
        // A later drawing with the same name replaces the earlier one.
        f.dibujos[nombre] = std::move(d);
    }
    return f;
}

// The strip has its origin at the row's own top left, not the sheet's. fila is used as an index
// without a check, so it must be a row the sheet has.
Imagen generarFila(const Fuentes& f, IdHoja h, int fila) {
    UsarFuentes usar(f);
    const hj::Hoja& hoja = hj::hoja(h);
    const hj::Fila& r = hoja.filas[static_cast<std::size_t>(fila)];
    Imagen tira(r.ancho * r.frames, r.alto);
    // Unused rows still give a strip of full size, so callers can treat them like the rest.
    if (r.sinUso) return tira;
    for (int k = 0; k < r.frames; ++k) {
        Imagen celda(r.ancho, r.alto);
        // A new generator for each frame keeps frames independent: a painter that draws more
        // random numbers in one frame does not alter the next.
        Azar azar(semilla(h, fila, k));
        pintarCelda(h, fila, k, celda, azar);
        tira.copiar(celda, k * r.ancho, 0);
    }
    for (std::size_t o = 0; o < hoja.filas.size(); ++o) {
        const hj::Fila& otra = hoja.filas[o];
        if (static_cast<int>(o) == fila || otra.sinUso) continue;
        int desde = std::max(r.y, otra.y), hasta = std::min(r.y + r.alto, otra.y + otra.alto);
        int ancho = std::min(tira.ancho(), otra.ancho * otra.frames);
        for (int y = desde; y < hasta; ++y)
            for (int x = 0; x < ancho; ++x) tira.set(x, y - r.y, TRANSPARENTE);
    }
    return tira;
}

// Copies only pixels with some alpha, so the empty parts of a later row cannot wipe out an earlier
// row that reaches into the same lines.
Imagen generarHoja(const Fuentes& f, IdHoja h) {
    const hj::Hoja& hoja = hj::hoja(h);
    Imagen img(hj::anchoMinimo(hoja), hj::altoMinimo(hoja));
    for (std::size_t i = 0; i < hoja.filas.size(); ++i) {
        Imagen tira = generarFila(f, h, static_cast<int>(i));
        int y0 = hoja.filas[i].y;
        for (int y = 0; y < tira.alto(); ++y)
            for (int x = 0; x < tira.ancho(); ++x)
                if (tira.at(x, y).a != 0) img.set(x, y0 + y, tira.at(x, y));
    }
    return img;
}

// ---- label font ---------------------------------------------------------------------------

namespace {

// Five lines of three characters, where '1' is a set pixel.
struct Glifo {
    char c;
    const char* filas[5];
};

constexpr Glifo FUENTE[] = {
    {'A', {"010", "101", "111", "101", "101"}}, {'B', {"110", "101", "110", "101", "110"}},
    {'C', {"011", "100", "100", "100", "011"}}, {'D', {"110", "101", "101", "101", "110"}},
    {'E', {"111", "100", "110", "100", "111"}}, {'F', {"111", "100", "110", "100", "100"}},
    {'G', {"011", "100", "101", "101", "011"}}, {'H', {"101", "101", "111", "101", "101"}},
    {'I', {"111", "010", "010", "010", "111"}}, {'J', {"001", "001", "001", "101", "010"}},
    {'K', {"101", "101", "110", "101", "101"}}, {'L', {"100", "100", "100", "100", "111"}},
    {'M', {"101", "111", "111", "101", "101"}}, {'N', {"110", "101", "101", "101", "101"}},
    {'O', {"010", "101", "101", "101", "010"}}, {'P', {"110", "101", "110", "100", "100"}},
    {'Q', {"010", "101", "101", "110", "011"}}, {'R', {"110", "101", "110", "101", "101"}},
    {'S', {"011", "100", "010", "001", "110"}}, {'T', {"111", "010", "010", "010", "010"}},
    {'U', {"101", "101", "101", "101", "111"}}, {'V', {"101", "101", "101", "101", "010"}},
    {'W', {"101", "101", "111", "111", "101"}}, {'X', {"101", "101", "010", "101", "101"}},
    {'Y', {"101", "101", "010", "010", "010"}}, {'Z', {"111", "001", "010", "100", "111"}},
    {'0', {"111", "101", "101", "101", "111"}}, {'1', {"010", "110", "010", "010", "111"}},
    {'2', {"110", "001", "010", "100", "111"}}, {'3', {"110", "001", "010", "001", "110"}},
    {'4', {"101", "101", "111", "001", "001"}}, {'5', {"111", "100", "110", "001", "110"}},
    {'6', {"011", "100", "111", "101", "111"}}, {'7', {"111", "001", "010", "010", "010"}},
    {'8', {"111", "101", "111", "101", "111"}}, {'9', {"111", "101", "111", "001", "110"}},
    {'-', {"000", "000", "111", "000", "000"}}, {'.', {"000", "000", "000", "000", "010"}},
    {':', {"000", "010", "000", "010", "000"}}, {'/', {"001", "001", "010", "100", "100"}},
    {'~', {"000", "011", "110", "000", "000"}}, {'+', {"000", "010", "111", "010", "000"}},
};

// Lower case is folded to capitals, as the table has no small letters. Null means no glyph, which
// includes the space.
const Glifo* glifo(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glifo& g : FUENTE)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

// Each character takes four columns, three of glyph and one of gap, and the last gap is counted:
// "AB" at scale 2 measures 16, its last 2 pixels blank. It counts bytes, so a letter of two UTF-8
// bytes takes two places.
int anchoTexto(const std::string& texto, int escala) { return static_cast<int>(texto.size()) * 4 * escala; }

// The position comes from the index k, so a character without a glyph still leaves its gap.
void escribir(Imagen& img, int x, int y, const std::string& texto, Color c, int escala) {
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const Glifo* g = glifo(texto[k]);
        if (!g) continue;
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (g->filas[j][i] == '1')
                    img.rect(x + (static_cast<int>(k) * 4 + i) * escala, y + j * escala, escala, escala, c);
    }
}

// ---- contact sheet ------------------------------------------------------------------------

Imagen hojaDeContacto(const Fuentes& f, const std::vector<FilaElegida>& filas, int escala) {
    // ANCHO_MAX is where frames wrap to a new line, not a limit on the picture's width.
    constexpr int MARGEN = 8, ANCHO_MAX = 2400, TITULO = 16;
    const Color fondo{40, 40, 48, 255}, texto{235, 235, 235, 255}, sub{150, 200, 255, 255};
    const Color cuadroA{88, 88, 100, 255}, cuadroB{112, 112, 124, 255}, borde{255, 0, 255, 255};

    struct Pieza {
        IdHoja h;
        int fila;
        Imagen tira;
    };
    std::vector<Pieza> piezas;
    for (const FilaElegida& e : filas) piezas.push_back({e.hoja, e.fila, generarFila(f, e.hoja, e.fila)});

    // Lay out first, draw second, so the picture is allocated once.
    struct Sitio {
        int x, y;
    };
    // Top left corner of each frame's border, indexed by piece and then frame. The drawing pass
    // relies on these, so both passes must size a cell alike: the scaled art plus one pixel of
    // border on each side.
    std::vector<std::vector<Sitio>> sitios(piezas.size());
    std::vector<int> titulos(piezas.size());
    int y = MARGEN, anchoTotal = 0;
    for (std::size_t p = 0; p < piezas.size(); ++p) {
        const hj::Fila& r = hj::hoja(piezas[p].h).filas[static_cast<std::size_t>(piezas[p].fila)];
        titulos[p] = y;
        y += TITULO;
        int cw = r.ancho * escala + 2, ch = r.alto * escala + 2;
        // The extra 12 leaves room under the border for the frame number, which is 5 pixels tall.
        int x = MARGEN, altoLinea = ch + 12;
        for (int k = 0; k < r.frames; ++k) {
            // The second test keeps a frame wider than the limit from wrapping when it is already
            // first on its line. At scale 4, frames 214 wide give cw 858 and x runs 8, 872, 1736;
            // 1736 + 858 passes 2400, so the third one wraps.
            if (x + cw > ANCHO_MAX && x > MARGEN) {
                x = MARGEN;
                y += altoLinea;
            }
            sitios[p].push_back({x, y});
            // The minimum of 14 keeps numbers apart under narrow frames: three digits take 12
            // pixels.
            x += std::max(cw, 14) + 6;
            anchoTotal = std::max(anchoTotal, x);
        }
        y += altoLinea + 6;
    }
    // Title widths are not measured in the layout. The floor of 400 gives them 49 characters of 8
    // pixels after the margin.
    Imagen img(std::max(anchoTotal + MARGEN, 400), y + MARGEN);
    img.rect(0, 0, img.ancho(), img.alto(), fondo);
    for (std::size_t p = 0; p < piezas.size(); ++p) {
        const hj::Hoja& hoja = hj::hoja(piezas[p].h);
        const hj::Fila& r = hoja.filas[static_cast<std::size_t>(piezas[p].fila)];
        std::string t = std::string(hoja.campo) + " ROW " + std::to_string(piezas[p].fila) + "  " +
                        std::to_string(r.ancho) + "X" + std::to_string(r.alto) + "  TOP " + std::to_string(r.y) +
                        (r.sinUso ? "  NO USER" : "");
        escribir(img, MARGEN, titulos[p], t, texto, 2);
        for (int k = 0; k < r.frames; ++k) {
            auto [sx, sy] = sitios[p][static_cast<std::size_t>(k)];
            img.marco(sx, sy, r.ancho * escala + 2, r.alto * escala + 2, borde);
            for (int j = 0; j < r.alto * escala; ++j)
                for (int i = 0; i < r.ancho * escala; ++i) {
                    bool par = ((i / 6) + (j / 6)) % 2 == 0;
                    // The chequered ground must go down before the art, since set would overwrite
                    // it.
                    img.set(sx + 1 + i, sy + 1 + j, par ? cuadroA : cuadroB);
                    // Integer division repeats each art pixel: at scale 3, i from 0 to 2 reads
                    // column 0 and i from 3 to 5 column 1.
                    img.pintar(sx + 1 + i, sy + 1 + j, piezas[p].tira.at(k * r.ancho + i / escala, j / escala));
                }
            escribir(img, sx, sy + r.alto * escala + 4, std::to_string(k), sub, 1);
        }
    }
    return img;
}

}  // namespace arte

namespace arte {

// zona counts from 1, while background rows count from 0. Things are laid down from back to front,
// so the order of the calls decides what covers what.
Imagen escenaDePrueba(const Fuentes& f, int zona) {
    // 640 x 960 screen in art pixels, no boss bar.
    Imagen img(214, 320);
    // Generates the whole strip on every call to use one frame of it; the fixed seeds make
    // repeated calls give identical cells.
    auto celda = [&](IdHoja h, int fila, int col, int x, int y) {
        const hj::Fila& r = hj::fila(h, fila);
        Imagen tira = generarFila(f, h, fila);
        img.componer(tira.recorte(col * r.ancho, 0, r.ancho, r.alto), x, y);
    };
    celda(IdHoja::spritesFondo, zona - 1, 0, 0, 0);
    const int X1 = 3, Y1 = 4, C = 23;
    // fila and col choose the sprite, cx and cy the grid tile, and dx and dy shift it in art
    // pixels. One entry uses zona == 6 as its col, so zone 6 shows frame 1 and the others frame 0.
    struct Pieza {
        int fila, col, dx, dy, cx, cy;
    };
    // Grid kinds with their tile offsets (screen offsets / 3).
    const Pieza piezas[] = {
        {2, 0, 0, 0, 0, 0},   {3, 1, 0, -1, 1, 0},  {4, 3, 0, 0, 2, 0},   {5, 0, -2, -4, 3, 0}, {6, 1, 0, -3, 5, 0},
        {11, 0, -1, 0, 6, 0}, {12, 0, -4, -4, 8, 0}, {9, 0, 0, -2, 0, 1},  {8, 0, -7, 4, 2, 1},  {13, zona == 6, 0, -8, 5, 1},
        {17, 2, 0, -6, 7, 1}, {7, 0, -2, -4, 4, 2},  {2, 1, 0, 0, 1, 3},   {2, 2, 0, 0, 3, 3},   {4, 1, 0, 0, 6, 3},
        {11, 2, -1, 0, 8, 3}, {5, 1, -2, -4, 2, 4}, {2, 5, 0, 0, 7, 4},  {9, 1, 0, -2, 0, 5},  {3, 2, 0, -1, 5, 5},
    };
    // The entry {5, 0, -2, -4, 3, 0} lands at x = 3 + 3 * 23 - 2 = 70 and y = 4 + 0 - 4 = 0.
    for (const Pieza& p : piezas) celda(IdHoja::spritesObjetosHabilidad, p.fila, p.col, X1 + p.cx * C + p.dx, Y1 + p.cy * C + p.dy);
    // This and the next call draw over tiles the loop has already filled, at (1, 3) and (3, 3), so
    // they must come after it.
    celda(IdHoja::spritesObjetosHabilidad, 16, 1, X1 + 1 * C, Y1 + 3 * C);
    celda(IdHoja::spritesObjetosHabilidad, 15, 0, X1 + 3 * C, Y1 + 3 * C + 7);
    celda(IdHoja::spritesProyectilesParticulas, 0, 1, X1 + 3 * C + 5, Y1 + 7 * C);
    celda(IdHoja::spritesProyectilesParticulas, 2, 2, X1 + 6 * C, Y1 + 6 * C + 8);
    celda(IdHoja::spritesBolaExplosion, 0, 0, 120, 190);
    // Board, porters, wizards and the HUD.
    const int bx = 107, by = 237;
    // Row 1 goes down before row 0, which therefore lies on top where the two cells meet.
    celda(IdHoja::spritesTablaPorteadores, 1, 0, bx - 23, by - 2);
    celda(IdHoja::spritesTablaPorteadores, 0, 0, bx - 30, by - 7);
    const int hudY = 287;
    // The frames run 0, 1, 2, 0, 4, 2, 0, 1, 2, so the middle one stands apart from the cycle.
    for (int i = 0; i < 9; ++i) celda(IdHoja::spritesMago, 0, i == 4 ? 4 : i % 3, X1 + i * C, hudY - C);
    // Has to precede the other HUD cells, which are placed on the same line and would otherwise be
    // covered where they overlap.
    celda(IdHoja::spritesPausa, 0, 0, 0, hudY);
    celda(IdHoja::spritesPausa, 7, 0, 0, hudY);
    celda(IdHoja::spritesPausa, 6, 0, 181, hudY);
    celda(IdHoja::spritesIconosFeedback, 3, 0, 33, hudY);
    celda(IdHoja::spritesIconosFeedback, 5, 0, 66, hudY);
    return img;
}

}  // namespace arte
