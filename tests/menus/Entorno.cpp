// Process-wide set-up of these tests: the game's fonts.
#include "EntornoFuentes.h"
