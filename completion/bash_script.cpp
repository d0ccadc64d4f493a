// Bash: one function registered with `complete -F`. It splits the line up to the cursor into
// words itself, as the shell will read them (quotes and backslashes included), since bash also
// breaks words at "=" and ":" (COMP_WORDBREAKS), which would cut every NAME=VALUE given in two;
// its replies are then cut to the part of the word that readline replaces.
#include "scripts.h"

namespace {

// A function printing, one a line, the words `lists` offer after the name in its $1.
std::string words_function(std::string_view comment, std::string_view function,
                           const std::vector<CompletionList>& lists) {
  // Names and words go into the script unquoted, because the shell itself has to split the words,
  // so none may hold a blank or a character special to bash.
  std::string text =
      "# " + std::string(comment) + "\n" + std::string(function) + "() {\n  case $1 in\n";
  for (const CompletionList& list : lists) {
    // printf repeats its format for each argument, which puts each word on its own line:
    // `--inch-fraction` prints 2, 4, 8, 16, 32 and 64 on six lines. An empty list prints one blank
    // line, from which compgen makes no reply.
    text += "    " + std::string(list.name) + ") printf '%s\\n' " + joined(list.words) + " ;;\n";
  }
  // There is no default branch: a name not in `lists` prints nothing, and the caller is left with
  // no words to offer.
  return text + "  esac\n}\n\n";
}

}  // namespace

// The lists are written into the script as text, so completing a line never runs figurometer. The
// script's body is a raw string, closed and reopened wherever a word list is spliced in; since
// `)"` ends such a string, script text added here must not hold that pair by itself.
std::string bash_script(const CompletionWords& words) {
  std::string text =
      "# bash completion for figurometer: the figures of `figurometer solve` and the names each\n"
      "# takes. Written at build time from the figure table.\n"
      "\n";
  // The script lowercases the figure's name before it calls this function, so the names in the
  // table have to be in lower case to match a branch.
  text += words_function("The names figure $1 takes, one a line.", "_figurometer_givens",
                         words.figures);
  // `--first-line` has no values to offer but still needs its entry: the same list tells the
  // script's loop which options take the next word, which would otherwise pass for the figure's
  // name.
  text += words_function("The values option $1 takes, one a line.", "_figurometer_option_values",
                         words.valued_options);
  // `_figurometer` declares words, cur, quote and opened local, and `_figurometer_split` fills
  // them through bash's dynamic scope. The loop's case tests `-*=*` before `-*` and `*=*`, so
  // `--decimals=3` counts as an option already used, not as a given; `valued` still set after the
  // loop means the cursor stands on an option's value. For `solve --decimals=1`, compgen replies
  // `--decimals=1`, `=10`, `=11` and `=12`, and with "=" a break character
  // `_figurometer_after_breaks` cuts them to 1, 10, 11 and 12. Each mapfile reads from `<(...)`,
  // since in a pipe it would fill its array in a subshell.
  text += R"(# Splits the line up to the cursor, $1, into words as the shell reads them: blanks part
# them outside quotes, and '...', "..." and a backslash quote what they hold, the quotes
# dropped. Sets words to the words before the cursor's, cur to the one under it (empty after a
# blank), quote to the quote left open in it and opened to the length of cur before that quote.
_figurometer_split() {
  local line=$1 char word= in_word= i
  words=() quote= opened=0
  for ((i = 0; i < ${#line}; i++)); do
    char=${line:i:1}
    if [[ $quote == "'" ]]; then
      [[ $char == "'" ]] && quote= || word+=$char
    elif [[ $quote == '"' ]]; then
      if [[ $char == '"' ]]; then
        quote=
      elif [[ $char == '\' && ${line:i+1:1} == ['"\$`'] ]]; then
        word+=${line:i+1:1}
        ((i += 1))
      else
        word+=$char
      fi
    elif [[ $char == [[:blank:]] ]]; then
      [[ -n $in_word ]] && words+=("$word")
      word= in_word=
    else
      in_word=1
      case $char in
        "'" | '"') quote=$char opened=${#word} ;;
        '\') word+=${line:i+1:1} && ((i += 1)) ;;
        *) word+=$char ;;
      esac
    fi
  done
  cur=$word
}

# Readline replaces only the part of the word under the cursor after the quote left open in
# it, or else after its last word-break character ("=", ":" and the others of COMP_WORDBREAKS
# that are not blanks or quotes): drops what comes before that part from each reply.
_figurometer_after_breaks() {
  if [[ -n $quote ]]; then
    COMPREPLY=("${COMPREPLY[@]#"${cur:0:opened}"}")
    return 0
  fi
  local i char
  for ((i = ${#cur} - 1; i >= 0; i--)); do
    char=${cur:i:1}
    if [[ $char != [[:blank:]\'\"] && $COMP_WORDBREAKS == *"$char"* ]]; then
      COMPREPLY=("${COMPREPLY[@]#"${cur:0:i+1}"}")
      return 0
    fi
  done
}

# Whether option $1 takes a file or folder's name.
_figurometer_takes_a_file() {
  case $1 in
    )" + joined(words.file_options, " | ") +
          R"() return 0 ;;
  esac
  return 1
}

_figurometer() {
  local -a words
  local cur quote opened
  _figurometer_split "${COMP_LINE:0:COMP_POINT}"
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
      )" + valued_names(words, " | ") +
          R"() valued=1 present+=("$word") ;;
      -*=*) present+=("${word%%=*}") ;;
      -*)
        _figurometer_takes_a_file "$word" && valued=file
        present+=("$word")
        ;;
      *=*) given+=("${word%%=*}") ;;
      *) [[ -n $figure ]] || figure=$word ;;
    esac
  done
  local -a offered=()
  if [[ $valued == file ]] || { [[ $cur == --*=* ]] && _figurometer_takes_a_file "${cur%%=*}"; }; then
    # A drawing's file, or with --batch its folder: its name as the next word or after "=".
    local option=
    [[ $valued == file ]] || option=${cur%%=*}=
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -P "$option" -f -- "${cur#"$option"}")
    _figurometer_after_breaks
    return 0
  elif [[ -n $valued ]]; then
    # The value of the option before the cursor.
    mapfile -t offered < <(_figurometer_option_values "${words[${#words[@]} - 1]}")
  elif [[ $cur == --*=* ]]; then
    # The value after "=".
    values=$(_figurometer_option_values "${cur%%=*}")
    mapfile -t COMPREPLY < <(compgen -P "${cur%%=*}=" -W "$values" -- "${cur#*=}")
    _figurometer_after_breaks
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
            // The names land between the parentheses of a bash array, where the blanks that
            // `joined` puts between them part the elements.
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
  _figurometer_after_breaks
}

complete -F _figurometer figurometer
)";
  return text;
}
