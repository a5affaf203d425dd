/*
 * Draws the animation cells of the six bosses. The sheet row picks a boss and the frame number
 * picks its pose. Most bosses fill in a Figura, have the shared body painted on a layer the size
 * of the cell, then hang helmets, robes, wings or weapons on the joints worked out from the same
 * Figura; the warlock is drawn directly from shapes. The layer is outlined and only then laid on
 * the cell, so glows, smoke and sparks painted on the cell afterwards carry no outline.
 * Coordinates are cell pixels with y growing downwards.
 */
#include <algorithm>
#include <cmath>

#include "Personajes.h"

namespace arte {

namespace {

constexpr float PI = 3.1415927f;

// A big figure: the shared body plan of the bosses, posed by its hands and head.
struct Figura {
    // Centre line and ground line of the figure; every joint is derived from these two and the
    // sizes below.
    float cx = 42, suelo = 52;
    float torsoAncho = 28, torsoAlto = 20, cabezaR = 8, piernaAlto = 10;
    Color piel, pielLuz, pielSombra, ropa, ropaSombra, botas;
    // Hand positions are absolute cell coordinates, not offsets from the body. Each boss that uses
    // a Figura has to set both, because the default would stretch the arms to the top left corner.
    Punto manoI{0, 0}, manoD{0, 0};
    // Moves the head 3 pixels to that side and the eyes 2 more within it.
    int mira = 0;  // -1 left, 1 right
    Cara cara = Cara::normal;
    // Pixels the hips sink, taking torso and head with them; the feet stay on the ground line, so
    // the legs get shorter. The hands do not follow and must be posed to match.
    float agacha = 0;
    int grosorBrazo = 4;
    Color ojos;
};

// The joints that accessories are fixed to, derived from a Figura and not stored in it.
struct Cuerpo {
    float cabezaX, cabezaY, hombroY, hombroI, hombroD, cadera;
};

// Works upwards from the ground: legs, then torso, then head. The guard standing (ground 51, legs
// 9, torso 38 by 19, head 9) gets hips at 42, shoulder height 23 + 3 = 26, shoulders at x 25 and
// 59, and the head centre at y 17.6.
Cuerpo medidas(const Figura& f) {
    float cadera = f.suelo - f.piernaAlto + f.agacha;
    float hombro = cadera - f.torsoAlto;
    return {f.cx + f.mira * 3.f, hombro - f.cabezaR * 0.6f, hombro + 3, f.cx - f.torsoAncho / 2 + 2, f.cx + f.torsoAncho / 2 - 2, cadera};
}

// Paints back to front, so each part covers the one before it: legs, torso, belt, arms, head. It
// adds no outline, which lets the caller put more pieces on the layer first.
void figura(Imagen& L, const Figura& f, bool conCabeza = true) {
    Cuerpo m = medidas(f);
    // Legs.
    float pa = f.torsoAncho * 0.18f;
    // The step of 2 gives just -1 and 1, the left and right leg. Each leg ends 2 pixels above the
    // ground and the boot covers the last 3 rows, so they overlap by a row and show no gap, even
    // when crouching.
    for (int lado = -1; lado <= 1; lado += 2) {
        float x = f.cx + lado * f.torsoAncho * 0.25f;
        L.rect(static_cast<int>(x - pa), static_cast<int>(m.cadera - 2), static_cast<int>(pa * 2), static_cast<int>(f.suelo - m.cadera), f.ropaSombra);
        L.rect(static_cast<int>(x - pa - 1), static_cast<int>(f.suelo - 3), static_cast<int>(pa * 2 + 2), 3, f.botas);
    }
    // Torso: a barrel, light left and shaded right.
    L.elipse(f.cx, m.hombroY + f.torsoAlto * 0.45f, f.torsoAncho / 2, f.torsoAlto * 0.62f, f.ropa);
    L.elipse(f.cx + f.torsoAncho * 0.22f, m.hombroY + f.torsoAlto * 0.5f, f.torsoAncho * 0.25f, f.torsoAlto * 0.5f, f.ropaSombra);
    L.rect(static_cast<int>(f.cx - f.torsoAncho / 2 + 2), static_cast<int>(m.cadera - 3), static_cast<int>(f.torsoAncho - 4), 2, f.botas);
    // Arms.
    L.linea(m.hombroI, m.hombroY, f.manoI.x, f.manoI.y, f.piel, f.grosorBrazo);
    // The right arm takes the shaded skin to match the light from the left, while both fists stay
    // in the plain skin colour.
    L.linea(m.hombroD, m.hombroY, f.manoD.x, f.manoD.y, f.pielSombra, f.grosorBrazo);
    // The fist's radius is 0.7 of the arm's thickness, a little more than half of it, so the fist
    // always stands out from the arm.
    L.elipse(f.manoI.x, f.manoI.y, f.grosorBrazo * 0.7f, f.grosorBrazo * 0.7f, f.piel);
    L.elipse(f.manoD.x, f.manoD.y, f.grosorBrazo * 0.7f, f.grosorBrazo * 0.7f, f.piel);
    if (!conCabeza) return;
    // Head with brow, eyes and tusks.
    float hx = m.cabezaX, hy = m.cabezaY, r = f.cabezaR;
    L.elipse(hx, hy, r, r * 0.9f, f.piel);
    // Squares off the lower half of the round head into a heavy jaw.
    L.rect(static_cast<int>(hx - r * 0.8f), static_cast<int>(hy), static_cast<int>(r * 1.6f), static_cast<int>(r * 0.7f), f.piel);
    L.elipse(hx - r * 0.3f, hy - r * 0.5f, r * 0.4f, r * 0.25f, f.pielLuz);
    L.rect(static_cast<int>(hx - r * 0.8f), static_cast<int>(hy + r * 0.55f), static_cast<int>(r * 1.6f), 1, f.pielSombra);
    int ey = static_cast<int>(hy - r * 0.1f);
    int e1 = static_cast<int>(hx - r * 0.4f) + f.mira * 2, e2 = static_cast<int>(hx + r * 0.4f) + f.mira * 2;
    // The inner end of each brow is one pixel lower than the outer end, which gives the scowl.
    L.linea(e1 - 2, ey - 2, e1 + 1, ey - 1, tinta()), L.linea(e2 + 2, ey - 2, e2 - 1, ey - 1, tinta());
    if (f.cara == Cara::cerrada) {
        L.rect(e1 - 1, ey, 3, 1, tinta()), L.rect(e2 - 1, ey, 3, 1, tinta());
    } else {
        // The right eye starts one pixel further left so that the pair mirrors about the middle of
        // the face.
        L.rect(e1, ey, 2, 1, f.ojos), L.rect(e2 - 1, ey, 2, 1, f.ojos);
    }
    int by = static_cast<int>(hy + r * 0.4f);
    if (f.cara == Cara::grito) L.rect(static_cast<int>(hx - 2), by, 5, 3, P(CIRUELA));
    else L.rect(static_cast<int>(hx - 3), by + 1, 7, 1, P(CIRUELA));
    // The tusks come after the mouth so that they stand in front of it, open or shut.
    L.rect(static_cast<int>(hx - 3), by - 1, 1, 2, P(BLANCO)), L.rect(static_cast<int>(hx + 3), by - 1, 1, 2, P(BLANCO));
}

// Sets colours only; size and pose keep the defaults until the boss changes them. The second and
// third bosses also replace the clothes and eye colours.
Figura orcoGrande() {
    Figura f;
    f.piel = P(VERDE), f.pielLuz = P(LIMA), f.pielSombra = P(OLIVA);
    f.ropa = P(MARRON), f.ropaSombra = P(CAOBA), f.botas = P(CIRUELA), f.ojos = P(AMARILLO);
    return f;
}

// The outline has to be made while the figure is alone on its layer. Anything meant to share it
// must be on L before this call, and anything meant to glow freely goes on the cell after it.
void terminar(Imagen& c, Imagen& L) {
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

// ---- Boss 1: the guard with a bat ----
void boss1(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    Figura f = orcoGrande();
    f.cx = 42, f.suelo = 51, f.torsoAncho = 38, f.torsoAlto = 19, f.cabezaR = 9, f.piernaAlto = 9, f.grosorBrazo = 6;
    // Bat: angle from the hand, in radians from "up"; swings to the left use the left hand.
    float bate = 0.6f;
    // The hand that holds the bat; it becomes the left or the right hand after the switch.
    Punto mano{66, 34};
    bool rocaArriba = false, rocaSuelta = false;
    const bool izquierda = frame == 5 || frame == 6;
    f.manoI = {18, 36};
    // Frame 0 keeps the resting pose. 2 and 3 raise and strike to the right, 5 and 6 do the same
    // to the left, 7 and 8 stoop for the rock, 9 and 10 lift it, 11 lets it go and 12 recovers.
    switch (frame) {
        case 1: f.mira = 1; break;
        case 4: f.mira = -1; break;
        case 2: mano = {68, 24}, bate = -0.3f, f.mira = 1, f.cara = Cara::grito; break;
        case 3: mano = {70, 38}, bate = 2.0f, f.mira = 1; break;
        case 5: mano = {16, 24}, bate = 0.3f, f.mira = -1, f.cara = Cara::grito; break;
        case 6: mano = {14, 38}, bate = -2.0f, f.mira = -1; break;
        case 7: f.agacha = 2, f.manoI = {30, 44}, mano = {54, 44}, bate = 2.6f; break;
        case 8: f.agacha = 3, f.manoI = {30, 46}, mano = {54, 46}, bate = 2.7f, rocaArriba = true; break;
        case 9: f.manoI = {56, 24}, mano = {70, 26}, bate = 0.4f, rocaArriba = true, f.cara = Cara::grito; break;
        case 10: f.manoI = {58, 18}, mano = {72, 22}, bate = 0.2f, rocaArriba = true, f.cara = Cara::grito; break;
        case 11: f.manoI = {32, 40}, mano = {52, 40}, bate = 2.9f, rocaSuelta = true, f.cara = Cara::grito; break;
        case 12: f.manoI = {24, 38}, mano = {60, 36}, bate = 2.2f; break;
        default: break;
    }
    // On the left swing the bat hand replaces the resting left hand, and the right hand gets a
    // resting place of its own.
    if (izquierda) f.manoI = mano, f.manoD = {64, 40};
    else f.manoD = mano;
    figura(L, f);
    // Taken from the same finished pose figura used, so the armour follows the head and shoulders
    // through turns and crouches.
    Cuerpo m = medidas(f);
    // Spiked iron helmet.
    L.elipse(m.cabezaX, m.cabezaY - 5.5f, 9, 4, P(GRIS));
    L.rect(static_cast<int>(m.cabezaX - 9), static_cast<int>(m.cabezaY - 4), 19, 2, P(GRIS_OSC));
    L.poligono({{m.cabezaX - 1.5f, m.cabezaY - 9}, {m.cabezaX + 1.5f, m.cabezaY - 9}, {m.cabezaX, m.cabezaY - 13}}, P(HIELO));
    // Shoulder plates and belt buckle.
    L.elipse(m.hombroI - 1, m.hombroY - 1, 5, 3, P(GRIS));
    L.elipse(m.hombroD + 1, m.hombroY - 1, 5, 3, P(GRIS_OSC));
    L.rect(static_cast<int>(f.cx - 2), static_cast<int>(m.cadera - 4), 4, 3, P(AMARILLO));
    // The bat: a thick club with iron studs.
    Punto hb = mano;
    // The club stays inside the cell whatever the swing.
    float largo = 18;
    // Tests the middle of the club's tip, so the limits leave some room for its thickness. The
    // loop below shortens the club a pixel at a time, but never below 8. In frame 3 the hand is at
    // x 70 with angle 2.0: length 18 would reach x 86, and 10 is the first length that fits, at x
    // 79.
    auto fuera = [&](float l) {
        float x = hb.x + std::sin(bate) * l, y = hb.y - std::cos(bate) * l;
        return x < 4 || x > 80 || y < 4 || y > 48;
    };
    while (largo > 8 && fuera(largo)) largo -= 1;
    float bx = hb.x + std::sin(bate) * largo, by = hb.y - std::cos(bate) * largo;
    L.linea(hb.x, hb.y, bx, by, P(MARRON), 4);
    // A second, thicker stroke from 40% of the length to the tip makes the club heavier at its
    // end.
    L.linea(hb.x + std::sin(bate) * largo * 0.4f, hb.y - std::cos(bate) * largo * 0.4f, bx, by, P(OCRE), 5);
    L.set(static_cast<int>(bx), static_cast<int>(by), P(GRIS_AZUL));
    L.set(static_cast<int>((hb.x + bx) / 2 + 2), static_cast<int>((hb.y + by) / 2), P(GRIS_AZUL));
    if (rocaArriba) {
        // Picked up from the ground, then heaved onto the shoulder.
        float rx = frame <= 8 ? 42 : 64, ry = frame <= 8 ? 44 : frame == 9 ? 18 : 14;
        // Painted after the body and bat, so it hides what it overlaps, and before the outline, so
        // it gets one. Its centre goes from (42, 44) in frame 8 to (64, 18) and then (64, 14).
        L.elipse(rx, ry, 9, 7, P(PIEDRA));
        L.elipse(rx - 3, ry - 2, 4, 3, P(GRIS));
    }
    terminar(c, L);
    // Once the rock is let go it is no longer drawn in the cell; a translucent grey oval stays at
    // the feet.
    if (rocaSuelta) c.elipse(42, 48, 5, 3, P(GRIS, 160));
    if (frame == 3 || frame == 6)
        for (int i = 0; i < 4; ++i) c.set(frame == 3 ? 76 + i : 4 + i, 20 + i * 5, P(BLANCO));
}

// ---- Boss 2: the shield caster ----
void boss2(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    Figura f = orcoGrande();
    f.cx = 42, f.suelo = 75, f.torsoAncho = 26, f.torsoAlto = 30, f.cabezaR = 8, f.piernaAlto = 8, f.grosorBrazo = 4;
    f.ropa = P(VIOLETA), f.ropaSombra = P(CIRUELA), f.ojos = P(MAGENTA);
    // The default is the resting pose of frame 0.
    Punto baculo{20, 50};  // hand holding the staff
    float brillo = 0;
    f.manoD = {64, 52};
    // Frames 1 to 4 lift both hands apart. Frames 5 to 8 bring them together, from 32 pixels apart
    // to 18, while the glow grows to 1, and 9 to 11 lower them as it fades.
    switch (frame) {
        case 1: f.manoD = {62, 36}, baculo = {22, 36}, brillo = 0.3f; break;
        case 2: f.manoD = {64, 26}, baculo = {20, 26}, brillo = 0.6f; break;
        case 3: f.manoD = {66, 22}, baculo = {18, 24}, brillo = 1, f.cara = Cara::grito; break;
        case 4: f.manoD = {67, 20}, baculo = {17, 23}, brillo = 0.8f, f.cara = Cara::grito; break;
        case 5: baculo = {26, 44}, f.manoD = {58, 44}; break;
        case 6: baculo = {30, 40}, f.manoD = {54, 40}, brillo = 0.4f; break;
        case 7: baculo = {32, 38}, f.manoD = {52, 40}, brillo = 0.7f; break;
        case 8: baculo = {33, 37}, f.manoD = {51, 39}, brillo = 1; break;
        case 9: baculo = {34, 48}, f.manoD = {56, 48}, brillo = 1, f.cara = Cara::grito; break;
        case 10: baculo = {35, 50}, f.manoD = {58, 50}, brillo = 0.6f, f.cara = Cara::grito; break;
        case 11: baculo = {36, 51}, f.manoD = {60, 50}, brillo = 0.2f; break;
        default: break;
    }
    f.manoI = baculo;
    // Long robe to the ground.
    Cuerpo m = medidas(f);
    // The robe goes on before the body so that arms, belt and head lie over it. The pose must be
    // complete by now, since the robe hangs from the shoulder height.
    L.poligono({{f.cx - 12, m.hombroY + 4}, {f.cx + 12, m.hombroY + 4}, {f.cx + 18, f.suelo}, {f.cx - 18, f.suelo}}, f.ropa);
    L.poligono({{f.cx + 4, m.hombroY + 6}, {f.cx + 12, m.hombroY + 4}, {f.cx + 18, f.suelo}, {f.cx + 8, f.suelo}}, f.ropaSombra);
    figura(L, f);
    // Drawn after the body so that the gold hem covers the lower part of the boots.
    L.rect(static_cast<int>(f.cx - 18), static_cast<int>(f.suelo - 2), 36, 2, P(AMARILLO));
    // Bone crown and a skull pendant.
    for (int i = -2; i <= 2; ++i)
        L.poligono({{m.cabezaX + i * 3.f - 1.5f, m.cabezaY - 6}, {m.cabezaX + i * 3.f + 1.5f, m.cabezaY - 6},
                    {m.cabezaX + i * 3.f, m.cabezaY - 10 - (i == 0) * 2.f}}, P(HIELO));
    // The band covers the feet of the crown's spikes, so it has to follow them.
    L.rect(static_cast<int>(m.cabezaX - 8), static_cast<int>(m.cabezaY - 7), 17, 2, P(ARENA));
    L.elipse(f.cx, m.hombroY + 8, 3, 3, P(HIELO));
    // Staff with its orb at the casting hand.
    float top = std::max(10.f, baculo.y - 14);
    // The staff's head is 14 pixels above the hand but never higher than y 10. With the hand at y
    // 23 in frame 4 it would be at 9 and is held at 10, which keeps the orb above it in the
    // picture.
    L.linea(baculo.x, baculo.y + 16, baculo.x, top, P(MARRON), 2);
    L.elipse(baculo.x, top - 2, 3.5f, 3.5f, P(VIOLETA));
    terminar(c, L);
    c.elipse(baculo.x, top - 2, 2, 2, P(MAGENTA));
    c.set(static_cast<int>(baculo.x) - 1, static_cast<int>(top) - 3, P(BLANCO));
    if (brillo > 0) {
        // Full glow gives an alpha of 160 at the free hand and half of that round the orb; at 0.6
        // they are 96 and 48.
        int a = static_cast<int>(brillo * 160);
        c.elipse(baculo.x, top - 2, 4 + brillo * 2, 4 + brillo * 2, P(MAGENTA, a / 2));
        c.elipse(f.manoD.x, f.manoD.y, 3 + brillo * 3, 3 + brillo * 3, P(CIAN, a));
    }
    // The flash of the release, just below the staff hand.
    if (frame >= 9 && frame <= 10) c.elipse(35, 53, 3, 3, P(BLANCO, 200));
}

// ---- Boss 3: the cannon lord ----
void boss3(Imagen& c, int frame) {
    // The tens of the frame number choose the aim and the units the step of the shot: frame 13 is
    // step 3 aimed right. The steps are 1 and 2 sparks, 3 to 5 blast, 6 to 9 smoke.
    int grupo = frame / 10, k = frame % 10;  // 0 centre, 1 right, 2 left
    float mx = grupo == 0 ? 24.f : grupo == 1 ? 31.f : 17.f;  // muzzle x at y 51
    Imagen L(c.ancho(), c.alto());
    Figura f = orcoGrande();
    f.cx = 37, f.suelo = 44, f.torsoAncho = 30, f.torsoAlto = 16, f.cabezaR = 8, f.piernaAlto = 6, f.grosorBrazo = 5;
    f.ropa = P(GRIS_AZUL), f.ropaSombra = P(GRIS), f.ojos = P(ROJO);
    f.mira = grupo == 1 ? 1 : grupo == 2 ? -1 : 0;
    // Recoil in pixels: 2 in the first two blast steps, 1 in the third, then none. It lifts the
    // hands and the rear of the barrel.
    int retro = (k == 3 || k == 4) ? 2 : k == 5 ? 1 : 0;
    f.manoI = {mx - 9, 34.f - retro}, f.manoD = {mx + 9, 34.f - retro};
    if (k == 1 || k == 2) f.cara = Cara::grito;
    figura(L, f);
    Cuerpo m = medidas(f);
    // Horned war helmet and a red plume.
    L.elipse(m.cabezaX, m.cabezaY - 4, 9, 5, P(GRIS));
    L.rect(static_cast<int>(m.cabezaX - 9), static_cast<int>(m.cabezaY - 4), 19, 2, P(GRIS_OSC));
    L.linea(m.cabezaX - 8, m.cabezaY - 5, m.cabezaX - 13, m.cabezaY - 12, P(HIELO), 2);
    L.linea(m.cabezaX + 8, m.cabezaY - 5, m.cabezaX + 13, m.cabezaY - 12, P(HIELO), 2);
    L.rect(static_cast<int>(m.cabezaX - 1), static_cast<int>(m.cabezaY - 14), 3, 6, P(ROJO));
    // Carriage wheels on both sides.
    L.elipse(12, 58, 9, 9, P(CAOBA)), L.elipse(62, 58, 9, 9, P(CAOBA));
    L.elipse(12, 58, 3, 3, P(GRIS)), L.elipse(62, 58, 3, 3, P(GRIS));
    L.rect(16, 52, 42, 10, P(MARRON));
    L.rect(16, 52, 42, 2, P(ARENA));
    // The great cannon in front, barrel toward the aim.
    float bx = 37, by = 30.f - retro;
    // Aims from the rear of the barrel at (mx, 51). The length stops one pixel short of that
    // point, so recoil moves the rear while the muzzle stays put to within a fraction of a pixel.
    float ang = std::atan2(51.f - by, mx - bx);
    float dx = std::cos(ang), dy = std::sin(ang);
    float largo = std::hypot(mx - bx, 51 - by) - 1;
    L.linea(bx, by, bx + dx * largo, by + dy * largo, P(PIZARRA), 10);
    L.linea(bx - 2, by, bx - 2 + dx * largo, by + dy * largo, P(GRIS_OSC), 3);
    // Two bands at 45% and 75% of the barrel. (-dy, dx) is at right angles to the barrel, so 5
    // pixels each way spans its thickness of 10 at any aim.
    for (int r = 0; r < 2; ++r) {
        float t = 0.45f + r * 0.3f;
        L.linea(bx + dx * largo * t - dy * 5, by + dy * largo * t + dx * 5, bx + dx * largo * t + dy * 5, by + dy * largo * t - dx * 5,
                P(GRIS_AZUL), 2);
    }
    L.elipse(bx + dx * largo, by + dy * largo, 6, 4, P(PIEDRA));
    L.elipse(bx + dx * largo, by + dy * largo + 1, 3, 2, P(NOCHE));
    terminar(c, L);
    float ex = bx + dx * largo, ey = by + dy * largo;
    if (k == 1 || k == 2) {
        // The upper two sparks change places with the step, which makes them flicker above the
        // rear of the barrel.
        c.set(37, 24, P(AMARILLO)), c.set(36 + k, 23, P(NARANJA)), c.set(38 - k, 22, P(BLANCO));
    }
    if (k >= 3 && k <= 5) {
        // The radius grows 4, 6.5, 9 over the three steps. The centre moves down with it, so the
        // fire spreads away from the muzzle instead of back over the cannon.
        float r = 4 + (k - 3) * 2.5f;
        c.elipse(ex, ey + r * 0.5f + 2, r, r * 0.8f, P(NARANJA));
        c.elipse(ex, ey + r * 0.4f + 2, r * 0.6f, r * 0.5f, P(AMARILLO));
        c.elipse(ex, ey + 2, 2, 1.5f, P(BLANCO));
    } else if (k >= 6) {
        float t = (k - 6) / 3.f;
        // Alpha falls from 230 to 30 over the four steps; the added 30 keeps the last puffs
        // faintly visible.
        int a = static_cast<int>(200 * (1 - t)) + 30;
        c.elipse(ex - 3 - t * 4, ey + 4 + t * 4, 4 + t * 3, 3 + t * 2, P(GRIS_AZUL, a));
        c.elipse(ex + 3 + t * 4, ey + 6 + t * 3, 3 + t * 3, 3 + t * 2, P(GRIS, a));
    }
}

// ---- Boss 4: the small warlock, and its teleport smoke ----
void boss4(Imagen& c, int frame) {
    // From frame 26 on the cell holds only smoke, with no figure. t is 0 there and reaches 1 at
    // frame 33.
    if (frame >= 26) {
        float t = (frame - 26) / 7.f;
        // The fixed seed gives every frame the same ten puffs, so they drift from cell to cell
        // instead of jumping. Adding, removing or reordering the draws below changes the whole
        // cloud.
        Azar az(404);
        for (int i = 0; i < 10; ++i) {
            float x = az.real(5, 22), y = az.real(16, 40) - t * 10;
            float r = az.real(2.5f, 5) * (0.6f + t * 0.8f);
            // Puffs move away from the middle at x 13.5 while they rise, grow and fade from alpha
            // 220 to about 33.
            c.elipse(x + (x - 13.5f) * t * 0.5f, y, r, r, P(i % 2 ? VIOLETA : CIRUELA, static_cast<int>(220 * (1 - t * 0.85f))));
        }
        // What is left of the figure shrinks over three frames, from 6 by 8 to 3 by 4 in radius.
        if (frame < 29) c.elipse(13.5f, 30, 6 - (frame - 26) * 1.5f, 8 - (frame - 26) * 2, P(MAGENTA, 200));
        return;
    }
    Imagen L(c.ancho(), c.alto());
    float flota = 0;
    int manos = 0;  // 0 low, 1 forward, 2 raised
    Color brillo = TRANSPARENTE;
    float fuerza = 0;
    // Frames 0 to 3 hover, where a negative offset means up. 4 to 7 charge the magenta spell and 8
    // to 11 let it fade; 12 to 19 repeat this in lime; 20 rests; later frames raise the hands with
    // a growing cyan light.
    if (frame <= 3) flota = frame == 0 ? 0.f : frame == 2 ? -2.f : -1.f;
    else if (frame <= 7) manos = 1, brillo = P(MAGENTA), fuerza = 0.4f + (frame - 4) * 0.2f, flota = -(frame % 2);
    else if (frame <= 11) manos = 1, brillo = P(MAGENTA), fuerza = 1.2f - (frame - 8) * 0.3f;
    else if (frame <= 15) manos = 1, brillo = P(LIMA), fuerza = 0.4f + (frame - 12) * 0.2f, flota = -(frame % 2);
    else if (frame <= 19) manos = 1, brillo = P(LIMA), fuerza = 1.2f - (frame - 16) * 0.3f;
    else if (frame == 20) manos = 0, flota = 0;
    else manos = 2, brillo = P(CIAN), fuerza = (frame - 20) * 0.2f, flota = -1.f - (frame % 2);
    float y0 = 14 + flota;
    // Hooded robe, tattered hem.
    L.poligono({{13.5f, y0}, {21, y0 + 10}, {23, 41}, {4, 41}, {6, y0 + 10}}, P(CIRUELA));
    L.poligono({{15, y0 + 4}, {21, y0 + 10}, {23, 41}, {17, 41}}, P(NOCHE));
    // Cuts notches out of the hem on the layer, before the outline is made, so that the outline
    // follows the tatters.
    for (int i = 0; i < 5; ++i) L.set(5 + i * 4, 41, TRANSPARENTE), L.set(6 + i * 4, 40, TRANSPARENTE);
    L.elipse(13.5f, y0 + 4, 6, 6, P(VIOLETA));
    L.poligono({{8, y0 + 2}, {13.5f, y0 - 10}, {19, y0 + 2}}, P(VIOLETA));
    L.elipse(13.5f, y0 + 5, 4, 3.5f, P(NOCHE));
    // Sleeves and hands.
    Punto mi, md;
    if (manos == 0) mi = {6, y0 + 16}, md = {21, y0 + 16};
    else if (manos == 1) mi = {9, y0 + 15}, md = {18, y0 + 15};
    else mi = {4, y0 + 2}, md = {23, y0 + 2};
    L.linea(9, y0 + 10, mi.x, mi.y, P(VIOLETA), 3), L.linea(18, y0 + 10, md.x, md.y, P(VIOLETA), 3);
    L.set(static_cast<int>(mi.x), static_cast<int>(mi.y) + 1, P(GRIS_AZUL)), L.set(static_cast<int>(md.x), static_cast<int>(md.y) + 1, P(GRIS_AZUL));
    // Plum robes on plum ruins: a magenta rim and a spectral aura set him apart.
    L.contorno(tinta());
    realzar(L, P(MAGENTA), P(CIAN, 220));
    c.componer(L, 0, 0);
    // Eyes glow through the hood.
    Color ojos = brillo.a ? brillo : P(AMARILLO);
    // The eyes take the spell's colour; a fully transparent one means no spell, and they are
    // yellow.
    c.set(12, static_cast<int>(y0 + 5), ojos), c.set(15, static_cast<int>(y0 + 5), ojos);
    if (fuerza > 0) {
        float bx = manos == 2 ? 13.5f : 13.5f, by = manos == 2 ? y0 - 4 : y0 + 17;
        c.elipse(bx, by, 1.5f + fuerza * 2.5f, 1.5f + fuerza * 2.5f, conAlfa(brillo, 150));
        c.elipse(bx, by, 0.8f + fuerza, 0.8f + fuerza, P(BLANCO, 230));
        // Only the lime spell gets this pale core, and only near its peak, in frames 14 to 17.
        if (brillo == P(LIMA) && fuerza > 0.7f) c.rect(static_cast<int>(bx) - 1, static_cast<int>(by) - 1, 3, 2, P(HIELO));
    }
}

// ---- Boss 5: the ice giant ----
void boss5(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    Figura f;
    f.piel = P(CELESTE), f.pielLuz = P(HIELO), f.pielSombra = P(AZUL);
    f.ropa = P(GRIS_AZUL), f.ropaSombra = P(AZUL_MAR), f.botas = P(INDIGO), f.ojos = P(BLANCO);
    f.cx = 40, f.suelo = 72, f.torsoAncho = 36, f.torsoAlto = 26, f.cabezaR = 9, f.piernaAlto = 12, f.grosorBrazo = 6;
    f.manoI = {14, 50}, f.manoD = {66, 50};
    float carga = 0;
    switch (frame) {
        case 1: f.manoI = {14, 40}, f.manoD = {66, 40}, carga = 0.3f; break;
        case 2: f.manoI = {16, 30}, f.manoD = {64, 30}, carga = 0.6f, f.cara = Cara::grito; break;
        case 3: f.manoI = {18, 24}, f.manoD = {62, 26}, carga = 1, f.cara = Cara::grito; break;
        case 4: f.manoI = {16, 36}, f.manoD = {58, 40}, carga = 1; break;
        case 5: f.manoI = {16, 38}, f.manoD = {60, 44}, carga = 0.8f, f.cara = Cara::grito; break;
        case 6: f.manoI = {16, 36}, f.manoD = {62, 46}, carga = 0.5f; break;
        case 7: f.manoI = {15, 36}, f.manoD = {64, 48}, carga = 0.2f; break;
        case 8: f.manoI = {14, 44}, f.manoD = {66, 46}; break;
        case 9: f.cara = Cara::cerrada; break;
        default:
            // Frame 0 also lands in this default and must keep the resting pose, hence the test.
            if (frame >= 10) {
                // Summoning ice: both fists slam down and the ground frosts.
                float t = (frame - 10) / 7.f;
                // The fists rise 0, 8 and 16 pixels in frames 10 to 12, are down at y 52 in 13 to
                // 15 and lift by 6 afterwards.
                float up = frame <= 12 ? (frame - 10) * 8.f : frame <= 15 ? 0 : 6;
                f.manoI = {20, 52 - up}, f.manoD = {60, 52 - up};
                // The body sinks in the same frames in which the fists are down.
                f.agacha = frame >= 13 && frame <= 15 ? 2 : 0;
                f.cara = frame >= 12 ? Cara::grito : Cara::normal;
                carga = 0.3f + t * 0.5f;
            }
            break;
    }
    figura(L, f);
    Cuerpo m = medidas(f);
    // Icicle beard, crystal shoulders.
    for (int i = -3; i <= 3; ++i)
        L.poligono({{m.cabezaX + i * 2.f - 1, m.cabezaY + 5}, {m.cabezaX + i * 2.f + 1, m.cabezaY + 5},
                    {m.cabezaX + i * 2.f, m.cabezaY + 10 + (3 - std::abs(i))}}, P(HIELO));
    L.poligono({{m.hombroI - 6, m.hombroY}, {m.hombroI - 2, m.hombroY - 12}, {m.hombroI + 4, m.hombroY}}, P(CIAN));
    L.poligono({{m.hombroD - 4, m.hombroY}, {m.hombroD + 2, m.hombroY - 12}, {m.hombroD + 6, m.hombroY}}, P(CIAN));
    L.poligono({{m.cabezaX - 5, m.cabezaY - 6}, {m.cabezaX - 2, m.cabezaY - 14}, {m.cabezaX, m.cabezaY - 6}}, P(HIELO));
    L.poligono({{m.cabezaX + 1, m.cabezaY - 6}, {m.cabezaX + 4, m.cabezaY - 13}, {m.cabezaX + 6, m.cabezaY - 6}}, P(HIELO));
    terminar(c, L);
    if (carga > 0) {
        // Frost gathers at the casting hand, the launch point at (16, 35).
        float r = 2 + carga * 4;
        // The place is fixed and does not follow the hand of each pose; only the size changes, up
        // to radius 6 at full charge.
        c.elipse(16, 35, r, r, P(CIAN, 130));
        c.elipse(16, 35, r * 0.5f, r * 0.5f, P(BLANCO, 220));
    }
    // Six spikes stand on the ground line and grow with each frame, from 3 pixels high in frame 13
    // to 9 in frame 17.
    if (frame >= 13 && frame <= 17)
        for (int i = 0; i < 6; ++i) c.poligono({{6.f + i * 13, 72}, {10.f + i * 13, 72}, {8.f + i * 13, 72.f - (frame - 11) * 1.5f}}, P(HIELO, 220));
}

// ---- Boss 6: the towering fire demon ----
void boss6(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    Figura f;
    f.piel = P(ROJO), f.pielLuz = P(ROSA), f.pielSombra = P(CAOBA);
    f.ropa = P(CAOBA), f.ropaSombra = P(CIRUELA), f.botas = P(NOCHE), f.ojos = P(AMARILLO);
    f.cx = 22.5f, f.suelo = 66, f.torsoAncho = 28, f.torsoAlto = 26, f.cabezaR = 7, f.piernaAlto = 14, f.grosorBrazo = 5;
    f.manoI = {7, 42}, f.manoD = {38, 42};
    float salto = 0;
    switch (frame) {
        case 1: salto = -3, f.manoI = {7, 30}, f.manoD = {38, 30}, f.cara = Cara::grito; break;
        case 2: salto = -1, f.manoI = {7, 36}, f.manoD = {38, 36}, f.cara = Cara::cerrada; break;
        case 3: f.agacha = 2, f.manoI = {7, 26}, f.manoD = {38, 26}, f.cara = Cara::grito; break;
        case 4: f.agacha = 1, f.manoI = {7, 34}, f.manoD = {38, 32}, f.cara = Cara::cerrada; break;
        default: break;
    }
    // Has to come before the joints are measured, so that wings, horns and flames rise with the
    // body. The hands are absolute and already posed for the jump.
    f.suelo += salto;
    // Wings behind.
    Cuerpo m = medidas(f);
    // The wings are painted before the body so that it covers their roots; the smaller dark shapes
    // on top leave a red border.
    L.poligono({{f.cx - 6, m.hombroY + 2}, {2.5f, m.hombroY - 14}, {3, m.hombroY + 12}}, P(ROJO));
    L.poligono({{f.cx + 6, m.hombroY + 2}, {42.5f, m.hombroY - 14}, {42, m.hombroY + 12}}, P(ROJO));
    L.poligono({{f.cx - 6, m.hombroY + 4}, {4.5f, m.hombroY - 9}, {5, m.hombroY + 10}}, P(CAOBA));
    L.poligono({{f.cx + 6, m.hombroY + 4}, {40.5f, m.hombroY - 9}, {40, m.hombroY + 10}}, P(CAOBA));
    figura(L, f);
    // Horns and a mane of fire.
    L.poligono({{m.cabezaX - 6, m.cabezaY - 3}, {m.cabezaX - 11, m.cabezaY - 12}, {m.cabezaX - 3, m.cabezaY - 6}}, P(ARENA));
    L.poligono({{m.cabezaX + 6, m.cabezaY - 3}, {m.cabezaX + 11, m.cabezaY - 12}, {m.cabezaX + 3, m.cabezaY - 6}}, P(ARENA));
    // Dark red on dark volcanic ground: lit from within, with a glow of fire round him.
    L.contorno(tinta());
    realzar(L, P(AMARILLO), P(AMARILLO, 200));
    c.componer(L, 0, 0);
    for (int i = 0; i < 5; ++i) {
        // Heights cycle through 6, 8 and 10 and the pattern moves one flame along with each frame,
        // so the mane flickers: 6, 8, 10, 6, 8 is followed by 8, 10, 6, 8, 10.
        float x = m.cabezaX - 6 + i * 3, alto = 6 + ((i + frame) % 3) * 2;
        c.poligono({{x - 1.5f, m.cabezaY - 4}, {x + 1.5f, m.cabezaY - 4}, {x, m.cabezaY - 4 - alto}}, P(NARANJA));
        c.poligono({{x - 0.7f, m.cabezaY - 4}, {x + 0.7f, m.cabezaY - 4}, {x, m.cabezaY - 4 - alto * 0.6f}}, P(AMARILLO));
    }
    // Lava glowing in the chest.
    c.elipse(f.cx, m.hombroY + 10, 4, 3, P(NARANJA));
    c.elipse(f.cx, m.hombroY + 10, 2, 1.5f, P(AMARILLO));
    if (frame == 3 || frame == 4) {
        // Multiplying by 3 before the remainder puts the eight sparks on eight different rows, 56
        // to 63. From frame 3 to 4 each moves down a row, the lowest going back to the top, and
        // white turns to yellow.
        for (int i = 0; i < 8; ++i) c.set(6 + i * 4, 56 + (i * 3 + frame) % 8, P(frame == 3 ? BLANCO : AMARILLO));
    }
}

}  // namespace

// Rows count from 0 and bosses from 1. A row outside 0 to 5 leaves the cell as it was. The random
// source is accepted to fit the signature the sheets share, but the picture depends on row and
// frame alone.
void pintarBoss(int fila, int frame, Imagen& c, Azar&) {
    switch (fila) {
        case 0: return boss1(c, frame);
        case 1: return boss2(c, frame);
        case 2: return boss3(c, frame);
        case 3: return boss4(c, frame);
        case 4: return boss5(c, frame);
        case 5: return boss6(c, frame);
        default: return;
    }
}

}  // namespace arte
