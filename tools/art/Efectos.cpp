#include "Comun.h"
namespace arte {
void pintarBolaExplosion(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(CIAN), tinta()); }
void pintarProyectiles(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(NARANJA), tinta()); }
}
