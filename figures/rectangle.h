// The rectangle from any two of length, width, area and diagonal.
#pragma once

namespace figures {

void rectangle_menu();

}  // namespace figures
