// The triangle solver's working screen.
#pragma once

namespace triangle {

void triangle_screen();

}  // namespace triangle
