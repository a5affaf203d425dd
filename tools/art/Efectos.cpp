#include <algorithm>
#include <cmath>

#include "Comun.h"

namespace arte {

namespace {

constexpr float PI2 = 6.2831853f;

struct Tono {
    int oscuro, medio, claro;  // palette slots, dark to bright
};
constexpr Tono MAGIA{VIOLETA, MAGENTA, BLANCO}, RAYO{AZUL, CIAN, BLANCO}, HIELO_T{AZUL_MAR, CELESTE, HIELO},
    FUEGO{ROJO, NARANJA, AMARILLO}, LUZ{OCRE, AMARILLO, BLANCO}, ESPIRITU{ESMERALDA, LIMA, BLANCO};

// A four-pointed spark shrinking with the frame.
void chispa(Imagen& c, int frame, int frames, Tono t) {
    float cx = (c.ancho() - 1) / 2.f, cy = (c.alto() - 1) / 2.f;
    float r = std::max(1.f, (c.ancho() / 2.f) * (1 - static_cast<float>(frame) / (frames + 1)));
    int x = static_cast<int>(std::lround(cx)), y = static_cast<int>(std::lround(cy));
    c.linea(cx - r, cy, cx + r, cy, P(t.medio));
    c.linea(cx, cy - r, cx, cy + r, P(t.medio));
    if (r > 2) c.elipse(cx + 0.5f, cy + 0.5f, r * 0.45f, r * 0.45f, P(t.medio));
    if (frame % 2 == 0 && r > 1.5f) {
        float d = r * 0.6f;
        c.set(static_cast<int>(cx - d), static_cast<int>(cy - d), P(t.oscuro)), c.set(static_cast<int>(cx + d), static_cast<int>(cy + d), P(t.oscuro));
    }
    c.set(x, y, P(t.claro));
    if (frame >= frames - 2) c.set(x + 1, y - 1, P(t.oscuro, 180));
}

// Expanding blast: hot core, bright ring, flying sparks, smoke at the end. t in [0, 1].
void estallido(Imagen& c, float cx, float cy, float t, float rmax, Tono tono, std::uint64_t semilla, bool humo = true) {
    Azar az(semilla);
    float r = rmax * (0.25f + 0.75f * std::sqrt(t));
    int alfa = static_cast<int>(255 * std::clamp(1.4f - t * 1.2f, 0.f, 1.f));
    if (t < 0.75f) {
        c.elipse(cx, cy, r, r, P(tono.oscuro, alfa));
        c.elipse(cx, cy - r * 0.1f, r * 0.75f, r * 0.75f, P(tono.medio, alfa));
        float n = std::max(0.f, 0.55f - t) * 1.6f;
        if (n > 0) c.elipse(cx, cy - r * 0.15f, r * n, r * n, P(tono.claro, alfa));
    } else if (humo) {
        float u = (t - 0.75f) / 0.25f;
        for (int i = 0; i < 5; ++i) {
            float a = az.real(0, PI2), d = r * az.real(0.2f, 0.7f);
            c.elipse(cx + std::cos(a) * d, cy + std::sin(a) * d - u * 3, r * 0.35f, r * 0.3f, P(i % 2 ? GRIS : GRIS_AZUL, static_cast<int>(160 * (1 - u)) + 30));
        }
    }
    c.anillo(cx, cy, r + 1, r + 1, 1.2f, P(tono.claro, static_cast<int>(alfa * 0.8f)));
    for (int i = 0; i < 8; ++i) {
        float a = az.real(0, PI2), d = r * (0.9f + t * az.real(0.3f, 0.8f));
        int x = static_cast<int>(cx + std::cos(a) * d), y = static_cast<int>(cy + std::sin(a) * d);
        c.set(x, y, P(i % 2 ? tono.claro : tono.medio, std::max(60, alfa)));
    }
}

void bola(Imagen& c, int frame) {
    // Plain ball: polished steel with a glint running round the rim.
    Imagen L(c.ancho(), c.alto());
    L.elipse(4, 4, 3, 3, P(GRIS_AZUL));
    L.elipse(3.5f, 3.5f, 2, 2, P(HIELO));
    L.set(5, 5, P(GRIS)), L.set(4, 5, P(GRIS)), L.set(5, 4, P(GRIS));
    L.set(3, 3, P(BLANCO));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (frame > 0) {
        float a = static_cast<float>(frame - 1) / 12.f * PI2 - 2.4f;
        int x = static_cast<int>(std::lround(4 + std::cos(a) * 2.2f - 0.5f)), y = static_cast<int>(std::lround(4 + std::sin(a) * 2.2f - 0.5f));
        float brillo = std::sin(static_cast<float>(frame) / 13.f * 3.1416f);
        c.set(x, y, P(BLANCO));
        if (brillo > 0.5f) c.set(x - 1, y, P(BLANCO, 200)), c.set(x + 1, y, P(BLANCO, 200)), c.set(x, y - 1, P(BLANCO, 200)), c.set(x, y + 1, P(BLANCO, 200));
    }
}

void bolaRayo(Imagen& c, int frame, Azar& az) {
    c.elipse(8, 8, 6.5f, 6.5f, P(AZUL, 200));
    c.elipse(8, 8, 5, 5, P(CIAN));
    c.elipse(7.5f, 7.5f, 3, 3, P(HIELO));
    c.elipse(7, 7, 1.5f, 1.5f, P(BLANCO));
    int arcos = frame == 0 ? 2 : 3 + frame % 3;
    for (int i = 0; i < arcos; ++i) {
        float a = az.real(0, PI2), x = 8, y = 8;
        for (int s = 0; s < 3; ++s) {
            float nx = 8 + std::cos(a) * (3 + s * 2) + az.real(-1, 1), ny = 8 + std::sin(a) * (3 + s * 2) + az.real(-1, 1);
            c.linea(x, y, nx, ny, s == 2 ? P(CIAN) : P(BLANCO));
            x = nx, y = ny;
        }
    }
    c.anillo(8, 8, 7.8f, 7.8f, 1, P(NOCHE, 160));
}

void bolaHielo(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    L.elipse(4, 4, 3, 3, P(CELESTE));
    L.elipse(3.5f, 3.5f, 2, 2, P(HIELO));
    L.set(3, 2, P(BLANCO));
    L.contorno(P(AZUL_MAR));
    c.componer(L, 0, 0);
    // A frost sparkle turns round it.
    int k = frame % 5;
    const int px[5] = {1, 6, 6, 1, 4}, py[5] = {1, 1, 6, 6, 0};
    c.set(px[k], py[k], P(BLANCO));
    if (frame >= 5) c.set(4, 4 + (frame % 2), P(BLANCO, 220));
}

void bolaFuego(Imagen& c) {
    c.elipse(5, 5, 4.5f, 4.5f, P(ROJO));
    c.elipse(5, 5.5f, 3.5f, 3.5f, P(NARANJA));
    c.elipse(4.5f, 5.5f, 2, 2, P(AMARILLO));
    c.set(4, 5, P(BLANCO));
    c.poligono({{2, 3}, {5, 0}, {8, 3}}, P(NARANJA, 220));
    c.anillo(5, 5, 5, 5, 0.8f, P(NOCHE, 180));
}

void rayo(Imagen& c, int frame, Azar& az) {
    // Anchored at its left end, centred vertically.
    float alcance = frame == 0 ? 8.f : 16.f;
    int alfa = frame >= 3 ? 255 - (frame - 2) * 70 : 255;
    float x = 0, y = 6;
    while (x < alcance) {
        float nx = std::min(alcance, x + az.real(2, 4)), ny = std::clamp(6 + az.real(-4, 4), 1.f, 11.f);
        c.linea(x, y, nx, ny, P(CIAN, alfa), 3);
        c.linea(x, y, nx, ny, P(BLANCO, alfa));
        x = nx, y = ny;
    }
}

void invocacion(Imagen& c, int frame, Azar&) {
    // Summoning: motes spiral in (0-9), a flash (10-12), a ring fades out (13-18).
    float cx = 15, cy = 14;
    if (frame <= 9) {
        float t = static_cast<float>(frame) / 9.f;
        for (int i = 0; i < 8; ++i) {
            float a = i / 8.f * PI2 + t * 3.f, d = 13 * (1 - t) + 2;
            c.elipse(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.9f, 1.2f, 1.2f, P(i % 2 ? CIAN : BLANCO, 200 + i * 6));
        }
        c.elipse(cx, cy, 1 + t * 4, 1 + t * 4, P(CIAN, 120 + static_cast<int>(t * 100)));
    } else if (frame <= 12) {
        float r = 6 + (frame - 10) * 3.f;
        c.elipse(cx, cy, r, r, P(CIAN, 200));
        c.elipse(cx, cy, r * 0.6f, r * 0.6f, P(HIELO));
        c.elipse(cx, cy, r * 0.3f, r * 0.3f, P(BLANCO));
    } else {
        float t = static_cast<float>(frame - 13) / 5.f;
        float r = 12 + t * 2.5f;
        c.anillo(cx, cy, r, r * 0.9f, 2 - t, P(CIAN, static_cast<int>(220 * (1 - t)) + 20));
        for (int i = 0; i < 6; ++i) {
            float a = i / 6.f * PI2 + t;
            c.set(static_cast<int>(cx + std::cos(a) * (r - 4)), static_cast<int>(cy + std::sin(a) * (r - 4)), P(BLANCO, static_cast<int>(255 * (1 - t)) + 1));
        }
    }
}

}  // namespace

void pintarBolaExplosion(int fila, int frame, Imagen& c, Azar& az) {
    const auto& f = brakmoor::hojas::fila(IdHoja::spritesBolaExplosion, fila);
    switch (fila) {
        case 0: return bola(c, frame);
        case 1: return chispa(c, frame, f.frames, LUZ);
        case 2: return chispa(c, frame, f.frames, ESPIRITU);
        case 3:
            if (frame == 14) {
                // Waiting before a boss death blast: a faint ember only.
                c.elipse(13.5f, 25, 1.5f, 1.5f, P(MAGENTA, 110));
                c.set(13, 24, P(BLANCO, 140));
                return;
            }
            return estallido(c, 13.5f, 25 - frame * 0.9f, static_cast<float>(frame) / 13.f, 11, MAGIA, 31);
        case 4: {
            float t = static_cast<float>(frame) / 7.f;
            c.anillo(13.5f, 3, 4 + t * 9, 1.5f + t * 2.5f, 1.5f, P(MAGENTA, static_cast<int>(230 * (1 - t)) + 25));
            c.elipse(13.5f, 3, 3 + t * 6, 1 + t, P(VIOLETA, static_cast<int>(180 * (1 - t)) + 20));
            for (int i = 0; i < 4; ++i) c.set(4 + i * 6 + frame % 3, 7 + (i + frame) % 4, P(GRIS, 200));
            return;
        }
        case 5: return invocacion(c, frame, az);
        case 6: return bolaRayo(c, frame, az);
        case 7: return chispa(c, frame, f.frames, RAYO);
        case 8: return rayo(c, frame, az);
        case 9: return estallido(c, 17, 17, static_cast<float>(frame) / 12.f, 15, RAYO, 91, false);
        case 10: return bolaHielo(c, frame);
        case 11: return chispa(c, frame, f.frames, HIELO_T);
        case 12: return bolaFuego(c);
        default: return chispa(c, frame, f.frames, FUEGO);
    }
}

// ---- projectiles and debris ---------------------------------------------------------------

namespace {

void lanza(Imagen& c, int frame) {
    // Point down; stuck frames quiver.
    Imagen L(c.ancho(), c.alto());
    float dx = 0;
    if (frame >= 4) dx = (frame % 2 ? 1.f : -1.f) * (frame >= 6 ? 0.5f : 1.f);
    float x = 6 + dx;
    L.linea(6, 1, x, 14, P(OCRE));
    L.linea(6, 1, 6, 3, P(ROJO));
    L.poligono({{x - 2.5f, 14}, {x + 2.5f, 14}, {x, 20}}, P(HIELO));
    L.set(static_cast<int>(x), 15, P(BLANCO));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (frame < 4)
        for (int i = 0; i < 2; ++i) c.set(2 + i * 8, 2 + frame * 2 + i * 3, P(BLANCO, 140));
}

void orbe(Imagen& c, int frame, Tono t) {
    // Pointing right: a bright head with a tail behind it.
    bool copia = frame >= 6;
    float u = copia ? static_cast<float>(frame - 6) / 3.f : 0;
    int alfa = copia ? static_cast<int>(200 * (1 - u)) + 30 : 255;
    float pulso = copia ? 3.f * (1 - u * 0.5f) : 3.5f + 0.5f * std::sin(frame * 1.05f);
    if (!copia) {
        c.poligono({{1, 4.5f}, {15, 1}, {15, 8}}, P(t.oscuro, 170));
        c.poligono({{5, 4.5f}, {15, 2.5f}, {15, 6.5f}}, P(t.medio, 200));
    }
    c.elipse(16, 4.5f, pulso, pulso, P(t.oscuro, alfa));
    c.elipse(16, 4.5f, pulso - 1, pulso - 1, P(t.medio, alfa));
    c.elipse(16.5f, 4, 1.3f, 1.3f, P(t.claro, alfa));
    if (!copia) c.set(8 + frame, 3 + frame % 3, P(t.claro));
}

void astilla(Imagen& c, int frame, int colA, int colB, int largo) {
    float a = frame / 8.f * 3.1416f;
    float cx = (c.ancho() - 1) / 2.f, cy = (c.alto() - 1) / 2.f, r = largo / 2.f;
    Imagen L(c.ancho(), c.alto());
    L.linea(cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r, P(colA), 2);
    L.set(static_cast<int>(std::lround(cx + std::cos(a) * r * 0.5f)), static_cast<int>(std::lround(cy + std::sin(a) * r * 0.5f)), P(colB));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

void guijarro(Imagen& c, int frame, int colA, int colB) {
    Imagen L(c.ancho(), c.alto());
    float cx = (c.ancho() - 1) / 2.f, cy = (c.alto() - 1) / 2.f, a = frame / 6.f * PI2;
    std::vector<Punto> p;
    for (int i = 0; i < 5; ++i) {
        float b = a + i / 5.f * PI2, r = (i % 2 ? 2.2f : 2.8f) * std::min(c.ancho(), c.alto()) / 7.f;
        p.push_back({cx + 0.5f + std::cos(b) * r, cy + 0.5f + std::sin(b) * r});
    }
    L.poligono(p, P(colA));
    L.set(static_cast<int>(p[0].x), static_cast<int>(p[0].y), P(colB));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

void granExplosion(Imagen& c, int frame) {
    // Centre 34 px right and 64 px down in the cell: a fireball rising into smoke.
    float t = static_cast<float>(frame) / 15.f;
    float cx = 34.5f, cy = 62 - t * 26;
    Azar az(1234);
    if (frame < 12) {
        c.elipse(cx, 64 - t * 4, 20 * std::min(1.f, t * 3), 6, P(NARANJA, 170));
        estallido(c, cx, cy, std::min(1.f, t * 1.3f), 28, FUEGO, 77, false);
    }
    int n = frame < 4 ? 0 : 9;
    for (int i = 0; i < n; ++i) {
        float a = az.real(0, PI2), d = az.real(8, 24) * (0.4f + t);
        float r = az.real(5, 9) * (0.6f + t * 0.6f);
        int alfa = static_cast<int>(230 * (1 - std::pow(t, 2.f))) + 20;
        c.elipse(cx + std::cos(a) * d * 0.9f, cy + std::sin(a) * d * 0.6f - t * 8, r, r * 0.85f,
                 P(i % 3 == 0 ? GRIS_OSC : i % 3 == 1 ? GRIS : PIEDRA, alfa));
    }
    if (frame >= 2 && frame < 10)
        for (int i = 0; i < 10; ++i) {
            float a = az.real(0, PI2), d = 10 + t * 45;
            c.set(static_cast<int>(cx + std::cos(a) * d), static_cast<int>(cy + std::sin(a) * d * 0.8f), P(AMARILLO));
        }
}

void escudoMagico(Imagen& c, int frame) {
    if (frame == 6) {
        // The glow left on the ground under the shield.
        c.elipse(42.5f, 72, 36, 8, P(CIAN, 90));
        c.anillo(42.5f, 72, 36, 8, 2, P(HIELO, 170));
        return;
    }
    // Raising (1-5), and 0 the shield at rest.
    float sube = frame == 0 ? 1.f : static_cast<float>(frame) / 5.f;
    float alto = 38 * sube + 2;
    float cy = 74 - alto;
    c.elipse(42.5f, cy + alto * 0.55f, 40, alto * 0.95f, P(CIAN, 70));
    c.anillo(42.5f, cy + alto * 0.55f, 40, alto * 0.95f, 2, P(HIELO, 210));
    c.anillo(42.5f, cy + alto * 0.55f, 34, alto * 0.8f, 1, P(CIAN, 150));
    for (int i = 0; i < 6; ++i) {
        float a = (i / 6.f + frame * 0.05f) * 3.1416f;
        c.set(static_cast<int>(42.5f - std::cos(a) * 36), static_cast<int>(cy + alto * 0.55f - std::sin(a) * alto * 0.85f), P(BLANCO));
    }
    c.rect(2, 74, 81, 8, TRANSPARENTE);
}

void remolinoChaman(Imagen& c, int frame) {
    for (int i = 0; i < 3; ++i) {
        float a = (frame / 6.f + i / 3.f) * PI2;
        float x = 13 + std::cos(a) * 10, y = 13 + std::sin(a) * 10;
        c.elipse(x, y, 2, 2, P(MAGENTA, 220));
        c.set(static_cast<int>(x), static_cast<int>(y), P(BLANCO));
    }
    c.anillo(13, 13, 12, 12, 1.5f, P(VIOLETA, 150 + frame * 15));
    c.anillo(13, 13, 8 + frame % 3, 8 + frame % 3, 1, P(MAGENTA, 110));
}

void calavera(Imagen& c, int frame) {
    // Pointing right: a skull trailing green fire.
    for (int i = 0; i < 3; ++i) {
        float x = 2 + i * 4 + (frame % 2), y = 5.5f + ((frame + i) % 3 - 1);
        c.elipse(x, y, 2 + i * 0.5f, 1.5f + i * 0.4f, P(i == 2 ? LIMA : ESMERALDA, 140 + i * 30));
    }
    Imagen L(c.ancho(), c.alto());
    L.elipse(17.5f, 5, 4.5f, 4, P(HIELO));
    L.rect(14, 6, 8, 3, P(HIELO));
    L.rect(16, 3, 2, 2, P(NOCHE)), L.rect(19, 3, 2, 2, P(NOCHE));
    L.set(16 + frame % 2, 3, P(LIMA)), L.set(19 + frame % 2, 3, P(LIMA));
    L.rect(16, 8, 1, 1, P(NOCHE)), L.rect(18, 8, 1, 1, P(NOCHE)), L.rect(20, 8, 1, 1, P(NOCHE));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

void bomba(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    L.elipse(13, 15, 7, 7, P(PIZARRA));
    L.elipse(11, 13, 3, 3, P(GRIS_OSC));
    L.set(10, 12, P(GRIS));
    L.rect(11, 6, 4, 3, P(PIEDRA));
    float a = frame * 0.9f;
    float mx = 13 + std::cos(a) * 3, my = 3 + std::sin(a) * 1.5f;
    L.linea(13, 6, mx, my, P(ARENA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    c.set(static_cast<int>(mx), static_cast<int>(my), P(AMARILLO));
    c.set(static_cast<int>(mx) + 1, static_cast<int>(my) - 1, P(NARANJA));
    c.set(static_cast<int>(mx) - 1, static_cast<int>(my) - (frame % 2), P(BLANCO));
}

void puaHielo(Imagen& c) {
    Imagen L(c.ancho(), c.alto());
    L.poligono({{0, 1}, {14, 2}, {18, 3.5f}, {14, 5}, {0, 6}}, P(CELESTE));
    L.linea(1, 2, 15, 3, P(BLANCO));
    L.linea(1, 5, 14, 4, P(AZUL_MAR));
    L.contorno(P(AZUL_MAR));
    c.componer(L, 0, 0);
}

void rocaLanzada(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    float a = frame / 6.f * PI2;
    std::vector<Punto> p;
    for (int i = 0; i < 7; ++i) {
        float b = a + i / 7.f * PI2, r = i % 2 ? 7.5f : 8.5f;
        p.push_back({9.5f + std::cos(b) * r, 11.5f + std::sin(b) * r});
    }
    L.poligono(p, P(PIEDRA));
    L.elipse(7.5f + std::cos(a) * 2, 9.5f + std::sin(a) * 2, 3, 2.5f, P(GRIS));
    L.linea(9.5f, 11.5f, 9.5f + std::cos(a + 2) * 6, 11.5f + std::sin(a + 2) * 6, P(PIZARRA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

}  // namespace

void pintarProyectiles(int fila, int frame, Imagen& c, Azar&) {
    switch (fila) {
        case 0: return lanza(c, frame);
        case 1: {
            Imagen L(c.ancho(), c.alto());
            L.elipse(5, 5, 4, 4, P(PIZARRA));
            L.elipse(4, 4, 1.5f, 1.5f, P(GRIS));
            L.contorno(tinta());
            c.componer(L, 0, 0);
            return;
        }
        case 2: return orbe(c, frame, {AZUL_MAR, CIAN, BLANCO});
        case 3: return orbe(c, frame, {OCRE, AMARILLO, BLANCO});
        case 4: return orbe(c, frame, {CAOBA, ROJO, ROSA});
        case 5: return astilla(c, frame, MARRON, ARENA, 6);
        case 6: {
            c.poligono({{0, 2.5f}, {11, 0.5f}, {16.5f, 2.5f}, {11, 4.5f}}, P(VIOLETA, 200));
            c.poligono({{4, 2.5f}, {12, 1.5f}, {16, 2.5f}, {12, 3.5f}}, P(MAGENTA));
            c.linea(8, 2, 15, 2, P(BLANCO));
            return;
        }
        case 7: return granExplosion(c, frame);
        case 8: return rocaLanzada(c, frame);
        case 9: return guijarro(c, frame, GRIS, GRIS_AZUL);
        case 10: return escudoMagico(c, frame);
        case 11: return remolinoChaman(c, frame);
        case 12: return calavera(c, frame);
        case 13: return guijarro(c, frame, CELESTE, BLANCO);
        case 14: return bomba(c, frame);
        case 15: return puaHielo(c);
        default: return;
    }
}

}  // namespace arte
