#include "Comun.h"
namespace arte {
void pintarBoss(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(ROJO), tinta()); }
}
