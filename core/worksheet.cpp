#include "core/worksheet.h"

namespace core {

Worksheet worksheet;

}  // namespace core
