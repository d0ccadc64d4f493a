// What the shell completions offer, read from the figure table: the program's first words,
// `solve`'s options, and each figure's name with the names of all the givens it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CompletionFigure {
  std::string_view name;
  std::vector<std::string_view> givens;  // each once, in the order the table first names it
};

struct CompletionWords {
  std::vector<std::string_view> commands;       // what may follow the program's name
  std::vector<std::string_view> solve_options;  // what `solve` takes besides its question
  std::vector<CompletionFigure> figures;        // the table's figures, then the triangle
};

CompletionWords completion_words();

// `words` joined by single blanks.
std::string joined(const std::vector<std::string_view>& words);
