// The triangle picture the triangle screen and the one-triangle sheet share: A at the top, B at
// the lower left, C at the lower right, sides x (A-B), y (A-C) and z (B-C).
#pragma once

#include <string>
#include <string_view>

namespace catalogue {

// The picture's rows start at this column; what stands left of it is the row's own.
inline constexpr int picture_column = 48;
inline constexpr int picture_rows = 16;

// Row `row` (1 to 16): `left`, padded with blanks to the picture's column, then the picture.
std::string with_picture(std::string_view left, int row);

// The picture alone, its rows without trailing blanks, each ended by a newline.
std::string picture_text();

}  // namespace catalogue
