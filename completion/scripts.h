// The three completion scripts as text, each for the shell that loads it.
#pragma once

#include <string>

#include "completion_words.h"

std::string bash_script(const CompletionWords& words);
std::string zsh_script(const CompletionWords& words);
std::string fish_script(const CompletionWords& words);
