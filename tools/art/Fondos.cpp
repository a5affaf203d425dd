#include "Comun.h"
namespace arte {
void pintarFondo(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(OLIVA), tinta()); }
}
