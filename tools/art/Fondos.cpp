#include <algorithm>
#include <cmath>

#include "Comun.h"

namespace arte {

namespace {

// Smooth value noise in [0, 1), from a hashed lattice.
float ruidoBase(int x, int y, std::uint32_t semilla) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + semilla * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.f;
}

}  // namespace

float ruido(float x, float y, float escala, std::uint32_t semilla) {
    float fx = x / escala, fy = y / escala;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx), ty = ty * ty * (3 - 2 * ty);
    float a = ruidoBase(ix, iy, semilla), b = ruidoBase(ix + 1, iy, semilla);
    float c = ruidoBase(ix, iy + 1, semilla), d = ruidoBase(ix + 1, iy + 1, semilla);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractal(float x, float y, float escala, std::uint32_t semilla) {
    return 0.6f * ruido(x, y, escala, semilla) + 0.3f * ruido(x, y, escala / 2, semilla + 1) + 0.1f * ruido(x, y, escala / 4, semilla + 2);
}

float bayer(int x, int y) {
    static const int M[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (M[y & 3][x & 3] + 0.5f) / 16.f;
}

Color rampa(const std::vector<int>& slots, float v, int x, int y) {
    float p = std::clamp(v, 0.f, 0.999f) * static_cast<float>(slots.size() - 1);
    int i = static_cast<int>(p);
    // Narrow dither bands between flat areas keep the ground calm under the grid.
    float t = std::clamp((p - i - 0.5f) * 2.5f + 0.5f, 0.f, 1.f);
    return P(slots[static_cast<std::size_t>(t > bayer(x, y) ? std::min<int>(i + 1, static_cast<int>(slots.size()) - 1) : i)]);
}

Zona zona(int z) {
    switch (z) {
        case 1: return {{NOCHE, PIZARRA, MUSGO}, {CAOBA, MUSGO}, {NOCHE, PIZARRA, MUSGO}, 0.5f};
        case 2: return {{PIZARRA, GRIS_OSC, PIEDRA, GRIS}, {MUSGO, OCRE}, {NOCHE, PIZARRA, GRIS_OSC}, 0.5f};
        case 3: return {{NOCHE, CIRUELA, PIZARRA, PIEDRA}, {PIZARRA, PIEDRA, GRIS_OSC}, {NOCHE, CIRUELA, INDIGO}, 0.45f};
        case 4: return {{GRIS_AZUL, HIELO, BLANCO}, {GRIS_AZUL, HIELO}, {AZUL_MAR, GRIS_AZUL, CELESTE}, 0.4f};
        case 5: return {{NOCHE, CIRUELA, CAOBA, PIZARRA}, {PIZARRA, CIRUELA, NOCHE}, {ROJO, NARANJA, AMARILLO}, 0.45f};
        default: return {{MUSGO, OLIVA, CAQUI}, {OCRE, ARENA}, {MUSGO, OLIVA, ESMERALDA}, 0.4f};
    }
}

namespace {

constexpr int LINEA_MURO = 228;  // where the battlefield ends and the wizards' ground starts

// A grave of the haunted ruins, its foot at (x, y): an arched headstone, a stone cross or a
// sunken slab, each with its earth mound, lit from the left.
void tumba(Imagen& c, int x, int y, int tipo) {
    Imagen L(14, 14);
    const int bx = 7, by = 11;
    switch (tipo % 3) {
        case 0:  // arched headstone with a carved cross
            L.rect(bx - 2, by - 6, 5, 6, P(GRIS_OSC));
            L.elipse(bx + 0.5f, by - 6, 2.5f, 2.5f, P(GRIS_OSC));
            L.rect(bx - 2, by - 6, 1, 6, P(GRIS)), L.set(bx - 1, by - 8, P(GRIS));
            L.rect(bx + 2, by - 5, 1, 5, P(PIEDRA));
            L.rect(bx, by - 6, 1, 4, P(PIZARRA)), L.rect(bx - 1, by - 5, 3, 1, P(PIZARRA));
            break;
        case 1:  // stone cross
            L.rect(bx, by - 8, 2, 8, P(GRIS_OSC));
            L.rect(bx - 2, by - 6, 6, 2, P(GRIS_OSC));
            L.rect(bx, by - 8, 1, 8, P(GRIS)), L.rect(bx - 2, by - 6, 6, 1, P(GRIS));
            break;
        default:  // a tilted slab sunk in the ground
            L.poligono({{bx - 3.f, by - 0.f}, {bx - 2.f, by - 6.f}, {bx + 2.f, by - 7.f}, {bx + 3.5f, by}}, P(PIEDRA));
            L.linea(bx - 2, by - 6, bx + 2, by - 7, P(GRIS));
            L.set(bx, by - 4, P(PIZARRA)), L.set(bx + 1, by - 3, P(PIZARRA));
            break;
    }
    L.contorno(P(NOCHE));
    // The mound in front, over the stone's foot.
    L.elipse(bx + 0.5f, by + 0.5f, 4, 1.6f, P(CAOBA));
    L.rect(bx - 2, by, 5, 1, P(MUSGO));
    c.componer(L, x - bx, y - by);
}

void campo(Imagen& c, int z, Azar& az) {
    const Zona zn = zona(z);
    const int W = c.ancho();
    const std::uint32_t s = 1000u + static_cast<std::uint32_t>(z) * 17u;
    for (int y = 0; y < LINEA_MURO; ++y) {
        // The road (or path) winds down the middle of the field.
        float centro = W / 2.f + std::sin(y / 47.f + z) * 40 + std::sin(y / 19.f) * 6;
        float anchoCamino = 34 + 8 * std::sin(y / 31.f + z * 2);
        for (int x = 0; x < W; ++x) {
            float v = 0.5f + (fractal(x, y, 24, s) - 0.5f) * zn.contraste * 2;
            float dc = std::fabs(x - centro) / anchoCamino;
            float borde = std::min(x, W - 1 - x) < 10 ? 1 - std::min(x, W - 1 - x) / 10.f : 0;
            Color col = rampa(zn.suelo, v * 0.85f, x, y);
            if (dc < 1 + 0.25f * (ruido(x, y, 6, s + 5) - 0.5f)) col = rampa(zn.camino, v, x, y);
            if (borde > ruido(x, y, 9, s + 9) * 0.8f) col = rampa(zn.borde, borde * 0.5f + ruido(x, y, 5, s + 3) * 0.5f, x, y);
            c.set(x, y, col);
        }
    }
    // Zone details, kept to the margins and sparse so orcs stay readable.
    for (int i = 0; i < 70; ++i) {
        int x = az.entero(0, W - 1), y = az.entero(0, LINEA_MURO - 4);
        bool margen = x < 14 || x > W - 15;
        switch (z) {
            case 0:  // grassland: flowers and tufts
                if (margen || i % 3 == 0) c.set(x, y, P(i % 2 ? AMARILLO : BLANCO)), c.set(x, y + 1, P(OLIVA));
                else c.linea(x, y, x + 1, y - 2, P(LIMA, 200));
                break;
            case 1:  // swamp: murky pools and reeds
                if (i % 5 == 0) {
                    c.elipse(x, y, az.real(4, 9), az.real(2, 4), P(AZUL_MAR, 200));
                    c.elipse(x - 1, y - 1, 2, 1, P(GRIS_AZUL, 140));
                } else if (margen) c.linea(x, y, x, y - 4, P(CAQUI)), c.set(x, y - 5, P(CAOBA));
                else c.set(x, y, P(CAQUI, 200));
                break;
            case 2:  // mountain pass: boulders and gravel
                if (margen && i % 2 == 0) {
                    c.elipse(x, y, az.real(3, 7), az.real(3, 5), P(GRIS_OSC));
                    c.elipse(x - 1, y - 1, 2, 1.5f, P(GRIS));
                } else c.set(x, y, P(GRIS_AZUL, 180));
                break;
            case 3:  // haunted ruins: ghost lights; the graves come after
                if (i % 7 == 0) c.set(x, y, P(LIMA, 160));
                else c.set(x, y, P(INDIGO, 200));
                break;
            case 4:  // frozen waste: ice patches and sparkles
                if (i % 6 == 0) c.elipse(x, y, az.real(4, 10), az.real(2, 4), P(CELESTE, 120));
                else c.set(x, y, P(BLANCO));
                break;
            default:  // volcano: embers and lava pools at the sides
                if (margen && i % 3 == 0) {
                    c.elipse(x, y, az.real(3, 6), az.real(2, 3), P(ROJO));
                    c.elipse(x, y, 1.5f, 1, P(AMARILLO));
                } else c.set(x, y, P(i % 2 ? NARANJA : ROJO, 200));
                break;
        }
    }
    if (z == 3)
        // Graves down both sides of the field, a few leaning into it.
        for (int i = 0; i < 14; ++i) {
            int x = i % 2 ? az.entero(6, 16) : az.entero(W - 17, W - 7);
            tumba(c, x, 14 + i * 15 + az.entero(0, 6), az.entero(0, 2));
        }
}

void patio(Imagen& c, int z) {
    // The wizards' ground: a rampart line, then the zone's trodden ground with patches of broken
    // paving to the bottom. The wizards stand 792 to 968 px down depending on the screen's height,
    // so nothing here marks their line: paving, cracks and litter are spread evenly.
    const int W = c.ancho(), H = c.alto();
    const Zona zn = zona(z);
    const int piedraA = z == 4 ? GRIS_AZUL : z == 5 ? PIZARRA : GRIS_OSC;
    const int piedraB = z == 4 ? HIELO : z == 5 ? PIEDRA : GRIS;
    const std::uint32_t s = 2000u + static_cast<std::uint32_t>(z) * 31u;
    for (int y = LINEA_MURO; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int fila = (y - LINEA_MURO - 12) / 10;
            int off = (fila % 2) * 9 + (fila % 3) * 4;
            bool junta = (y - LINEA_MURO - 12) % 10 == 0 || (x + off) % 18 == 0;
            float v = ruido(x, y, 5, 77) * 0.6f + ((x + off) / 18 + fila) % 3 * 0.15f;
            Color col = junta ? P(PIZARRA) : rampa({piedraA, piedraB}, v, x, y);
            // Broken paving: patches of flagstones in the zone's own trodden ground.
            float suelto = fractal(x, y, 26, s) + (y < LINEA_MURO + 30 ? 0.25f - (y - LINEA_MURO) / 120.f : 0);
            if (y > LINEA_MURO + 11 && suelto < 0.52f) col = rampa(zn.suelo, 0.25f + ruido(x, y, 4, s + 1) * 0.45f, x, y);
            c.set(x, y, col);
        }
    // Rampart: a low stone wall with a wooden rail.
    for (int x = 0; x < W; ++x) {
        c.set(x, LINEA_MURO, P(NOCHE));
        for (int y = LINEA_MURO + 1; y < LINEA_MURO + 9; ++y)
            c.set(x, y, (x / 7 + (y > LINEA_MURO + 4)) % 2 ? P(PIEDRA) : P(GRIS_OSC));
        c.set(x, LINEA_MURO + 4, P(PIZARRA));
        c.set(x, LINEA_MURO + 9, P(MARRON)), c.set(x, LINEA_MURO + 10, P(CAOBA)), c.set(x, LINEA_MURO + 11, P(NOCHE));
    }
    // Cracks and the zone's litter, evenly over the whole yard.
    Azar az(s);
    for (int i = 0; i < 60; ++i) {
        int x = az.entero(2, W - 3), y = az.entero(LINEA_MURO + 14, H - 2);
        if (i % 3 == 0) {
            c.linea(x, y, x + az.entero(-3, 3), y + az.entero(1, 3), P(PIZARRA));
            continue;
        }
        switch (z) {
            case 0: c.linea(x, y, x + 1, y - 2, P(LIMA, 200)), c.set(x + 1, y, P(OLIVA)); break;         // grass in the joints
            case 1: c.elipse(x, y, 3, 1.2f, P(AZUL_MAR, 150)); break;                                       // puddles
            case 2: c.set(x, y, P(GRIS_AZUL)), c.set(x + 1, y, P(PIEDRA)); break;                          // gravel
            case 3: c.set(x, y, P(i % 4 ? MUSGO : HIELO)), c.set(x + 1, y, P(MUSGO)); break;                // moss, bone chips
            case 4: c.elipse(x, y, 2.5f, 1, P(BLANCO, 180)); break;                                          // snow
            default: c.set(x, y, P(i % 2 ? CAOBA : NARANJA, 200)); break;                                    // ash and embers
        }
    }
}

}  // namespace

void pintarFondo(int fila, int, Imagen& c, Azar& az) {
    campo(c, fila, az);
    patio(c, fila);
}

}  // namespace arte
