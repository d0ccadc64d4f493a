// Fish: `complete` rules, the figures and their names printed by a function that reads the
// line's words. Fish adds no blank after a completion ending in "=".
#include "scripts.h"

// The script has two parts: a function that offers figures and givens by reading the words before
// the cursor, and one `complete` rule for each option of `solve`.
std::string fish_script(const CompletionWords& words) {
  std::string text =
      "# fish completion for figurometer: the figures of `figurometer solve` and the names each\n"
      "# takes. Written at build time from the figure table.\n"
      "\n"
      "# The names figure $argv[1] takes, one a line.\n"
      "function __figurometer_givens\n"
      "    switch $argv[1]\n";
  std::vector<std::string_view> figures;
  for (const CompletionList& figure : words.figures) {
    figures.push_back(figure.name);
    // Without a default case, an unknown figure prints nothing, so no names are offered for it.
    text += "        case " + std::string(figure.name) + "\n            printf '%s\\n' " +
            joined(figure.words) + "\n";
  }
  text += "    end\nend\n\n";
  // Fish runs the first case that matches. The empty `'-*'` case therefore stands before `'*=*'`,
  // to keep `--decimals=3` from being noted as a given, and after the options that take a value,
  // which must set `valued` so that the next word is skipped.
  text +=
      R"(# What the next word after `solve` may be: a figure, or a name its figure has not been given.
function __figurometer_solve_words
    set -l words (commandline -opc)
    test "$words[2]" = solve; or return
    set -e words[1 2]
    # A value: nothing to offer.
    string match -q -- '*=*' (commandline -ct); and return
    set -l figure
    set -l given
    set -l valued
    for word in $words
        if test -n "$valued"
            # The value of the option before it.
            set valued
            continue
        end
        switch $word
            case --help -h --batch
                return
            case )" +
      valued_names(words, " ") + " " + joined(words.file_options) + R"(
                set valued 1
            case '-*'
            case '*=*'
                set -a given (string split -m 1 = -- $word)[1]
            case '*'
                test -n "$figure"; or set figure $word
        end
    end
    # An option's value is offered by its own rule.
    test -n "$valued"; and return
    if test -z "$figure"
        printf '%s\n' )" +
      joined(figures) + R"(
        return
    end
    # Figure names are taken in any case; the names of the givens are not.
    for name in (__figurometer_givens (string lower -- $figure))
        contains -- $name $given; or echo $name=
    end
end

complete -c figurometer -f
complete -c figurometer -n __fish_use_subcommand -a ")" +
      joined(words.commands) + R"("
complete -c figurometer -n '__fish_seen_subcommand_from solve' -a '(__figurometer_solve_words)'
)";
  for (std::string_view option : words.solve_options) {
    // `-l` takes a long option without its dashes, so "--unit" is written as "unit". Each entry of
    // `solve_options` has to begin with "--".
    text += "complete -c figurometer -n '__fish_seen_subcommand_from solve' -l " +
            std::string(option.substr(2));
    for (const CompletionList& valued : words.valued_options) {
      // `-x` asks for a value and keeps file names out: `--decimals` gets `-x -a '0 1 2 ... 12'`.
      // With an empty list, as for `--first-line`, a value is still required but none is
      // suggested. An option in neither list stays a plain switch.
      if (valued.name == option) text += " -x -a '" + joined(valued.words) + "'";
    }
    for (std::string_view file_option : words.file_options) {
      if (file_option == option) text += " -r -F";  // a file's name, where others are not
    }
    text += "\n";
  }
  return text;
}
