// The triangle solver's working screen: a table of the three sides and three angles beside the
// picture, filled one quantity at a time; the first admissible set of givens is solved at once.
#pragma once

namespace screens {

// Runs until the user leaves with Esc, the close box or the blank spot on row 16.
void triangle_screen();

}  // namespace screens
