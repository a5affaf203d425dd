#include "Comun.h"
namespace arte {
void pintarMago(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(AZUL), tinta()); }
void pintarObjetosHabilidad(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(VERDE), tinta()); }
void pintarTablaPorteadores(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(MARRON), tinta()); }
}
