#include "Comun.h"
namespace arte {
}
