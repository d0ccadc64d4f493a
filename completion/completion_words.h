// What the shell completions offer, read from the figure table: the program's first words,
// `solve`'s options, and each figure's name with the names of all the givens it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A name and the words offered after it: a figure and its givens (each once, in the order the
// table first names it), or an option of `solve` and the values it takes, as the next word or
// after "=".
struct CompletionList {
  std::string_view name;
  std::vector<std::string_view> words;
};

struct CompletionWords {
  std::vector<std::string_view> commands;       // what may follow the program's name
  std::vector<std::string_view> solve_options;  // what `solve` takes besides its question
  std::vector<CompletionList> figures;          // the table's figures, then the triangle
  std::vector<CompletionList> valued_options;   // those of solve_options that take a value
  std::vector<std::string_view> file_options;   // those that take a file or folder's name
};

CompletionWords completion_words();

// The names of the options that take a value, joined by `between`.
std::string valued_names(const CompletionWords& words, std::string_view between);

// `words` joined by single blanks, or by `between`.
std::string joined(const std::vector<std::string_view>& words, std::string_view between = " ");
