#include <algorithm>
#include <cmath>
#include <utility>

#include "Comun.h"

namespace arte {

namespace {

constexpr float PI2 = 6.2831853f;

struct Tono {
    int oscuro, medio, claro;  // palette slots, dark to bright
};

// ---- blasts: a flash, lumpy fire, smoke and debris, each drawn as hard-edged pixel shapes ----

// Radius factor of a lumpy shape at angle a: a few fixed harmonics, different per seed.
float lobulo(float a, float semilla) {
    return 1 + 0.09f * std::sin(2 * a + semilla) + 0.08f * std::sin(3 * a + semilla * 0.7f) + 0.08f * std::sin(5 * a + semilla * 2.3f) +
           0.06f * std::sin(7 * a + semilla * 1.7f);
}

// An irregular mass lit from its centre: `rampa` runs from its dark rim to its hot core, `calor`
// (0-1) pushes the colours toward the core, `disolver` (0-1) eats it away in noisy holes.
void masa(Imagen& c, float cx, float cy, float r, const std::vector<int>& colores, float calor, float disolver, std::uint32_t semilla,
          float aplastar = 1) {
    if (r < 0.5f) return;
    const float s = static_cast<float>(semilla % 97);
    int x0 = static_cast<int>(cx - r * 1.4f) - 1, x1 = static_cast<int>(cx + r * 1.4f) + 1;
    int y0 = static_cast<int>(cy - r * 1.4f * aplastar) - 1, y1 = static_cast<int>(cy + r * 1.4f * aplastar) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = (y + 0.5f - cy) / aplastar;
            float R = r * lobulo(std::atan2(dy, dx), s);
            float u = std::sqrt(dx * dx + dy * dy) / R;
            if (u > 1) continue;
            if (disolver > 0 && ruido(x, y, 2.5f, semilla + 7) * 0.8f + (1 - u) * 0.2f < disolver) continue;
            float v = std::clamp((1 - u) * (0.55f + calor * 0.6f) + (ruido(x, y, 3, semilla) - 0.5f) * 0.35f, 0.f, 1.f);
            c.set(x, y, rampa(colores, v, x, y));
        }
}

// A star of rays and a white core: the first instant of a blast.
void destello(Imagen& c, float cx, float cy, float r, int rayos, int tono, float giro = 0) {
    for (int i = 0; i < rayos; ++i) {
        float a = giro + i * PI2 / rayos, l = r * (i % 2 ? 0.6f : 1.f);
        c.linea(cx, cy, cx + std::cos(a) * l, cy + std::sin(a) * l, P(tono));
    }
    c.elipse(cx, cy, r * 0.45f, r * 0.45f, P(tono));
    c.elipse(cx, cy, r * 0.3f, r * 0.3f, P(BLANCO));
}

// Chips thrown from the blast along arcs that fall: hot when young, dark when cooling.
void metralla(Imagen& c, float cx, float cy, float t, float alcance, int n, int caliente, int fria, std::uint64_t semilla,
              float gravedad = 1) {
    Azar az(semilla);
    for (int i = 0; i < n; ++i) {
        float a = az.real(PI2 * 0.5f, PI2) + az.real(-0.3f, 0.3f), v = alcance * az.real(0.5f, 1.f);
        float x = cx + std::cos(a) * v * t, y = cy + std::sin(a) * v * t + gravedad * alcance * 0.9f * t * t;
        bool grande = i % 3 == 0;
        Color col = P(t < 0.45f ? caliente : fria);
        c.set(static_cast<int>(x), static_cast<int>(y), col);
        if (grande) c.set(static_cast<int>(x) + 1, static_cast<int>(y), P(fria)), c.set(static_cast<int>(x), static_cast<int>(y) + 1, P(fria));
    }
}

// Smoke puffs climbing from (cx, cy) and thinning out; u in [0, 1].
void humareda(Imagen& c, float cx, float cy, float u, float r, int n, const std::vector<int>& colores, std::uint32_t semilla,
              float subida) {
    Azar az(semilla);
    for (int i = 0; i < n; ++i) {
        float dx = az.real(-r, r), dy = az.real(-r * 0.5f, r * 0.5f), rr = r * az.real(0.45f, 0.7f) * (0.7f + u * 0.5f);
        // Kept whole inside the cell: a puff cut by the cell's edge shows a straight side.
        float m = rr * 1.32f + 1;
        float x = std::clamp(cx + dx * (1 + u * 0.4f), m, c.ancho() - m), y = std::max(m, cy + dy - u * subida - i * 0.6f);
        masa(c, x, y, rr, colores, 0.2f, std::max(0.f, u - 0.3f), semilla + static_cast<std::uint32_t>(i) * 13u);
    }
}

// The explosion of a struck enemy: a violet flash on the ground, a lumpy fireball of magic
// fire rising into purple smoke, chips flying. Frames 0-13 of a 27 x 32 cell, centre at (13.5, 25).
void explosionMagica(Imagen& c, int frame) {
    const float cx = 13.5f, y = 25 - frame * 0.8f;
    const std::vector<int> fuego{CIRUELA, VIOLETA, MAGENTA, HIELO, BLANCO}, humo{INDIGO, VIOLETA, GRIS, GRIS_AZUL};
    if (frame == 0) return destello(c, cx, 24, 7, 8, MAGENTA, 0.3f);
    if (frame >= 5) humareda(c, cx, y - 3, (frame - 5) / 8.f, 7, 5, humo, 310, 6);
    if (frame <= 9) {
        float t = frame / 9.f;
        masa(c, cx, y, 5 + 6 * std::sqrt(t) - (frame >= 7 ? (frame - 6) * 1.5f : 0), fuego, 1 - t, frame >= 6 ? (frame - 5) * 0.15f : 0,
             31u + static_cast<std::uint32_t>(frame));
    }
    if (frame <= 2) c.elipse(cx, y, 2.5f - frame * 0.5f, 2.5f - frame * 0.5f, P(BLANCO));
    metralla(c, cx, 25, frame / 13.f, 18, 8, ROSA, CIRUELA, 33);
}

// The ground under a magic explosion: a flat flash, a shock ring of dust running out, a
// scorch mark left behind. 27 x 12 cell, the blast's foot at (13.5, 3).
void explosionSuelo(Imagen& c, int frame) {
    const float cx = 13.5f, cy = 4;
    float t = frame / 7.f;
    // Scorch: dark, dissolving at the end.
    masa(c, cx, cy, 5 + t * 2, {NOCHE, CIRUELA, PIEDRA}, 0, std::max(0.f, t * 1.2f - 0.35f), 41, 0.4f);
    if (frame <= 1) c.elipse(cx, cy, 9 - frame * 2, 2.5f, P(frame == 0 ? BLANCO : MAGENTA));
    // Dust ring: clumps round an ellipse that widens and thins.
    float rx = 6 + t * 7, ry = 2 + t * 3.5f;
    Azar az(42);
    for (int i = 0; i < 14; ++i) {
        float a = i / 14.f * PI2 + az.real(-0.2f, 0.2f);
        float x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        float r = az.real(1.f, 2.f) * (1.2f - t * 0.5f);
        if (frame >= 5 && i % 3 != frame % 3) continue;
        masa(c, x, y - t, r, {PIEDRA, GRIS, ARENA}, 0.3f, 0, 50u + static_cast<std::uint32_t>(i));
    }
    if (frame >= 1 && frame <= 4) c.anillo(cx, cy, rx + 1, ry + 1, 1, P(frame <= 2 ? MAGENTA : GRIS_AZUL));
    metralla(c, cx, cy, t, 10, 6, ARENA, PIEDRA, 43, 0.6f);
}

// Lightning let loose: a white flash, forked bolts crackling out of a ball of blue plasma,
// then stray sparks. 35 x 35 cell centred at (17, 17), frames 0-12.
void rayos(Imagen& c, float cx, float cy, int n, float largo, int brillo, Azar& az) {
    for (int i = 0; i < n; ++i) {
        float a = i * PI2 / n + az.real(-0.4f, 0.4f), x = cx, y = cy, l = largo * az.real(0.6f, 1.f);
        for (int s = 1; s <= 4; ++s) {
            float d = l * s / 4, q = a + az.real(-0.5f, 0.5f);
            float nx = cx + std::cos(a) * d + std::cos(q + 1.57f) * az.real(-2, 2), ny = cy + std::sin(a) * d + std::sin(q + 1.57f) * az.real(-2, 2);
            c.linea(x, y, nx, ny, P(AZUL), 3);
            c.linea(x, y, nx, ny, P(s <= 2 ? brillo : CIAN));
            if (s == 2 && i % 2 == 0) c.linea(nx, ny, nx + std::cos(q + 0.8f) * 4, ny + std::sin(q + 0.8f) * 4, P(CIAN));
            x = nx, y = ny;
        }
    }
}

void explosionElectrica(Imagen& c, int frame) {
    const float cx = 17, cy = 17;
    Azar az(900u + static_cast<std::uint64_t>(frame));
    const std::vector<int> plasma{AZUL_MAR, AZUL, CIAN, HIELO, BLANCO};
    if (frame == 0) {
        destello(c, cx, cy, 12, 12, CIAN);
        return;
    }
    if (frame <= 8) {
        float t = frame / 8.f;
        rayos(c, cx, cy, 7 - frame / 2, 8 + 8 * std::sqrt(t), frame <= 3 ? BLANCO : HIELO, az);
        masa(c, cx, cy, 6.5f - t * 3, plasma, 1 - t, t * 0.5f, 95u + static_cast<std::uint32_t>(frame));
    } else {
        // Crackle dies out: short arcs and loose sparks.
        float u = (frame - 8) / 4.f;
        rayos(c, cx, cy, 3, 6 - u * 3, CIAN, az);
        for (int i = 0; i < 10 - frame / 2; ++i) {
            float a = az.real(0, PI2), d = az.real(6, 16);
            c.set(static_cast<int>(cx + std::cos(a) * d), static_cast<int>(cy + std::sin(a) * d), P(i % 2 ? CIAN : BLANCO));
        }
    }
}

// ---- sparks: small, one look per kind ----

// A glinting star: arms of alternating length, turning an eighth each frame.
void chispaLuz(Imagen& c, int frame, int frames, int brazo, int punta) {
    float cx = (c.ancho() - 1) / 2.f, cy = (c.alto() - 1) / 2.f;
    float r = std::max(1.f, (c.ancho() / 2.f) * (1 - static_cast<float>(frame) / (frames + 1)));
    bool diagonal = frame % 2;
    for (int i = 0; i < 4; ++i) {
        float a = (diagonal ? 0.785f : 0) + i * 1.5708f;
        float ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r;
        c.linea(cx, cy, ex, ey, P(brazo));
        c.set(static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey)), P(punta));
    }
    c.set(static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy)), P(BLANCO));
}

// A spirit wisp: a flame-shaped flicker whose tip sways.
void chispaEspiritu(Imagen& c, int frame) {
    float sway = frame % 2 ? 1.f : -1.f, h = 5 - frame * 0.8f;
    c.poligono({{1.5f, 6}, {5.5f, 6}, {3.5f + sway, 6 - h}}, P(ESMERALDA));
    c.poligono({{2.5f, 6}, {4.5f, 6}, {3.5f + sway * 0.5f, 6 - h * 0.6f}}, P(LIMA));
    c.set(3, 5, P(BLANCO));
}

// A crackle of lightning: a zigzag that forks and dies.
void chispaRayo(Imagen& c, int frame) {
    if (frame == 0) {
        c.set(3, 3, P(BLANCO)), c.set(2, 3, P(CIAN)), c.set(4, 3, P(CIAN));
        return;
    }
    const int zig[4][2] = {{0, 0}, {3, 2}, {2, 4}, {6, 6}};
    int n = frame == 3 ? 2 : 3;
    for (int i = 0; i < n; ++i) {
        int a = frame == 2 ? 6 - zig[i][0] : zig[i][0], b = frame == 2 ? 6 - zig[i + 1][0] : zig[i + 1][0];
        c.linea(a, zig[i][1], b, zig[i + 1][1], P(i == 1 ? BLANCO : CIAN));
    }
    if (frame == 2) c.linea(3, 2, 6, 1, P(CIAN));
}

// A frost crystal: six arms, turning and shrinking.
void chispaHielo(Imagen& c, int frame) {
    float cx = 2.5f, cy = 2.5f, r = frame < 3 ? 2.6f : 1.8f;
    for (int i = 0; i < 3; ++i) {
        float a = (frame % 2) * 0.52f + i * 1.047f;
        c.linea(cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r, P(frame < 4 ? CELESTE : AZUL_MAR));
    }
    c.set(2, 2, P(BLANCO));
    if (frame < 2) c.set(3, 3, P(HIELO));
}

// An ember: a flame tongue that burns down to a red coal and a wisp of smoke.
void chispaFuego(Imagen& c, int frame) {
    const int tono[5][3] = {{NARANJA, AMARILLO, BLANCO}, {ROJO, NARANJA, AMARILLO}, {CAOBA, ROJO, NARANJA}, {CAOBA, ROJO, ROJO},
                            {PIEDRA, GRIS, GRIS}};
    float h = 6 - frame, sway = frame % 2 ? 0.8f : -0.8f;
    if (frame < 4) {
        c.elipse(3.5f, 5, 2.5f - frame * 0.3f, 2.2f - frame * 0.3f, P(tono[frame][0]));
        c.poligono({{1.5f, 5}, {5.5f, 5}, {3.5f + sway, 6 - h}}, P(tono[frame][0]));
        c.poligono({{2.5f, 5.5f}, {4.5f, 5.5f}, {3.5f + sway * 0.5f, 6 - h * 0.6f}}, P(tono[frame][1]));
        c.set(3, 5, P(tono[frame][2]));
    } else {
        c.set(3, 5, P(ROJO)), c.set(4, 3, P(GRIS)), c.set(3, 2, P(PIEDRA)), c.set(4, 1, P(GRIS));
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

// A four-armed glint with a white heart: the sparks of a summoning.
void brillo(Imagen& c, float x, float y, int brazo, int tono) {
    const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    for (int d = 1; d <= brazo; ++d)
        for (auto [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}}) c.set(ix + dx, iy + dy, P(d == brazo ? AZUL : tono));
    c.set(ix, iy, P(BLANCO));
}

// The extra ball's summoning, 31 x 28 cell centred at (15, 14), frames 0-18: sparks and wisps of
// blue smoke spiral into a growing core (0-7), a flash (8), a cloud of magic smoke bursts out
// throwing sparks (9-12), then drifts up and thins away while the last sparks twinkle (13-18).
// Frame 11 alone is the puff of a ball sent away.
void invocacion(Imagen& c, int frame, Azar&) {
    const float cx = 15, cy = 14;
    const std::vector<int> nube{INDIGO, AZUL_MAR, AZUL, CELESTE, HIELO}, fria{INDIGO, AZUL_MAR, GRIS_AZUL, CELESTE};
    if (frame <= 7) {
        const float t = frame / 7.f;
        // Wisps drawn in from afar, shrinking as they reach the core.
        for (int i = 0; i < 4; ++i) {
            const float a = i * PI2 / 4 + 0.6f + t * 2.2f, d = 8 * (1 - t) + 3;
            masa(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.85f, 2.2f - t * 1.2f, fria, 0.3f, 0.25f,
                 500u + static_cast<std::uint32_t>(i * 19 + frame));
        }
        masa(c, cx, cy, 1.5f + t * 3.5f, nube, 0.4f + t * 0.6f, 0, 530u + static_cast<std::uint32_t>(frame));
        // Sparks on a tightening spiral, each trailing two fading dots.
        for (int i = 0; i < 7; ++i) {
            const float a0 = i * PI2 / 7 + t * 3.2f, d0 = 13 * (1 - t) + 2;
            for (int k = 2; k >= 1; --k) {
                const float a = a0 - k * 0.35f, d = d0 + k * 1.5f;
                c.set(static_cast<int>(cx + std::cos(a) * d), static_cast<int>(cy + std::sin(a) * d * 0.85f), P(k == 2 ? AZUL : CIAN));
            }
            brillo(c, cx + std::cos(a0) * d0, cy + std::sin(a0) * d0 * 0.85f, i % 3 == 0 ? 2 : 1, CIAN);
        }
        return;
    }
    if (frame == 8) {
        destello(c, cx, cy, 11, 8, CIAN, 0.4f);
        return;
    }
    if (frame <= 12) {
        // The burst: a lumpy cloud and puffs thrown round it, hot inside at first.
        const float u = (frame - 9) / 3.f;
        for (int i = 0; i < 5; ++i) {
            const float a = i * PI2 / 5 + 0.3f, d = 4 + u * 4.5f;
            masa(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8f - u, 3.6f - u * 0.6f, fria, 0.4f - u * 0.3f, 0,
                 560u + static_cast<std::uint32_t>(i * 7 + frame));
        }
        masa(c, cx, cy - u, 6 + u * 1.2f, nube, 1 - u * 0.6f, u * 0.2f, 590u + static_cast<std::uint32_t>(frame));
        if (frame == 9) c.elipse(cx, cy, 2.5f, 2.5f, P(BLANCO));
        for (int i = 0; i < 8; ++i) {
            const float a = i * PI2 / 8 + 0.2f, d = 8 + u * 5 + (i % 2) * 2;
            brillo(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.85f, i % 2 ? 1 : 2, i % 4 == 1 ? AMARILLO : CIAN);
        }
        return;
    }
    // The cloud draws together into one puff that drifts up, shrinks and thins, so it ends as a
    // small round wisp; sparks twinkle out one by one.
    const float u = (frame - 13) / 5.f;
    if (frame <= 15) {
        const float v = (frame - 13) / 3.f;
        for (int i = 0; i < 5; ++i) {
            const float a = i * PI2 / 5 + 0.3f + v * 0.4f, d = 8.5f * (1 - v) + 1;
            masa(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.6f - 1 - u * 3, 3 - v * 1.2f, fria, 0.1f, 0.15f + v * 0.55f,
                 610u + static_cast<std::uint32_t>(i * 5 + frame));
        }
    }
    // The puff keeps its round shape while it shrinks and turns thin.
    Imagen bocanada(c.ancho(), c.alto());
    masa(bocanada, cx, cy - 1 - u * 4, 6.5f - u * 3, fria, 0.25f - u * 0.15f, 0.05f + u * 0.3f, 640u + static_cast<std::uint32_t>(frame));
    bocanada.multiplicarAlfa(1 - u * 0.6f);
    c.componer(bocanada, 0, 0);
    for (int i = 0; i < 8; ++i) {
        if ((i + frame) % 3 == 0 || i >= 8 - (frame - 13)) continue;
        const float a = i * PI2 / 8 + 0.2f, d = 13 + u * 1.5f;
        brillo(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8f - u * 2, (i + frame) % 2, i % 4 == 1 ? AMARILLO : CIAN);
    }
}

}  // namespace

void pintarBolaExplosion(int fila, int frame, Imagen& c, Azar& az) {
    const auto& f = brakmoor::hojas::fila(IdHoja::spritesBolaExplosion, fila);
    switch (fila) {
        case 0: return bola(c, frame);
        case 1: return chispaLuz(c, frame, f.frames, AMARILLO, OCRE);
        case 2: return chispaEspiritu(c, frame);
        case 3:
            if (frame == 14) {
                // Waiting before a boss death blast: a faint ember only.
                c.elipse(13.5f, 25, 1.5f, 1.5f, P(MAGENTA, 110));
                c.set(13, 24, P(BLANCO, 140));
                return;
            }
            return explosionMagica(c, frame);
        case 4: return explosionSuelo(c, frame);
        case 5: return invocacion(c, frame, az);
        case 6: return bolaRayo(c, frame, az);
        case 7: return chispaRayo(c, frame);
        case 8: return rayo(c, frame, az);
        case 9: return explosionElectrica(c, frame);
        case 10: return bolaHielo(c, frame);
        case 11: return chispaHielo(c, frame);
        case 12: return bolaFuego(c);
        default: return chispaFuego(c, frame);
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
    // Centre 34 px right and 64 px down in the cell: a flash, a fireball that climbs into a
    // column of black smoke, a dust skirt on the ground, stones and embers thrown out.
    const float cx = 34.5f, suelo = 64;
    const float t = frame / 15.f;
    const std::vector<int> fuego{CAOBA, ROJO, NARANJA, AMARILLO, BLANCO}, humo{PIZARRA, PIEDRA, GRIS_OSC, GRIS, GRIS_AZUL};
    if (frame == 0) {
        destello(c, cx, suelo - 6, 16, 10, AMARILLO, 0.2f);
        return;
    }
    // Dust skirt rolling out along the ground.
    if (frame >= 2) {
        float u = (frame - 2) / 13.f;
        for (int lado = -1; lado <= 1; lado += 2)
            for (int i = 0; i < 3; ++i)
                masa(c, cx + lado * (8 + u * 22 + i * 5), suelo + 4 - i, 5 - i + u * 2, {PIEDRA, GRIS_OSC, ARENA}, 0.3f,
                     std::max(0.f, u * 1.2f - 0.25f), 700u + static_cast<std::uint32_t>(i * 2 + (lado > 0)), 0.6f);
    }
    // Smoke column, rising behind what is left of the fire.
    if (frame >= 4) {
        float u = (frame - 4) / 11.f;
        humareda(c, cx, suelo - 24 - u * 8, u, 15, 7, humo, 720, 22);
    }
    if (frame <= 11) {
        float f = frame / 11.f;
        float cy = suelo - 10 - f * 22, r = 9 + 17 * std::sqrt(f) - (frame >= 9 ? (frame - 8) * 4.f : 0);
        masa(c, cx, cy, r, fuego, 1 - f, frame >= 7 ? (frame - 6) * 0.12f : 0, 760u + static_cast<std::uint32_t>(frame));
        if (frame <= 5) masa(c, cx + 8, cy + 6, r * 0.5f, fuego, 1 - f, 0, 780u + static_cast<std::uint32_t>(frame));
        if (frame <= 5) masa(c, cx - 9, cy + 4, r * 0.55f, fuego, 1 - f, 0, 790u + static_cast<std::uint32_t>(frame));
    }
    if (frame <= 2) destello(c, cx, suelo - 10, 9 - frame * 2, 8, BLANCO, frame * 0.4f);
    if (frame <= 12) {
        metralla(c, cx, suelo - 10, t * 1.2f, 55, 12, AMARILLO, PIEDRA, 801);
        metralla(c, cx, suelo - 14, t, 40, 8, NARANJA, CAOBA, 802, 0.5f);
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
