/*
 * Draws the game's figures: the orcs, the wizard, and the plank with its two porters. Orcs share
 * one body builder, fed with a type, which selects colours and gear, and a pose, which shifts
 * limbs and chooses the face; callers may edit the pose between poseBase and dibujarOrco. The
 * other figures turn the frame number into a few offsets themselves. Solid parts are stacked back
 * to front on a scratch layer, outlined once as a single silhouette, and composed onto the cell,
 * with stars, sparks and glows added after that.
 */
#include "Personajes.h"

#include <algorithm>
#include <cmath>

namespace arte {

namespace {

// The flat colours of one orc, by body part. It is filled by position, so reordering the fields
// would silently swap colours in colores.
struct Colores {
    Color piel, pielLuz, pielSombra, ropa, ropaSombra, cinto, botas;
};

// Starts from green skin and brown clothes, and the cases change just the clothing and sometimes
// the belt. The ghost replaces all seven colours with translucent ones; the spearman keeps the
// defaults.
Colores colores(TipoOrco t) {
    Colores c{P(VERDE), P(LIMA), P(OLIVA), P(MARRON), P(CAOBA), P(CAOBA), P(CIRUELA)};
    switch (t) {
        case TipoOrco::acorazado: c.ropa = P(GRIS_AZUL), c.ropaSombra = P(AZUL_MAR); break;
        case TipoOrco::tambor: c.ropa = P(OCRE), c.ropaSombra = P(MUSGO); break;
        case TipoOrco::chaman: c.ropa = P(VIOLETA), c.ropaSombra = P(CIRUELA); break;
        case TipoOrco::escudo: c.ropa = P(AZUL_MAR), c.ropaSombra = P(INDIGO); break;
        case TipoOrco::bomba: c.ropa = P(CAQUI), c.ropaSombra = P(OLIVA), c.cinto = P(MARRON); break;
        case TipoOrco::fantasma:
            c = {P(CIAN, 190), P(HIELO, 200), P(AZUL_MAR, 190), P(GRIS_AZUL, 170), P(AZUL_MAR, 170), P(AZUL, 170),
                 P(AZUL, 120)};
            break;
        default: break;
    }
    return c;
}

void estrellaImpacto(Imagen& c, int x, int y) {
    c.linea(x - 2, y, x + 2, y, P(BLANCO));
    c.linea(x, y - 2, x, y + 2, P(BLANCO));
    c.set(x, y, P(AMARILLO));
}

}  // namespace

// Adds a halo outside the ink outline and a lit edge inside it, on the top and left sides. It
// finds its way by the ink colour, so it must run after contorno(tinta()).
void realzar(Imagen& L, Color luz, Color halo) {
    const int w = L.ancho(), h = L.alto();
    // Alpha below 96 counts as empty, so faint pixels do not hide the outline from these tests.
    auto vacio = [&](int x, int y) { return L.at(x, y).a < 96; };
    // Accepts ink only where it touches an empty pixel, which leaves ink-coloured details inside
    // the figure alone. The neighbours are read without a bounds check here, so at() must accept
    // coordinates one step outside.
    auto borde = [&](int x, int y) {
        return L.dentro(x, y) && L.at(x, y) == tinta() && (vacio(x - 1, y) || vacio(x + 1, y) || vacio(x, y - 1) || vacio(x, y + 1));
    };
    // Results go to a copy while the tests read the original. Written in place, a halo of alpha 96
    // or more would stop counting as empty and alter the pixels visited next.
    Imagen R = L;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (vacio(x, y)) {
                bool junto = borde(x - 1, y) || borde(x + 1, y) || borde(x, y - 1) || borde(x, y + 1);
                // The halo is kept off the top row and both side columns; the bottom row may
                // receive it.
                if (junto && y > 0 && x > 0 && x < w - 1) R.set(x, y, halo);
            } else if (!(L.at(x, y) == tinta()) && (borde(x - 1, y) || borde(x, y - 1))) {
                // Reached by a filled pixel that is not ink and has the outline directly to its
                // left or above it, as if lit from the upper left.
                R.set(x, y, mezcla(L.at(x, y), luz, 0.55f));
            }
        }
    L = R;
}

// Frames 1-2 are the two steps of the walk, 3-4 the attack, and 5-8 go from being hit to closed
// eyes. Frame 0 and numbers outside the table give the plain pose. Hand values are offsets from
// the shoulders, not cell positions, and fields a case does not name keep Pose's defaults.
Pose poseBase(int frame) {
    Pose p;
    switch (frame) {
        case 1: p.piernaI = 2, p.manoI = {-2, 5}, p.manoD = {2, 7}; break;
        case 2: p.piernaD = 2, p.manoI = {-2, 7}, p.manoD = {2, 5}; break;
        case 3: p.arma = 0.6f, p.inclina = -1, p.cara = Cara::grito, p.manoI = {-3, 3}; break;
        case 4: p.arma = 1.0f, p.inclina = 1, p.cara = Cara::grito, p.manoI = {-3, 1}; break;
        case 5: p.cara = Cara::dolor, p.impacto = true, p.manoI = {-4, 2}, p.manoD = {4, 2}; break;
        case 6: p.cuerpoY = 1, p.inclina = -1, p.cara = Cara::dolor, p.manoI = {-3, 5}, p.manoD = {3, 3}; break;
        case 7: p.cuerpoY = 1, p.inclina = 1, p.cara = Cara::mareo, p.manoI = {-2, 7}, p.manoD = {2, 7}; break;
        case 8: p.cara = Cara::cerrada, p.manoI = {-1, 7}, p.manoD = {1, 7}; break;
        default: break;
    }
    return p;
}

// The painting order is the depth order: legs, torso, arms, head, face, headgear, then weapons.
// The offsets ox and oy move the whole orc within the cell. The frame is needed besides the pose
// for the ghost's tail and the drum beat, so it should match the pose.
void dibujarOrco(Imagen& celda, TipoOrco tipo, const Pose& p, int ox, int oy, int frame) {
    Imagen L(celda.ancho(), celda.alto());
    const Colores k = colores(tipo);
    const bool fantasma = tipo == TipoOrco::fantasma;
    // Lean and drop apply to what is placed through X and Y. Legs use ox and oy directly, so the
    // feet stay planted while the body sways over them.
    const int cy = oy + p.cuerpoY, cx = ox + p.inclina;
    auto X = [&](float x) { return cx + x; };
    auto Y = [&](float y) { return cy + y; };

    // Legs and boots (a ghost trails off into a wisp instead).
    if (fantasma) {
        // The tail sways by frame parity, its middle point moving against the outer two. Its upper
        // edge follows the body, while the lower points hang from oy.
        float ondea = (frame % 2) ? 1.f : -1.f;
        L.poligono({{ox + 6.f, Y(15)}, {ox + 17.f, Y(15)}, {ox + 14.f + ondea, oy + 20.f}, {ox + 11.5f - ondea, oy + 22.f},
                    {ox + 9.f + ondea, oy + 19.f}},
                   k.ropaSombra);
    } else {
        for (int lado = 0; lado < 2; ++lado) {
            int lx = ox + (lado ? 13 : 7), lift = lado ? p.piernaD : p.piernaI;
            L.rect(lx, oy + 16, 3, 5 - lift, k.ropaSombra);
            L.rect(lx - (lado ? 0 : 1), oy + 19 - lift, 4, 2, k.botas);
        }
    }
    // Torso.
    L.rect(static_cast<int>(X(6)), static_cast<int>(Y(10)), 11, 7, k.ropa);
    L.rect(static_cast<int>(X(5)), static_cast<int>(Y(11)), 13, 4, k.ropa);
    L.rect(static_cast<int>(X(6)), static_cast<int>(Y(15)), 11, 1, k.cinto);
    L.rect(static_cast<int>(X(13)), static_cast<int>(Y(11)), 4, 4, k.ropaSombra);
    if (tipo == TipoOrco::acorazado) {
        L.rect(static_cast<int>(X(4)), static_cast<int>(Y(10)), 4, 3, P(HIELO));
        L.rect(static_cast<int>(X(15)), static_cast<int>(Y(10)), 4, 3, P(GRIS));
        L.rect(static_cast<int>(X(8)), static_cast<int>(Y(12)), 7, 1, P(GRIS));
        // A red tabard down the breastplate.
        L.rect(static_cast<int>(X(10)), static_cast<int>(Y(11)), 3, 6, P(ROJO));
        L.set(static_cast<int>(X(11)), static_cast<int>(Y(12)), P(AMARILLO));
    }
    if (tipo == TipoOrco::bomba) L.linea(X(6), Y(10), X(16), Y(15), P(MARRON));
    if (tipo == TipoOrco::chaman) {
        // Bone necklace.
        for (int i = 0; i < 4; ++i) L.set(static_cast<int>(X(8 + i * 2)), static_cast<int>(Y(11 + (i == 1 || i == 2))), P(HIELO));
    }
    // Arms.
    // Hands stay two pixels in from the cell's sides so the outline fits.
    Punto hI{std::max(2.f, X(5) + p.manoI.x), std::max(3.f, Y(11) + p.manoI.y)};
    // At ox 0, pose 5 asks for the left hand at 5 - 4 = 1 and gets 2. Spears and staffs are placed
    // from these limited points, so they stay in the hand.
    Punto hD{std::min(celda.ancho() - 4.f, X(18) + p.manoD.x), std::max(3.f, Y(11) + p.manoD.y)};
    L.linea(X(5), Y(11), hI.x, hI.y, k.piel, 2);
    L.linea(X(17), Y(11), hD.x, hD.y, k.piel, 2);
    // Head.
    L.elipse(X(11.5f), Y(6.5f), 5.5f, 4.5f, k.piel);
    L.rect(static_cast<int>(X(7)), static_cast<int>(Y(6)), 10, 4, k.piel);
    L.rect(static_cast<int>(X(7)), static_cast<int>(Y(9)), 10, 1, k.pielSombra);
    L.rect(static_cast<int>(X(9)), static_cast<int>(Y(2)), 4, 1, k.pielLuz);
    L.poligono({{X(6), Y(4)}, {X(3), Y(3)}, {X(6), Y(7)}}, k.piel);
    L.poligono({{X(17), Y(4)}, {X(20), Y(3)}, {X(17), Y(7)}}, k.piel);
    // Face.
    Color ojo = fantasma ? P(BLANCO) : P(AMARILLO), ceja = fantasma ? P(AZUL_MAR) : P(NOCHE);
    // A whole-pixel eye line shared by brows, eyes, mouth and mask, so that they move together.
    int ey = static_cast<int>(Y(6));
    // Pain slants the brows, dizziness crosses out the eyes, and closed eyes are flat bars. The
    // normal and shouting faces share the default case and differ in the mouth below.
    switch (p.cara) {
        case Cara::dolor:
            L.linea(X(8), ey - 1, X(10), ey, ceja), L.linea(X(15), ey - 1, X(13), ey, ceja);
            break;
        case Cara::mareo:
            L.linea(X(8), ey - 1, X(10), ey + 1, ceja), L.linea(X(8), ey + 1, X(10), ey - 1, ceja);
            L.linea(X(13), ey - 1, X(15), ey + 1, ceja), L.linea(X(13), ey + 1, X(15), ey - 1, ceja);
            break;
        case Cara::cerrada:
            L.rect(static_cast<int>(X(8)), ey, 3, 1, ceja), L.rect(static_cast<int>(X(13)), ey, 3, 1, ceja);
            break;
        default:
            L.linea(X(8), ey - 2, X(10), ey - 1, ceja), L.linea(X(15), ey - 2, X(13), ey - 1, ceja);
            L.set(static_cast<int>(X(9)), ey, ojo), L.set(static_cast<int>(X(14)), ey, ojo);
            break;
    }
    if (p.cara == Cara::grito) L.rect(static_cast<int>(X(10)), ey + 2, 4, 2, P(CIRUELA));
    else L.rect(static_cast<int>(X(9)), ey + 3, 6, 1, fantasma ? P(AZUL_MAR) : P(CIRUELA));
    // The tusks come after the mouth so it cannot cover them. At columns 9 and 14 they flank an
    // open mouth, which spans 10 to 13.
    L.set(static_cast<int>(X(9)), ey + 2, P(BLANCO)), L.set(static_cast<int>(X(14)), ey + 2, P(BLANCO));

    // Headgear.
    switch (tipo) {
        case TipoOrco::lancero: L.rect(static_cast<int>(X(6)), static_cast<int>(Y(3)), 12, 1, P(ROJO)); break;
        case TipoOrco::acorazado:
            L.elipse(X(11.5f), Y(4), 6, 2.5f, P(GRIS_AZUL));
            L.rect(static_cast<int>(X(6)), static_cast<int>(Y(3)), 12, 2, P(GRIS_AZUL));
            L.rect(static_cast<int>(X(11)), static_cast<int>(Y(2)), 2, 4, P(GRIS));
            L.linea(X(5), Y(3), X(3.5f), Y(1), P(HIELO), 1), L.linea(X(18), Y(3), X(19), Y(1), P(HIELO), 1);
            break;
        case TipoOrco::tambor:
            L.elipse(X(11.5f), Y(4), 6, 2, P(CAOBA));
            for (int i = 0; i < 5; ++i) L.set(static_cast<int>(X(7 + i * 2)), static_cast<int>(Y(2 + (i % 2))), P(MARRON));
            break;
        // Being drawn after the face, the mask hides the eyes already painted and puts its own on
        // the same line.
        case TipoOrco::chaman:
            // Bone mask over the face and a crest of feathers.
            L.elipse(X(11.5f), Y(5.5f), 4, 3.5f, P(HIELO));
            L.rect(static_cast<int>(X(9)), ey - 1, 2, 2, P(NOCHE)), L.rect(static_cast<int>(X(13)), ey - 1, 2, 2, P(NOCHE));
            L.set(static_cast<int>(X(9)), ey, P(ROSA)), L.set(static_cast<int>(X(14)), ey, P(ROSA));
            L.rect(static_cast<int>(X(10)), ey + 2, 4, 1, P(GRIS_AZUL));
            L.linea(X(8), Y(2), X(5), Y(-1), P(ROJO)), L.linea(X(11), Y(1), X(11), Y(-2), P(AMARILLO));
            L.linea(X(15), Y(2), X(18), Y(-1), P(ROJO));
            break;
        case TipoOrco::escudo: L.elipse(X(11.5f), Y(3.5f), 5.5f, 1.5f, P(GRIS)); break;
        case TipoOrco::bomba: L.rect(static_cast<int>(X(7)), static_cast<int>(Y(2)), 10, 2, P(CAQUI)); break;
        default: break;
    }

    // Weapons and gear in the hands.
    switch (tipo) {
        case TipoOrco::lancero:
        case TipoOrco::acorazado: {
            // A higher arma raises both ends of the spear: alto is 5 at 0 and 10 at 1.
            float alto = 5 + 5 * p.arma;
            // The top is limited because the spear soon outgrows the cell. A hand at 16 with arma
            // 1 would give 16 - 10 - 10 = -4; the limit holds it at oy + 4, with the blade's point
            // one line higher.
            float x = hD.x, top = std::max(oy + 4.f, hD.y - 10 - alto), bot = hD.y + 4 - alto * 0.6f;
            L.linea(x, bot, x, top + 3, P(OCRE));
            L.poligono({{x - 1.5f, top + 3}, {x + 1.5f, top + 3}, {x + 0.5f, top - 1}}, P(HIELO));
            break;
        }
        case TipoOrco::tambor: {
            // A war drum slung at the left hip, head up, steadied by the left hand; the right
            // hand swings a knobbed stick and brings it down on the head in the beat frames.
            const float cxT = ox + 7.5f, top = oy + 13.f + p.cuerpoY;
            // The drum is placed from ox and not from X, so it drops with the body but does not
            // lean with it.
            L.rect(ox + 2, static_cast<int>(top), 12, 6, P(ROJO));
            L.rect(ox + 10, static_cast<int>(top), 4, 6, P(CAOBA));
            L.elipse(cxT, top + 6, 6, 1.5f, P(CAOBA));
            // Even cords run downwards and odd ones upwards, which makes the zigzag lacing. The
            // drum head is painted afterwards and covers the upper ends.
            for (int i = 0; i < 6; ++i)
                L.linea(ox + 2 + i * 2, top + 1 + (i % 2) * 4, ox + 3 + i * 2, top + 5 - (i % 2) * 4, P(AMARILLO));
            L.elipse(cxT, top, 6, 2, P(ARENA));
            L.elipse(cxT, top - 0.3f, 4.5f, 1.2f, P(PIEL));
            L.set(ox + 2, static_cast<int>(top) - 1, k.piel), L.set(ox + 3, static_cast<int>(top) - 1, k.piel);
            // The beat is read from the frame, not from the pose.
            const bool golpe = frame == 3 || frame == 4;
            // On a beat the stick's tip is pinned to the drum head wherever the hand is, so the
            // blow lands. Otherwise it points up to 7 lines above the hand and stops at oy + 2.
            Punto punta = golpe ? Punto{cxT + 2, top - 1} : Punto{hD.x - 3, std::max(oy + 2.f, hD.y - 7)};
            L.linea(hD.x, hD.y, punta.x, punta.y, P(ARENA));
            L.elipse(punta.x, punta.y, 1, 1, P(BLANCO));
            if (golpe) L.set(static_cast<int>(cxT) + 4, static_cast<int>(top) - 3, P(AMARILLO)), L.set(static_cast<int>(cxT), static_cast<int>(top) - 3, P(AMARILLO));
            break;
        }
        case TipoOrco::chaman: {
            // The staff rises with arma but stops at oy + 2, leaving room for the orb above it.
            float x = hI.x, top = std::max(oy + 2.f, hI.y - 10 - 3 * p.arma);
            L.linea(x, hI.y + 5, x, top, P(MARRON));
            L.elipse(x + 0.5f, top - 1, 2, 2, p.arma > 0 ? P(MAGENTA) : P(VIOLETA));
            L.set(static_cast<int>(x), static_cast<int>(top - 2), P(BLANCO));
            break;
        }
        case TipoOrco::bomba: {
            // Hangs from ox and oy, so it ignores the body's lean and stays in place in each pose.
            L.elipse(ox + 16.5f, oy + 15.5f, 2.5f, 2.5f, P(PIZARRA));
            break;
        }
        case TipoOrco::fantasma: {
            float x = hD.x, top = std::max(oy + 3.f, hD.y - 8 - 4 * p.arma);
            L.linea(x, hD.y + 3, x, top + 2, P(GRIS_AZUL, 170));
            L.poligono({{x - 1.5f, top + 2}, {x + 1.5f, top + 2}, {x + 0.5f, top - 2}}, P(HIELO, 200));
            break;
        }
        default: break;
    }
    // Outlining after the last part gives one line around the whole silhouette, with no ink
    // between body, hat and weapon.
    L.contorno(fantasma ? P(INDIGO, 200) : tinta());
    // Steel on grey rock: a bright rim keeps the armoured orc apart from the mountain ground.
    if (tipo == TipoOrco::acorazado) realzar(L, P(BLANCO), P(HIELO, 60));
    celda.componer(L, 0, 0);
    // Drawn on the cell after composing, so the star keeps its bare shape without an outline.
    if (p.impacto) estrellaImpacto(celda, ox + 16, oy + 8);
}

}  // namespace arte

namespace arte {

namespace {

// Frames 1 and 2 look left and right, 3 blinks, 4 casts, 5 is a start with the eyes shut, and 6-7
// sway and sag. The pose is held in four small values that the drawing below applies.
void magoDePie(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    int mira = frame == 1 ? -1 : frame == 2 ? 1 : 0;
    bool lanza = frame == 4;
    int baja = frame == 5 ? 0 : frame == 6 ? 1 : frame == 7 ? 3 : 0;
    int tilt = frame == 6 ? -1 : frame == 7 ? 1 : 0;
    int cx = 12 + tilt;
    // Robe, widening to the ground.
    L.poligono({{cx - 4.f, 12.f + baja}, {cx + 5.f, 12.f + baja}, {cx + 7.f, 22}, {cx - 6.f, 22}}, P(AZUL));
    L.poligono({{cx + 2.f, 12.f + baja}, {cx + 5.f, 12.f + baja}, {cx + 7.f, 22}, {cx + 3.f, 22}}, P(INDIGO));
    L.rect(cx - 6, 21, 14, 1, P(AMARILLO));
    // Face and beard.
    L.elipse(cx + 0.5f + mira, 10.5f + baja, 3, 2.5f, P(PIEL));
    L.poligono({{cx - 2.5f + mira, 11.f + baja}, {cx + 3.5f + mira, 11.f + baja}, {cx + 0.5f + mira, 17.f + baja}}, P(BLANCO));
    L.rect(cx - 2 + mira, 11 + baja, 5, 1, P(HIELO));
    if (frame == 3 || frame == 5) {
        L.rect(cx - 1 + mira, 10 + baja, 1, 1, P(ARENA)), L.rect(cx + 1 + mira, 10 + baja, 1, 1, P(ARENA));
    } else {
        // The pupils move two pixels for the head's one, so the look is clear at this size.
        // Looking right takes one off the right pupil and narrows the gap from 3 to 2, which keeps
        // it inside the face.
        L.set(cx - 1 + mira * 2, 10 + baja, P(NOCHE)), L.set(cx + 2 + mira * 2 - (mira > 0), 10 + baja, P(NOCHE));
    }
    // Hat: tall cone with a bent tip that follows the look.
    float tip = static_cast<float>(mira) * 3.f + tilt;
    L.poligono({{cx - 4.f, 8.f + baja}, {cx + 5.f, 8.f + baja}, {cx + 1.5f + tip * 0.5f, 3.f + baja}}, P(AZUL));
    // The bent tip follows the look by three pixels. Looking straight ahead, 2 is added so that
    // the hat still has its bend.
    L.poligono({{cx + 1.f + tip * 0.5f, 4.f + baja}, {cx + 2.5f + tip * 0.5f, 3.f + baja}, {cx + 1.f + tip + (mira ? 0 : 2), 2.f + baja}},
               P(AZUL));
    L.rect(cx - 6, 8 + baja, 14, 2, P(AZUL_MAR));
    L.rect(cx - 3, 7 + baja, 8, 1, P(AMARILLO));
    L.set(cx, 5 + baja, P(AMARILLO));
    // Arms and staff.
    if (lanza) {
        L.linea(cx - 4, 13, cx - 7, 8, P(AZUL), 2), L.linea(cx + 5, 13, cx + 8, 8, P(AZUL), 2);
        L.linea(cx - 8, 18, cx - 8, 5, P(MARRON));
    } else {
        L.linea(cx - 4, 13 + baja, cx - 6, 17 + baja, P(AZUL), 2), L.linea(cx + 5, 13 + baja, cx + 7, 17 + baja, P(INDIGO), 2);
        L.linea(cx - 7, 21, cx - 7 + tilt, 6 + baja, P(MARRON));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // Repeats the staff's top position from the arms branch, one line higher. Moving the staff
    // there means changing these numbers too, or the orb will float beside it.
    int ox = lanza ? cx - 8 : cx - 7 + tilt, oy = lanza ? 4 : 5 + baja;
    c.elipse(ox + 0.5f, oy + 0.5f, lanza ? 2.5f : 1.5f, lanza ? 2.5f : 1.5f, lanza ? P(CIAN) : P(CELESTE));
    c.set(ox, oy, P(BLANCO));
    if (lanza)
        for (int i = 0; i < 5; ++i) c.set(cx - 4 + i * 3, 2 + (i * 7) % 5, P(i % 2 ? MAGENTA : CIAN));
    if (frame == 5) c.linea(cx + 7, 3, cx + 9, 1, P(BLANCO)), c.linea(cx + 8, 5, cx + 11, 5, P(BLANCO));
}

// Frame 8 is the first step and 10 the last; the sizes below are worked out for that range.
void magoCaido(Imagen& c, int frame) {
    // Collapsing to the ground: 8 toppling, 9 down, 10 flat with the hat rolled away.
    Imagen L(c.ancho(), c.alto());
    float t = static_cast<float>(frame - 8) / 2.f;
    float y = 17 + t * 2;
    L.elipse(13, y + 1, 8, 3.5f - t, P(AZUL));
    L.rect(5, static_cast<int>(y + 2), 16, 1, P(INDIGO));
    L.elipse(4.5f, y - 0.5f, 2.5f, 2.5f, P(PIEL));
    L.poligono({{3, y + 1}, {7, y + 1}, {5, y + 4}}, P(BLANCO));
    L.linea(2, y - 2, 21, y - 4 + t * 3, P(MARRON));
    if (frame < 10) {
        L.poligono({{2.5f, y - 2}, {6, y - 4}, {2.5f, y - 8 + t}}, P(AZUL));
    } else {
        L.poligono({{15, 22}, {22, 22}, {19, 15}}, P(AZUL));
        L.rect(14, 21, 9, 1, P(AZUL_MAR));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (frame == 10)
        for (int i = 0; i < 3; ++i) c.set(2 + i * 3, 12 - (i % 2), P(AMARILLO));
}

// Built column by column: each column is shifted as a unit, so the plank keeps its thickness of 8
// when it bends or tilts.
void tabla(Imagen& c, int frame) {
    // The plank: its top line sits 7 pixels down, at the board's origin.
    Imagen L(c.ancho(), c.alto());
    for (int x = 4; x <= 55; ++x) {
        float u = (x - 29.5f) / 25.5f;  // -1 .. 1
        // The vertical shift of this column. Frames 1 and 2 bend the middle down by 2 or up by 1
        // with the ends at rest; 3 and 4 tilt the plank in opposite directions.
        float d = 0;
        switch (frame) {
            case 1: d = 2 * (1 - u * u); break;
            case 2: d = -1 * (1 - u * u); break;
            case 3: d = 2.5f * u; break;
            case 4: d = -2.5f * u; break;
            default: break;
        }
        int y = 7 + static_cast<int>(std::lround(d));
        L.rect(x, y, 1, 8, P(MARRON));
        L.set(x, y, P(ARENA));
        L.set(x, y + 3, P(CAOBA));
        L.set(x, y + 7, P(CAOBA));
        if (x == 8 || x == 9 || x == 50 || x == 51) L.rect(x, y, 1, 8, P(GRIS));
        // True for multiples of 11, so the grain marks sit at fixed columns and do not crawl
        // between frames.
        if ((x * 7) % 11 == 0) L.set(x, y + 5, P(OCRE));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

// Draws into the shared layer and leaves the outline to porteadores, so that both men are inked in
// one pass. A paso of 1 or 2 names the lifted foot, and dir is the direction of travel.
void porteador(Imagen& L, float cx, int frame, int paso, int dir, int agacha) {
    // A stocky human porter with the plank on his raised hands.
    float x = cx + dir;
    int y = 9 + agacha;
    // Legs.
    // Feet stay on the ground line: crouching bends the knees outwards instead.
    int pI = paso == 1 ? 2 : 0, pD = paso == 2 ? 2 : 0, abre = agacha / 2;
    // The lifted foot also moves one way with dir. The knees spread by half the crouch, rounded
    // down: 3 gives 1 and 5 gives 2.
    int xi = static_cast<int>(x) - 3 + (paso == 1 ? dir : 0) - abre, xd = static_cast<int>(x) + 1 + (paso == 2 ? dir : 0) + abre;
    // Standing leaves 22 - 20 = 2 lines of leg, and a lifted foot would leave none; the minimum
    // keeps one line visible.
    L.rect(xi, y + 11, 2, std::max(1, 22 - (y + 11) - pI), P(CAOBA));
    L.rect(xd, y + 11, 2, std::max(1, 22 - (y + 11) - pD), P(CAOBA));
    L.rect(xi - 1, 22 - pI, 3, 1, P(CIRUELA));
    L.rect(xd, 22 - pD, 3, 1, P(CIRUELA));
    // Body.
    L.rect(static_cast<int>(x) - 4, y + 5, 8, 7, P(OCRE));
    L.rect(static_cast<int>(x) - 4, y + 10, 8, 1, P(CAOBA));
    // Arms up to the plank.
    L.linea(x - 4, y + 6, x - 5, 2, P(PIEL), 2), L.linea(x + 3, y + 6, x + 4, 2, P(PIEL), 2);
    // Head with a cap.
    L.elipse(x, y + 2.5f, 3, 3, P(PIEL));
    L.rect(static_cast<int>(x) - 3, y - 1, 6, 2, P(ROJO));
    L.set(static_cast<int>(x) - 1 + dir, y + 2, P(NOCHE)), L.set(static_cast<int>(x) + 1 + dir, y + 2, P(NOCHE));
    if (frame >= 8 && frame <= 10) L.rect(static_cast<int>(x) - 1, y + 4, 3, 1, P(CIRUELA));
}

// Frames 1-3 carry to the left and 4-6 to the right. From 7 the men buckle under a load, lowest at
// frame 9, and straighten again by 13 with small steps.
void porteadores(Imagen& c, int frame) {
    Imagen L(c.ancho(), c.alto());
    int paso = 0, dir = 0, agacha = 0;
    switch (frame) {
        case 1: case 3: paso = frame == 1 ? 1 : 2, dir = -1; break;
        case 2: paso = 0, dir = -2; break;
        case 4: case 6: paso = frame == 4 ? 1 : 2, dir = 1; break;
        case 5: paso = 0, dir = 2; break;
        case 7: agacha = 1; break;
        case 8: agacha = 3; break;
        case 9: agacha = 5; break;
        case 10: agacha = 4, paso = 1; break;
        case 11: agacha = 3, paso = 2; break;
        case 12: agacha = 2; break;
        case 13: agacha = 1, paso = 1; break;
        default: break;
    }
    porteador(L, 9, frame, paso, dir, agacha);
    // The second man steps with the other foot: 3 - paso swaps 1 and 2, and 0 has to be kept apart
    // because it means standing.
    porteador(L, 36, frame, paso == 0 ? 0 : 3 - paso, dir, agacha);
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (frame >= 8 && frame <= 11)
        for (int i = 0; i < 4; ++i) c.set(4 + i * 12 + frame % 3, 6 + (i % 2), P(BLANCO, 200));
}

// Dizzy stars circling both porters. The centres 9 and 36 repeat the positions used in porteadores
// and must change with them.
void estrellas(Imagen& c, int frame) {
    for (int p = 0; p < 2; ++p) {
        float cx = p ? 36.f : 9.f, cy = 7;
        for (int i = 0; i < 3; ++i) {
            // A quarter turn per frame, so frame 4 would match frame 0 and four frames make a
            // loop. The three stars are a third of a turn apart.
            float a = (static_cast<float>(frame) / 4.f + static_cast<float>(i) / 3.f) * 6.2832f;
            int x = static_cast<int>(std::lround(cx + std::cos(a) * 7)), y = static_cast<int>(std::lround(cy + std::sin(a) * 3));
            // A positive sine is the lower half of the flat orbit, which reads as nearer and gets
            // the brighter yellow.
            Color col = std::sin(a) > 0 ? P(AMARILLO) : P(NARANJA);
            c.set(x, y - 1, col), c.set(x - 1, y, col), c.set(x, y, P(BLANCO)), c.set(x + 1, y, col), c.set(x, y + 1, col);
        }
    }
}

// Nine puffs that grow, spread and fade as the frame advances. They come from a local generator
// with a fixed seed, so each frame starts from the same puffs; the caller's generator is not used.
void polvo(Imagen& c, int frame, Azar&) {
    float t = static_cast<float>(frame) / 4.f;
    int alfa = static_cast<int>(220 * (1 - t * 0.7f));
    Azar az(5);
    for (int i = 0; i < 9; ++i) {
        // Both draws happen in this order for each puff. The growth factor is applied after the
        // draw, from 0.7 at frame 0 to 1.5 at frame 4, so it does not disturb the sequence.
        float x = az.real(5, 55), r = az.real(2, 3.5f) * (0.7f + t * 0.8f);
        // Pushes puffs away from x 30 in proportion to their distance: one at 55 has moved 6.25
        // pixels by frame 4.
        float sx = (x - 30) * t * 0.25f;
        c.elipse(x + sx, 7 - r * 0.6f - t, r, r * 0.7f, P(i % 2 ? ARENA : GRIS_AZUL, alfa));
    }
}

}  // namespace

// The wizard has a single row, so the row number is ignored, and nothing in him is random. Frames
// from 8 on switch to the lying figure.
void pintarMago(int, int frame, Imagen& c, Azar&) {
    if (frame >= 8) return magoCaido(c, frame);
    magoDePie(c, frame);
}

// Rows 0-2 are the plank, the porters and their stars. Any other row number draws the dust.
void pintarTablaPorteadores(int fila, int frame, Imagen& c, Azar& azar) {
    switch (fila) {
        case 0: return tabla(c, frame);
        case 1: return porteadores(c, frame);
        case 2: return estrellas(c, frame);
        default: return polvo(c, frame, azar);
    }
}

}  // namespace arte
