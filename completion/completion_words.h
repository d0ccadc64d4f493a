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

// An option of `solve` that takes a value, as the next word or after "=".
struct CompletionValued {
  std::string_view name;
  std::vector<std::string_view> values;
};

struct CompletionWords {
  std::vector<std::string_view> commands;        // what may follow the program's name
  std::vector<std::string_view> solve_options;   // what `solve` takes besides its question
  std::vector<CompletionFigure> figures;         // the table's figures, then the triangle
  std::vector<CompletionValued> valued_options;  // those of solve_options that take a value
  std::vector<std::string_view> file_options;    // those that take a file or folder's name
};

CompletionWords completion_words();

// `words` joined by single blanks.
std::string joined(const std::vector<std::string_view>& words);
