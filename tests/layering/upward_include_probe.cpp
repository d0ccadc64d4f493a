// Built only by the upward_include_does_not_compile test, as a part of the calculations: their
// own headers are found, the console's are not, since the calculations link nothing that draws.
#include "calculations/formulas.h"
#include "console/console.h"
