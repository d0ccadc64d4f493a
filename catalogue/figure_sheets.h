// Each figure's result sheet as rows, as its menu choices show it.
#pragma once

#include "catalogue/sheet.h"

namespace catalogue {

const Sheet& circle_sheet();
const Sheet& sector_sheet();
const Sheet& annulus_sheet();
const Sheet& rectangle_sheet();
const Sheet& trapezoid_sheet();
const Sheet& ellipse_sheet();
const Sheet& cube_sheet();
const Sheet& box_sheet();
const Sheet& cylinder_sheet();
const Sheet& cone_sheet();
const Sheet& sphere_sheet();
const Sheet& polygon_sheet();

}  // namespace catalogue
