// Bash: one function registered with `complete -F`. It splits the line up to the cursor on
// blanks itself, since bash also breaks words at "=" and ":" (COMP_WORDBREAKS), which would cut
// every NAME=VALUE given in two.
#include "scripts.h"

namespace {

// A function printing, one a line, the words `lists` offer after the name in its $1.
std::string words_function(std::string_view comment, std::string_view function,
                           const std::vector<CompletionList>& lists) {
  // Each list becomes one case branch, in which printf repeats its format for each word and so
  // prints them one a line. Names and words go in unquoted, so they must hold no blanks or
  // characters special to the shell. A name without a branch prints nothing.
  std::string text =
      "# " + std::string(comment) + "\n" + std::string(function) + "() {\n  case $1 in\n";
  for (const CompletionList& list : lists) {
    text += "    " + std::string(list.name) + ") printf '%s\\n' " + joined(list.words) + " ;;\n";
  }
  return text + "  esac\n}\n\n";
}

}  // namespace

std::string bash_script(const CompletionWords& words) {
  std::string text =
      "# bash completion for figurometer: the figures of `figurometer solve` and the names each\n"
      "# takes. Written at build time from the figure table.\n"
      "\n";
  // Both function names must match the calls in the text below. The figures' names must be lower
  // case to be found, since the lookup lowers what was typed.
  text += words_function("The names figure $1 takes, one a line.", "_figurometer_givens",
                         words.figures);
  text += words_function("The values option $1 takes, one a line.", "_figurometer_option_values",
                         words.valued_options);
  // The loop sorts the words before the cursor, less the program's name and solve. After
  // "figurometer solve FIGURE a=1" and a blank, cur is empty, FIGURE becomes figure, a goes into
  // given, and the figure's other names are offered with "=" added. The -* case stands before *=*
  // so that --unit=x counts as an option, not a given. file_options is spliced in as a case
  // pattern, where a blank does not separate alternatives, so it must stay one word. A new option
  // with a value needs a place in the patterns that set valued, besides its entry in
  // valued_options.
  text += R"(_figurometer() {
  local line=${COMP_LINE:0:COMP_POINT}
  local -a words
  read -ra words <<<"$line"
  # The word under the cursor; none when the cursor follows a blank.
  local cur=
  if [[ -n $line && $line != *[[:blank:]] ]]; then
    cur=${words[${#words[@]} - 1]}
    unset "words[${#words[@]} - 1]"
  fi
  COMPREPLY=()
  if ((${#words[@]} == 1)); then
    mapfile -t COMPREPLY < <(compgen -W ")" +
          joined(words.commands) + R"(" -- "$cur")
    return 0
  fi
  [[ ${words[1]} == solve ]] || return 0
  local figure= batch= word valued= values
  local -a present=() given=()
  for word in "${words[@]:2}"; do
    if [[ -n $valued ]]; then
      valued=  # the value of the option before it
      continue
    fi
    case $word in
      --help | -h) return 0 ;;
      --batch) batch=1 present+=("$word") ;;
      )" + joined(words.file_options) +
          R"() valued=file present+=("$word") ;;
      --unit | --volume-unit) valued=1 present+=("$word") ;;
      -*) present+=("${word%%=*}") ;;
      *=*) given+=("${word%%=*}") ;;
      *) [[ -n $figure ]] || figure=$word ;;
    esac
  done
  local -a offered=()
  if [[ $valued == file ]]; then
    # A drawing's file, or with --batch its folder.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return 0
  elif [[ -n $valued ]]; then
    # The value of the option before the cursor.
    mapfile -t offered < <(_figurometer_option_values "${words[${#words[@]} - 1]}")
  elif [[ $cur == --*=* ]]; then
    # The value after "=": bash completes the part after it, "=" breaking words.
    values=$(_figurometer_option_values "${cur%%=*}")
    mapfile -t COMPREPLY < <(compgen -W "$values" -- "${cur#*=}")
    return 0
  elif [[ $cur == *=* ]]; then
    return 0  # a value: nothing to offer
  elif [[ $cur == -* ]]; then
    for word in )" +
          joined(words.solve_options) +
          R"(; do
      [[ " ${present[*]} " == *" $word "* ]] || offered+=("$word")
    done
  elif [[ -n $batch ]]; then
    return 0
  elif [[ -z $figure ]]; then
    offered=()" +
          [&] {
            // The names alone become the words of a shell array. In the test further down, the
            // blanks around both the list and the word make it match whole names, so a is not
            // found in ab.
            std::vector<std::string_view> names;
            for (const CompletionList& figure : words.figures) names.push_back(figure.name);
            return joined(names);
          }() +
          R"()
  else
    # Figure names are taken in any case; the names of the givens are not.
    while read -r word; do
      [[ " ${given[*]} " == *" $word "* ]] || offered+=("$word=")
    done < <(_figurometer_givens "${figure,,}")
    compopt -o nospace 2>/dev/null  # "=" ends a name, its value follows it
  fi
  mapfile -t COMPREPLY < <(compgen -W "${offered[*]}" -- "$cur")
}

complete -F _figurometer figurometer
)";
  return text;
}
