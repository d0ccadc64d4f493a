// Zsh: a completion function found through `#compdef` on $fpath. Its words come split on blanks
// already (zsh keeps NAME=VALUE whole).
#include "scripts.h"

namespace {

// A function setting $reply to the words `lists` offer after the name in its $1.
std::string words_function(std::string_view comment, std::string_view function,
                           const std::vector<CompletionList>& lists) {
  // The generated function assigns `reply` without declaring it, so the words reach the array that
  // `_figurometer` made local before the call.
  std::string text =
      "# " + std::string(comment) + "\n" + std::string(function) + "() {\n  case $1 in\n";
  for (const CompletionList& list : lists) {
    text += "    " + std::string(list.name) + ") reply=(" + joined(list.words) + ") ;;\n";
  }
  // The default branch empties `reply`, so an unknown name offers nothing.
  return text + "    *) reply=() ;;\n  esac\n}\n\n";
}

}  // namespace

std::string zsh_script(const CompletionWords& words) {
  // zsh's compinit looks for the `#compdef` tag on the first line of the file, so nothing may be
  // written before it.
  std::string text =
      "#compdef figurometer\n"
      "# zsh completion for figurometer: the figures of `figurometer solve` and the names each\n"
      "# takes. Written at build time from the figure table.\n"
      "\n";
  std::vector<std::string_view> figures;
  for (const CompletionList& figure : words.figures) figures.push_back(figure.name);
  text += words_function("The names figure $1 takes, into $reply.", "_figurometer_givens",
                         words.figures);
  text += words_function("The values option $1 takes, into $reply.", "_figurometer_option_values",
                         words.valued_options);
  // zsh counts from 1: `words[1]` is the program, `words[2]` the command, and CURRENT the word
  // under the cursor, so the loop reads from 3 to CURRENT-1. The options that take a value are
  // tested before `-*`, which would otherwise match them and leave `valued` unset. For
  // `--decimals=1`, `compset -P '*='` moves `--decimals=` out of PREFIX, and the remaining 1
  // matches 1, 10, 11 and 12. The `(Ie)` subscript looks for an exact element and gives 0 when
  // there is none, so only words not yet used are offered. The call on the last line is needed
  // because the first completion loads this file as the function's body, which defines
  // `_figurometer` and must then run it.
  text += R"(_figurometer() {
  local -a reply present given offered
  local figure= batch= word valued=
  if (( CURRENT == 2 )); then
    compadd -- )" +
          joined(words.commands) +
          R"(
    return
  fi
  [[ $words[2] == solve ]] || return 1
  for word in $words[3,CURRENT-1]; do
    if [[ -n $valued ]]; then
      valued=  # the value of the option before it
      continue
    fi
    case $word in
      --help|-h) return 1 ;;
      --batch) batch=1; present+=($word) ;;
      )" + joined(words.file_options) +
          R"() valued=file; present+=($word) ;;
      )" + valued_names(words, "|") +
          R"() valued=1; present+=($word) ;;
      -*) present+=(${word%%=*}) ;;
      *=*) given+=(${word%%=*}) ;;
      *) [[ -n $figure ]] || figure=$word ;;
    esac
  done
  if [[ $valued == file ]]; then
    _files  # a drawing's file, or with --batch its folder
  elif [[ -n $valued ]]; then
    _figurometer_option_values $words[CURRENT-1]
    compadd -- $reply
  elif [[ $PREFIX == --*=* ]]; then
    _figurometer_option_values ${PREFIX%%=*}
    compset -P '*='
    compadd -- $reply
  elif [[ $PREFIX == *=* ]]; then
    return 1  # a value: nothing to offer
  elif [[ $PREFIX == -* ]]; then
    for word in )" +
          joined(words.solve_options) +
          R"(; do
      (( ${present[(Ie)$word]} )) || offered+=($word)
    done
    compadd -- $offered
  elif [[ -n $batch ]]; then
    return 1
  elif [[ -z $figure ]]; then
    compadd -- )" +
          joined(figures) +
          R"(
  else
    # Figure names are taken in any case; the names of the givens are not.
    _figurometer_givens ${(L)figure}
    for word in $reply; do
      (( ${given[(Ie)$word]} )) || offered+=($word=)
    done
    # "=" ends a name, its value follows it.
    compadd -S '' -- $offered
  fi
}

_figurometer "$@"
)";
  return text;
}
