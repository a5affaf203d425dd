/*
 * Paints one animation cell at a time for a sheet of battlefield objects, picking the painter from
 * the row number and the picture from the frame number. Solid things are built on a scratch layer
 * of the cell's size, outlined there, and then composed onto the cell. Sparks, smoke and glows are
 * drawn straight on the cell afterwards, so they carry no ink outline. Orc rows borrow their body
 * from dibujarOrco, with a pose from poseBase that some rows adjust first. Scattered details draw
 * from the caller's generator, so adding a draw changes the ones that follow.
 */
#include <algorithm>
#include <cmath>

#include "Personajes.h"

namespace arte {

namespace {

// Frames 0-8 use the common poses; later frames are shield blows on a neutral body. The shield
// goes on a second layer with its own outline, so it reads as an object in front of the orc.
void orcoConEscudo(Imagen& c, int frame) {
    // Footprint starts one pixel in (offset -3 screen) and one up: its last line is shared.
    Pose p = poseBase(std::min(frame, 8));
    // Counts frames within the blow: 9 gives 1, 10 gives 2, and 0 means no blow.
    int golpe = frame >= 9 ? frame - 8 : 0;
    // Above frame 8 the clamp has left p in pose 8, with closed eyes, so it must be replaced
    // before drawing.
    if (frame >= 9) p = Pose{}, p.cara = golpe == 1 ? Cara::grito : Cara::normal, p.cuerpoY = golpe == 2 ? 1 : 0;
    dibujarOrco(c, TipoOrco::escudo, p, 2, 0, frame);
    // Tower shield held low in front of the legs.
    Imagen S(c.ancho(), c.alto());
    int sy = 12 + (golpe == 1 ? 1 : 0) + p.cuerpoY, sx = 5 + p.inclina;
    S.rect(sx, sy, 18, 8, P(MARRON));
    S.rect(sx, sy, 18, 1, P(ARENA));
    S.rect(sx, sy + 7, 18, 1, P(CAOBA));
    for (int i = 0; i < 3; ++i) S.rect(sx + 3 + i * 5, sy + 1, 1, 6, P(CAOBA));
    S.rect(sx, sy, 1, 8, P(GRIS)), S.rect(sx + 17, sy, 1, 8, P(GRIS));
    S.elipse(sx + 9, sy + 4, 2, 2, golpe ? P(AMARILLO) : P(GRIS_AZUL));
    S.contorno(tinta());
    c.componer(S, 0, 0);
    if (golpe == 1 || golpe == 2) {
        for (int i = 0; i < 4 + golpe * 2; ++i) c.set(sx + 2 + i * 3, sy + 9 + (i % 2), P(AMARILLO));
    }
}

// Frames 9-14 replace the common pose with bomb handling. This bomb is separate from the one
// dibujarOrco hangs at the hip for the same orc type.
void orcoBomba(Imagen& c, int frame) {
    // Footprint at (4, 4): the tile hangs 12 screen pixels up and left.
    Pose p = poseBase(std::min(frame, 8));
    // A negative x means no bomb in the hands. Frame 11 leaves it that way, so the swung arm is
    // empty.
    Punto bomba{-1, -1};
    bool mecha = false;
    switch (frame) {
        case 9: p = Pose{}, p.manoD = {2, -2}, p.cara = Cara::grito, bomba = {22, 6}; break;
        case 10: p = Pose{}, p.manoD = {0, -6}, p.inclina = 1, bomba = {21, 4}, mecha = true; break;
        case 11: p = Pose{}, p.manoD = {-4, -4}, p.inclina = -1, p.cara = Cara::grito; break;
        case 12: p = Pose{}, p.manoI = {1, -6}, p.manoD = {-1, -6}, p.cara = Cara::grito, bomba = {15.5f, 4}, mecha = true; break;
        // poseBase(1) is used for its lifted leg; both hands are then raised over it. With ox 4
        // they aim for x 10 and x 21, and 15.5 is the midpoint where the bomb sits.
        case 13: p = poseBase(1), p.manoI = {1, -6}, p.manoD = {-1, -6}, p.cara = Cara::grito, bomba = {15.5f, 4}, mecha = true; break;
        case 14: p = poseBase(2), p.manoI = {1, -6}, p.manoD = {-1, -6}, p.cara = Cara::grito, bomba = {16.5f, 4}, mecha = true; break;
        default: break;
    }
    dibujarOrco(c, TipoOrco::bomba, p, 4, 4, frame);
    if (bomba.x >= 0) {
        Imagen B(c.ancho(), c.alto());
        B.elipse(bomba.x, bomba.y + 3, 3.5f, 3.5f, P(PIZARRA));
        B.set(static_cast<int>(bomba.x) - 1, static_cast<int>(bomba.y) + 2, P(GRIS));
        B.linea(bomba.x + 1, bomba.y, bomba.x + 2, bomba.y - 2, P(ARENA));
        B.contorno(tinta());
        c.componer(B, 0, 0);
        if (mecha) {
            int fx = static_cast<int>(bomba.x) + 3, fy = static_cast<int>(bomba.y) - 2;
            // Frame parity moves the orange and white sparks by one pixel, which makes the fuse
            // flicker between neighbouring frames.
            c.set(fx, fy, P(AMARILLO)), c.set(fx + (frame % 2), fy - 1, P(NARANJA)), c.set(fx - 1, fy + (frame % 2), P(BLANCO));
        }
    }
}

// Up to frame 8 the ghost is a posed orc on its own layer, which allows its opacity to be scaled
// as a whole. Later frames mix a fading body with random wisps.
void fantasma(Imagen& c, int frame, Azar& azar) {
    // Footprint at (0, 2); frames 9-18 are its puffs.
    if (frame <= 8) {
        Pose p = poseBase(frame);
        if (frame == 1 || frame == 2) p.piernaI = p.piernaD = 0;
        Imagen G(c.ancho(), c.alto());
        // The vertical offset makes the ghost bob: frames 5-8 alternate between 0 and 1, frame 1
        // uses 1, and the other early frames use 2.
        dibujarOrco(G, TipoOrco::fantasma, p, 0, frame >= 5 ? 1 - (frame % 2) : 2 - (frame == 1), frame);
        if (frame >= 5) G.multiplicarAlfa(0.75f + 0.05f * static_cast<float>(frame - 5));
        c.componer(G, 0, 0);
        return;
    }
    // Vanish (9-12): the ghost breaks into wisps that rise; rising (13-18): a spirit
    // gathering from a wisp (18) into a ghost's shape (13).
    bool sube = frame >= 13;
    // Vanishing runs t from 0 at frame 9 to 1 at frame 12. The other sequence runs backwards, from
    // 1 at frame 13 to 0 at frame 18.
    float t = sube ? static_cast<float>(18 - frame) / 5.f : static_cast<float>(frame - 9) / 3.f;
    // Body strength falls with t while vanishing but equals t in the rising frames, so it reaches
    // zero at both 12 and 18.
    float cuerpo = sube ? t : 1 - t;
    // Skips the body at frames 12 and 18; otherwise the 0.25 base opacity below would leave a
    // ghost visible there.
    if (cuerpo > 0.1f) {
        Imagen G(c.ancho(), c.alto());
        dibujarOrco(G, TipoOrco::fantasma, poseBase(0), 0, 2 - static_cast<int>(t * 3), 0);
        G.multiplicarAlfa(0.25f + 0.6f * cuerpo);
        c.componer(G, 0, 0);
    }
    // Between 6 and 14 wisps, with more as t grows; they also climb up to 6 pixels and thin from
    // alpha 220 to 120.
    int n = 6 + static_cast<int>(t * 8);
    for (int i = 0; i < n; ++i) {
        float x = azar.real(3, 20), y = azar.real(2, 22) - t * 6;
        float r = azar.real(1, 2.5f) * (sube ? 1.f : 0.5f + t);
        c.elipse(x, y, r, r, P(i % 3 ? HIELO : CIAN, 120 + static_cast<int>(100 * (1 - t))));
    }
    c.elipse(11.5f, 20 - t * 10, 3, 2, P(BLANCO, 200));
}

// The state is cumulative: 1 breaks plank 1, 2 adds plank 3, and 3 adds plank 0. Plank 2 stays
// whole throughout.
void barricada(Imagen& c, int estado, Azar& azar) {
    // Planks on two stakes; each hit breaks planks away.
    Imagen L(c.ancho(), c.alto());
    const int base = 24;
    L.rect(3, 6, 3, base - 6, P(CAOBA));
    L.rect(17, 6, 3, base - 6, P(CAOBA));
    L.poligono({{3, 6}, {4.5f, 3}, {6, 6}}, P(MARRON)), L.poligono({{17, 6}, {18.5f, 3}, {20, 6}}, P(MARRON));
    const int tablas = 4;
    for (int i = 0; i < tablas; ++i) {
        int y = 7 + i * 4;
        bool rota = (estado >= 1 && i == 1) || (estado >= 2 && i == 3) || (estado >= 3 && i == 0);
        int largo = rota ? 8 + (i % 2) * 3 : 21;
        // Broken odd planks are 11 long and start at 22 - 11 = 11, so they keep hold of the right
        // stake. Plank 0 starts at 1 and keeps the left one.
        int x0 = rota && i % 2 ? 22 - largo : 1;
        L.rect(x0, y, largo, 3, i % 2 ? P(ARENA) : P(MARRON));
        L.rect(x0, y + 2, largo, 1, P(CAOBA));
        if (rota) {
            // The broken end is the left tip of an odd plank and the right tip of an even one; the
            // splinters go there.
            int punta = i % 2 ? x0 : x0 + largo - 1;
            L.set(punta, y + 3, P(ARENA)), L.set(punta + (i % 2 ? -1 : 1), y + 1, P(MARRON));
        }
        // Nails are drawn for broken planks too, so one stays in the stake that lost its wood.
        L.set(4, y + 1, P(GRIS_AZUL)), L.set(18, y + 1, P(GRIS_AZUL));
    }
    // Cross brace until the last state.
    if (estado < 3) L.linea(5, 9, 17, 21, P(OCRE), 2);
    if (estado >= 2) L.linea(16, 8, 12, 14, P(NOCHE));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    for (int i = 0; i < estado * 3; ++i) c.set(azar.entero(2, 20), azar.entero(23, 24), P(ARENA));
}

// The whole gun is placed from y0, so wheels, barrel, fuse and muzzle effects recoil together.
void canon(Imagen& c, int frame) {
    // Seen from above: carriage in the cell, barrel pointing down the field.
    Imagen L(c.ancho(), c.alto());
    // Gives 3, 2 and 1 for frames 3, 4 and 5: the gun jumps back at once and returns one pixel per
    // frame.
    int retro = frame >= 3 && frame <= 5 ? 5 - frame + 1 : 0;  // recoil after the shot
    int y0 = 4 - retro;
    // Wheels.
    for (int lado = 0; lado < 2; ++lado) {
        int wx = lado ? 20 : 1;
        L.rect(wx, y0 + 3, 5, 12, P(CAOBA));
        for (int k = 0; k < 4; ++k) L.rect(wx, y0 + 4 + k * 3 + (frame % 2), 5, 1, P(MARRON));
    }
    L.rect(5, y0 + 1, 16, 16, P(MARRON));
    L.rect(5, y0 + 1, 16, 2, P(ARENA));
    // Barrel.
    L.rect(8, y0 + 6, 10, 30, P(PIZARRA));
    L.rect(9, y0 + 6, 3, 30, P(GRIS_OSC));
    L.rect(7, y0 + 34, 12, 4, P(PIEDRA));
    L.rect(9, y0 + 37, 8, 2, P(NOCHE));
    for (int k = 0; k < 3; ++k) L.rect(7, y0 + 12 + k * 8, 12, 2, P(GRIS));
    L.elipse(13, y0 + 5, 4, 3, P(PIEDRA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // One line beyond the barrel's outline, whose last painted row is y0 + 38.
    int boca = y0 + 40;
    if (frame == 1 || frame == 2) {
        // Fuse burning at the breech.
        c.set(13, y0 + 2, P(AMARILLO)), c.set(12 + frame, y0 + 1, P(NARANJA)), c.set(14 - frame, y0, P(BLANCO));
    }
    if (frame >= 3) {
        int k = frame - 3;  // 0..8: flash, then smoke drifting
        if (k <= 2) {
            float r = 4.f + k * 1.5f;
            c.elipse(13, boca + r * 0.6f, r, r * 0.7f, P(NARANJA));
            c.elipse(13, boca + r * 0.4f, r * 0.6f, r * 0.45f, P(AMARILLO));
            c.elipse(13, boca + 1, 1.5f, 1.2f, P(BLANCO));
        } else {
            // Runs from 0 at frame 6 to 1 at frame 11, spreading the two smoke puffs apart while
            // their alpha drops from 220 to 20.
            float t = static_cast<float>(k - 3) / 5.f;
            int a = static_cast<int>(200 * (1 - t)) + 20;
            c.elipse(11 - t * 3, boca + 3 + t * 2, 3 + t * 2, 2 + t, P(GRIS_AZUL, a));
            c.elipse(16 + t * 3, boca + 2 + t * 3, 2.5f + t * 2, 2 + t, P(GRIS, a));
        }
    }
}

// The frame is first turned into a string tension and a loaded flag, and the drawing works from
// those two. String and bolt share the height 11 - tension, so the bolt travels with the string.
void ballesta(Imagen& c, int frame) {
    // A wide crossbow on a cart, aimed down the field, a green crew head behind it.
    Imagen L(c.ancho(), c.alto());
    int tension = 0;  // string pulled back, 0..3
    bool perno = true;
    switch (frame) {
        case 3: tension = 1; break;
        case 4: tension = 2; break;
        case 5: case 6: tension = 3; break;
        case 7: tension = 3; break;
        case 8: tension = 0, perno = false; break;
        case 9: case 10: case 11: case 12: tension = 0, perno = false; break;
        default: break;
    }
    int rueda = frame == 1 ? 1 : frame == 2 ? -1 : 0;
    // Crew head peeking over the stock.
    L.elipse(18.5f, 3.5f, 4, 3, P(VERDE));
    L.set(17, 3, P(AMARILLO)), L.set(20, 3, P(AMARILLO));
    L.rect(14, 1, 9, 1, P(ROJO));
    // Cart and wheels.
    L.rect(8, 5, 21, 7, P(MARRON));
    L.rect(8, 5, 21, 1, P(ARENA));
    for (int lado = 0; lado < 2; ++lado) {
        int wx = lado ? 29 : 3;
        L.rect(wx, 5, 5, 8, P(CAOBA));
        L.rect(wx, 6 + 2 + rueda, 5, 1, P(OCRE)), L.rect(wx, 10 + rueda, 5, 1, P(OCRE));
    }
    // Bow arms curving down at the front, string behind.
    int sy = 11 - tension;
    L.linea(18, 14, 3, 11 + (frame >= 9 && frame <= 10 ? 1 : 0), P(OCRE), 2);
    L.linea(19, 14, 34, 11 + (frame >= 9 && frame <= 10 ? 1 : 0), P(OCRE), 2);
    Color cuerda = P(HIELO);
    if (frame >= 8 && frame <= 10) {
        // The released string shivers.
        int v = frame % 2 ? 1 : -1;
        // The middle of the string lies at 11, 13 and 11 in frames 8, 9 and 10, while its ends
        // stay fixed to the bow.
        L.linea(3, 11, 18, 12 + v, cuerda), L.linea(18, 12 + v, 34, 11, cuerda);
    } else {
        L.linea(3, 11, 18, sy, cuerda), L.linea(18, sy, 34, 11, cuerda);
    }
    L.rect(17, 8, 3, 8, P(CAOBA));
    if (perno) {
        L.rect(18, sy - 1, 1, 7, P(OCRE));
        L.poligono({{16.5f, static_cast<float>(sy + 6)}, {20.5f, static_cast<float>(sy + 6)}, {18.5f, static_cast<float>(sy + 9)}},
                   P(HIELO));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // At full tension the string is at 8 and the bolt's tip at 8 + 9 = 17, so the glint starts on
    // the tip and moves up a pixel.
    if (frame >= 6 && frame <= 7) c.set(18, 17 - (frame - 6), P(AMARILLO));
    if (frame >= 8 && frame <= 12) {
        int k = frame - 8;
        for (int i = 0; i < 3; ++i) c.set(12 + i * 6 + k, 16 + (i + k) % 2, P(GRIS_AZUL, 200 - k * 30));
    }
}

void roca(Imagen& c, int variante) {
    Imagen L(c.ancho(), c.alto());
    // Bottom six lines belong to an unused row too; the rock stands on the cell's bottom.
    L.poligono({{1, 31}, {2, 14}, {6, 6}, {12, 3}, {18, 7}, {22, 15}, {22, 31}}, P(PIEDRA));
    L.poligono({{3, 30}, {4, 15}, {8, 8}, {12, 6}, {10, 16}, {7, 30}}, P(GRIS_OSC));
    L.poligono({{15, 10}, {20, 16}, {21, 30}, {16, 30}, {17, 20}}, P(PIZARRA));
    L.linea(9, 18, 14, 24, P(PIZARRA)), L.linea(6, 11, 10, 9, P(GRIS));
    // The cracks are drawn before the outline, so the ink closes around the finished rock. The
    // yellow dots mark two joints of the cracks and the midpoint of the last one.
    if (variante == 1) {
        // Zone 6: lava glowing through the cracks.
        L.linea(12, 6, 10, 14, P(NARANJA)), L.linea(10, 14, 14, 20, P(NARANJA));
        L.linea(14, 20, 12, 29, P(ROJO)), L.linea(17, 12, 19, 22, P(NARANJA));
        L.set(10, 14, P(AMARILLO)), L.set(14, 20, P(AMARILLO)), L.set(18, 17, P(AMARILLO));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

// Frames 0-5 count hits on a full block; from 6 on the block grows and shows no cracks.
void bloqueHielo(Imagen& c, int frame, Azar& azar) {
    int estado = frame <= 5 ? frame : 0;
    float crece = frame >= 6 ? static_cast<float>(frame - 5) / 4.f : 1.f;  // built in place
    Imagen L(c.ancho(), c.alto());
    int alto = std::max(3, static_cast<int>(std::lround(25 * crece)));
    int top = 28 - alto;
    L.rect(1, top, 21, alto, P(CIAN, 230));
    L.rect(1, top, 21, std::min(4, alto), P(HIELO, 240));
    L.rect(17, top + 2, 5, alto - 2, P(CELESTE, 230));
    L.linea(4, top + 6, 8, top + 2, P(BLANCO)), L.linea(4, top + 9, 11, top + 2, P(BLANCO, 180));
    // Cracks grow with each hit.
    Azar grietas(77);
    // The fixed seed replays the same numbers in each frame, so a higher state keeps the earlier
    // cracks and adds one. Drawing from azar here would make the cracks jump.
    for (int g = 0; g < estado; ++g) {
        float x = grietas.real(4, 18), y = top + grietas.real(5, 18);
        for (int s = 0; s < 3 + g; ++s) {
            float nx = x + grietas.real(-3, 3), ny = y + grietas.real(-3, 3);
            L.linea(x, y, nx, ny, P(AZUL_MAR));
            x = nx, y = ny;
        }
    }
    // The corner has to go before the outlines are drawn, so that they follow the broken edge.
    if (estado >= 4) L.poligono({{14, static_cast<float>(top)}, {22, static_cast<float>(top)}, {22, static_cast<float>(top + 6)}}, TRANSPARENTE);
    L.contorno(P(AZUL_MAR));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (frame >= 6) {
        // The upper limit follows the growing top but stops at 0: at frame 9 top is 3, and top - 4
        // would be negative.
        for (int i = 0; i < 5; ++i) c.set(azar.entero(0, 22), azar.entero(std::max(0, top - 4), 28), P(BLANCO));
    }
}

// The pulse goes 0, 1, 2, 1 over four frames, scaling the ring by 1, 1.12, 1.24 and 1.12, so the
// loop closes without a jump.
void brillo(Imagen& c, int frame, bool delante) {
    // Ability charge: a golden ring at the feet; front and back halves are separate layers.
    float pulso = 1 + 0.12f * static_cast<float>(frame % 4 == 3 ? 1 : frame % 4);
    int alfa = 150 + 30 * (frame % 2);
    // A centre at 0.5 pushes the front ring's upper half off the top of the cell. At 12.5 the back
    // ring's upper half fits, being at most 9.92 high.
    float cy = delante ? 0.5f : 12.5f;
    c.anillo(11.5f, cy, 11 * pulso, 8 * pulso, 2.5f, P(AMARILLO, alfa));
    c.anillo(11.5f, cy, 10 * pulso, 7 * pulso, 1.f, P(BLANCO, alfa));
    if (!delante)
        for (int i = 0; i < 4; ++i) c.set(3 + i * 5 + frame, 10 - (frame + i * 3) % 9, P(AMARILLO, 230));
}

// Translucent and without an outline, so what lies underneath shows through the crust.
void costraHielo(Imagen& c) {
    // Its last line is shared with the flames row; keep the ice above it.
    c.poligono({{0, 14}, {1, 4}, {5, 1}, {8, 5}, {12, 0}, {16, 4}, {20, 2}, {22, 6}, {22, 14}}, P(CIAN, 140));
    c.linea(3, 5, 6, 3, P(BLANCO, 220)), c.linea(12, 2, 14, 5, P(BLANCO, 220));
    c.rect(0, 13, 23, 2, P(HIELO, 190));
    c.linea(17, 6, 20, 10, P(HIELO, 200));
}

// The shape depends on the frame alone; the generator is accepted but not used. Each tongue is
// three nested triangles on one base line, at full, 70% and 40% height.
void llamas(Imagen& c, int frame, Azar&) {
    // Starts below its shared first line.
    const float fase = static_cast<float>(frame) * 2.1f;
    for (int i = 0; i < 5; ++i) {
        float x = 3 + i * 4.2f + std::sin(fase + i) * 1.2f;
        float alto = 9 + 5 * std::sin(fase * 1.3f + i * 1.7f) + (i == 2 ? 4 : 0);
        float base = 21;
        c.poligono({{x - 3, base}, {x + 3, base}, {x + 0.5f, base - alto}}, P(ROJO, 220));
        c.poligono({{x - 2, base}, {x + 2, base}, {x, base - alto * 0.7f}}, P(NARANJA, 235));
        c.poligono({{x - 1, base}, {x + 1, base}, {x, base - alto * 0.4f}}, P(AMARILLO, 245));
    }
    c.set(5 + frame * 5, 4 + frame, P(AMARILLO));
}

}  // namespace

// The frame means different things by row: a pose for orcs, the damage state for the barricade, a
// variant for the rock. Rows without a case, such as 10 and 14, get the provisional panel.
void pintarObjetosHabilidad(int fila, int frame, Imagen& c, Azar& azar) {
    switch (fila) {
        case 0: return brillo(c, frame, true);
        case 1: return brillo(c, frame, false);
        case 2: return dibujarOrco(c, TipoOrco::lancero, poseBase(frame), 0, 0, frame);
        case 3: return dibujarOrco(c, TipoOrco::acorazado, poseBase(frame), 0, 1, frame);
        case 4: {
            Pose p = poseBase(frame);
            // The hands swap heights between the two beat frames; the rest of the pose still comes
            // from poseBase.
            if (frame == 3 || frame == 4) p.manoI = {-1.f, frame == 3 ? 0.f : 3.f}, p.manoD = {1.f, frame == 3 ? 3.f : 0.f};
            return dibujarOrco(c, TipoOrco::tambor, p, 0, 0, frame);
        }
        case 5: {
            dibujarOrco(c, TipoOrco::chaman, poseBase(frame), 2, 4, frame);
            // Sparks around the staff, 6 in frame 3 and 7 in frame 4. The modulo steps scatter
            // them without using the generator.
            if (frame == 3 || frame == 4)
                for (int i = 0; i < 3 + frame; ++i) c.set(1 + (i * 7 + frame) % 6, 2 + (i * 5) % 9, P(MAGENTA));
            return;
        }
        case 6: return barricada(c, frame, azar);
        case 7: return canon(c, frame);
        case 8: return ballesta(c, frame);
        case 9: return fantasma(c, frame, azar);
        case 11: return orcoConEscudo(c, frame);
        case 12: return orcoBomba(c, frame);
        case 13: return roca(c, frame);
        case 15: return costraHielo(c);
        case 16: return llamas(c, frame, azar);
        case 17: return bloqueHielo(c, frame, azar);
        default: return panelProvisional(c, frame, P(VERDE), tinta());
    }
}

}  // namespace arte
