// Screens as they must appear, kept in tests/data/screens/ where the terminal tests read them
// too: the rows of NAME.txt, from row 1.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::vector<std::string> golden_screen(std::string_view name) {
  std::ifstream file(std::string(FIGUROMETER_TEST_DATA) + "/screens/" + std::string(name) + ".txt");
  if (!file) throw std::runtime_error("no screen named " + std::string(name) + " in tests/data");
  std::vector<std::string> rows;
  for (std::string row; std::getline(file, row);) rows.push_back(row);
  return rows;
}

}  // namespace testing_support
