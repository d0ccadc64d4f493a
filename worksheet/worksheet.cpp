#include "worksheet/worksheet.h"

namespace worksheet {

Worksheet ws;

}  // namespace worksheet
