// The triangle's sheet of one solved triangle, as rows: each side, angle, the area and the
// perimeter beside the large picture.
#pragma once

#include "catalogue/sheet.h"

namespace catalogue {

const Sheet& one_triangle_sheet();

}  // namespace catalogue
