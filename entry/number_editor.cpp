/*
 * Zeroes a number, sets its flag to "donot", and shortens text.
 */
#include "entry/number_editor.h"

namespace entry {

void edit_decimal(double& target, std::string& flag) {
  target = 0;
  flag = "donot";
}
void edit_integer(double& target, std::string& flag) {
  target = 0;
  flag = "donot";
}
void erase_last_char(std::string& text) {
  // pop_back on an empty string is undefined, so empty text stays unchanged.
  if (!text.empty()) text.pop_back();
}

}  // namespace entry
