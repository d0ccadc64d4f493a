/*
 * Turns the arguments of `solve` into one answered question or a batch of them, and the outcome
 * into an exit status. solve_command reads the whole command line before judging it, then prints
 * help or goes to solve_one or solve_batch. Both pass their words through answer(), which reads
 * the question, settles units and decimals, computes, and appends text or JSON to a buffer.
 * Nothing composed reaches the stream until Output flushes that buffer, so an answer can still be
 * withdrawn when its drawing fails. Refusals of the command line or of a single question go
 * through refuse().
 */
#include "cli/solve_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_digits.h"
#include "answer_units.h"
#include "catalogue/answer.h"
#include "catalogue/picture.h"
#include "catalogue/question.h"
#include "cli/line_reader.h"
#include "drawing/answer_drawing.h"
#include "drawing_output.h"
#include "result_json.h"
#include "sheet_text.h"
#include "text/messages.h"

namespace cli {
namespace {

using catalogue::Answer;
using catalogue::Question;

constexpr std::string_view program = "figurometer";

// The part of --help on values written as expressions.
std::string values_help() {
  return "A value may also be written as a calculation: fractions 3/8, mixed numbers\n"
         "\"5 3/8\" (a blank inside: quote it; in a batch, where a blank ends a value,\n"
         "5+3/8), + - * / ^ and brackets, pi and sqrt(2) (2pi and 2sqrt(2) multiply). A\n"
         "unit after a number or a bracket applies to the term it ends: 5+3/8in, 1/3in,\n"
         "3ft+4in, 1m-25mm, (1+1/2)ft, pi/6rad; terms with units one after another add,\n"
         "as 5ft7in does: 2ft3.5in, \"2ft 3 1/2in\". Every term of a sum carries a unit\n"
         "or none does. Built of decimals, fractions, sums and products the value is\n"
         "exact and rounded once; with pi, sqrt or a power that is not whole, to within\n"
         "the last digit a double holds. The sheet shows the value and a line after it,\n"
         "radius typed as 5 3/8in; JSON adds \"typed\": {\"radius\": \"5 3/8in\"}.\n"
         "A calculation that cannot be worked out is refused with status 2, saying\n"
         "where: a bracket not closed, a division by zero, the root of a negative\n"
         "number, an unknown word.\n"
         "\n";
}

std::string usage() {
  // The options are written out by hand here, in the parsing loop of solve_command and in its
  // unknown-option message, so a new option has to be added in all three. The figure names come
  // from the catalogue, and the unit and digit paragraphs from their own functions.
  return "Usage: figurometer solve [--json] [--steps] [--svg FILE] [--unit U]\n"
         "                         [--volume-unit V] [--decimals N] [--inch-fraction D]\n"
         "                         FIGURE NAME=VALUE...\n"
         "       figurometer solve --batch [--steps] [--first-line N] [--svg DIR]\n"
         "                         [--unit U] [--volume-unit V] [--decimals N]\n"
         "                         [--inch-fraction D]\n"
         "Solves one figure from the quantities its menu takes, as the screens do, and\n"
         "prints the result sheet the screen shows (--json: one JSON object instead).\n"
         "--steps adds the working after the sheet: each quantity found, in the order\n"
         "found, as its formula, the same with the numbers put in, and its value\n"
         "(\"area = π·radius² = π·2² = 12.5664\"), and a note where the method has a\n"
         "case or no closed form. In JSON each solution gets \"steps\": quantity,\n"
         "formula, expression (plain: + - * / ^, pi, sqrt, sin cos tan asin acos atan\n"
         "atan2 in radians, deg(x), rad(x)) and value, or a note.\n"
         "A refused question prints its message, then why on the next line: the\n"
         "condition that failed, with its numbers (JSON: \"reason\").\n"
         "--batch reads one question a line from standard input (FIGURE NAME=VALUE...)\n"
         "and writes one JSON object a line; a line that cannot be solved gives\n"
         "{\"error\": ...}. --first-line N numbers the first line N (default 1), for a\n"
         "part of a larger file answered apart.\n"
         "--svg FILE also draws the answer to scale as an SVG file, labelled with the\n"
         "sheet's values (--svg -: the drawing alone on standard output); with --batch,\n"
         "--svg DIR writes DIR/line-000001.svg and so on, one drawing for each line\n"
         "solved.\n"
         "\n"
         "figurometer solve triangle --help shows the triangle: which side faces which\n"
         "angle, and the full solution (altitudes, medians, bisectors, radii, kinds) its\n"
         "answer adds; and how another measure or its corners give it.\n"
         "\n"
         "Figures and their names:\n" +
         catalogue::figure_list() +
         "\n"
         "Lengths are digits with at most one point (2.5), with an exponent if you like\n"
         "(1e-05, 2.5E3). Angles are decimal degrees (30.26) or degrees, minutes and\n"
         "seconds (30:15:36 or 30d15m36s). Figure names may be in any case (CIRCLE); the\n"
         "triangle's x, y, z and A, B, C may not. In a batch a word starting with #\n"
         "starts a comment.\n"
         "\n" +
         values_help() + unit_help() + digits_help() +
         "Exit status: 0 solved, 1 a value refused, data that admit no figure, a failed\n"
         "batch line or unreadable input or unwritable output, 2 a bad command line.\n"
         "Output into a pipe whose reader has gone (| head) ends quietly, as filters do:\n"
         "by SIGPIPE (status 141 in a shell), or with status 1 where SIGPIPE is ignored.\n";
}

// Whether `word` is the triangle's name, in any case, as questions take figure names.
bool names_triangle(std::string_view word) {
  // With both ends of both ranges given, std::equal also compares the lengths, so "tri" does not
  // match. Only the typed character is lowered, which requires the catalogue's name to be in lower
  // case. The cast keeps a byte above 127 from reaching tolower as a negative number, which is
  // undefined.
  return std::equal(
      word.begin(), word.end(), catalogue::triangle_name.begin(), catalogue::triangle_name.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// `solve triangle --help`: the names and which side faces which angle, by the picture.
std::string triangle_usage() {
  return "Usage: figurometer solve [--json] triangle NAME=VALUE NAME=VALUE NAME=VALUE\n"
         "Solves a triangle from three of its sides x, y, z and angles A, B, C (capitals),\n"
         "a side among them; with two sides and an angle facing one of them there may be\n"
         "two triangles, and both are given. After the sheet comes each triangle's full\n"
         "solution: its altitudes, medians, angle bisectors, inradius, circumradius,\n"
         "angles in radians, and its kind by its largest angle and by its sides (JSON:\n"
         "altitude_x, median_x, bisector_A, inradius, circumradius, A_rad, kind,\n"
         "sides_kind, ...).\n"
         "\n"
         "Or one of its other measures with two of x, y, z, A, B, C: area, perimeter,\n"
         "altitude_x, altitude_y, altitude_z, median_x, median_y, median_z, bisector_A,\n"
         "bisector_B, bisector_C, inradius or circumradius (13 measures with 15 pairs; a\n"
         "side, the angle facing it and circumradius, or a side, an angle at one of its\n"
         "ends and the altitude onto the other side there, are tied and refused). Every\n"
         "triangle they fix is listed, by x and then y, each with its sheet, its full\n"
         "solution and its corners and centres: B at (0, 0), C at (z, 0), A above.\n"
         "  figurometer solve triangle x=3 y=4 area=3       (two triangles)\n"
         "Or its corners, each X,Y; the centres are then in the frame typed:\n"
         "  figurometer solve triangle A_xy=1,2 B_xy=5,2 C_xy=3,7\n"
         "Their JSON names: A_xy, B_xy, C_xy, centroid, incenter, circumcenter and\n"
         "orthocenter, each [x, y].\n"
         "\n" +
         catalogue::picture_text() +
         "\n"
         "  x joins A and B and faces C\n"
         "  y joins A and C and faces B\n"
         "  z joins B and C and faces A\n";
}

// Output gathered and written in large pieces; the first failure is kept.
class Output {
 public:
  // The stream is borrowed: it is never closed here, and there is no flush on destruction, so text
  // not flushed explicitly is dropped. solve_one relies on that when it refuses.
  explicit Output(std::FILE* file) : file_(file) {}

  // Callers append to this, replace it whole (help, a lone drawing) or cut it back (a batch line
  // whose drawing failed).
  std::string& buffer() { return buffer_; }

  bool flush() {
    // Once a write has failed, later calls return false without touching the stream, so error_
    // keeps the first cause and callers may flush again just to learn the outcome.
    if (failed_) return false;
    // Cleared so that an errno left by some earlier call is not reported as the cause; if the
    // failure sets none, error_ stays 0 and the message gives no reason.
    errno = 0;
    const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
    buffer_.clear();
    // fwrite may only fill the stream's own buffer, so a full disk or closed pipe can first show
    // at fflush. An empty buffer passes the size comparison (0 == 0) and still gets this check.
    if (written && std::fflush(file_) == 0 && std::ferror(file_) == 0) return true;
    failed_ = true;
    error_ = errno;
    return false;
  }

  // Says on `err` why the output failed, unless its reader went away (EPIPE, when SIGPIPE is
  // ignored and so did not end the program): a reader that stopped reading, as `head` does,
  // wants no more, and a message would only clutter its terminal. Either way the status is 1.
  void report_failure(std::FILE* err) const {
    if (error_ == EPIPE) return;
    text::report_error(program,
                       std::string("cannot write the output") +
                           (error_ != 0 ? std::string(": ") + std::strerror(error_) : ""),
                       err);
  }

 private:
  std::FILE* file_;
  std::string buffer_;
  bool failed_ = false;
  // The errno of the first failure, or 0 when none was set.
  int error_ = 0;
};

// The largest number --first-line takes: far more lines than any file holds, and far from the
// end of the line numbers' range.
constexpr long longest_first_line = 999'999'999'999'999;

// Reads --first-line N at args[at], N after "=" or as the next argument (then `at` moves onto
// it); false for any other argument. `error` says why it is refused, or stays empty.
bool read_first_line(std::span<char* const> args, std::size_t& at, std::optional<long>& first,
                     std::string& error) {
  constexpr std::string_view option = "--first-line";
  const std::string_view word = args[at];
  std::optional<std::string_view> value;
  if (word == option) {
    if (at + 1 < args.size()) value = args[++at];
  } else if (word.starts_with(option) && word.substr(option.size()).starts_with('=')) {
    // "--first-line=5" gives "5" and "--first-line=" gives an empty value, refused as not a
    // number. A word such as "--first-lines" matches neither form and is left for the caller to
    // call unknown.
    value = word.substr(option.size() + 1);
  } else {
    return false;
  }
  const std::string takes =
      "--first-line takes the number of the batch's first line, a whole number from 1 to " +
      std::to_string(longest_first_line);
  long number = 0;
  // from_chars alone would accept "-5", and would read "12x" as 12 and stop there without an
  // error, so every character must be a digit first.
  const bool digits =
      value && !value->empty() &&
      std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
  // The digits test comes first because it also proves that `value` is set before it is
  // dereferenced. A number too large for a long makes from_chars return an error, so it is refused
  // instead of wrapping.
  const bool read =
      digits &&
      std::from_chars(value->data(), value->data() + value->size(), number).ec == std::errc();
  // `first` is set only by an accepted value, so "twice" means after a good one. After a refused
  // one, a second is judged by itself, and the caller still keeps the first message.
  if (first) {
    error = "--first-line is given twice";
  } else if (!value) {
    error = takes + ": none given";
  } else if (!read || number < 1 || number > longest_first_line) {
    error = takes + ", not " + text::quoted(*value);
  } else {
    first = number;
  }
  // True even when the value is refused: the argument was this option and is used up, and `error`
  // carries the refusal.
  return true;
}

// A line of a batch that asks nothing: empty, blank, or a comment starting with "#".
bool asks_nothing(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  // The npos test must come first, since a line of blanks has no character to index. A "#" counts
  // here only as the first character that is not a blank.
  return first == std::string_view::npos || line[first] == '#';
}

// The status of one question; its answer is appended to `out`, its error to `error` (and why
// the data were refused to `answered.reason`). A batch's answers carry their line number.
int answer(std::span<const std::string_view> words, bool json, bool steps,
           const UnitOptions& unit_options, const Digits& digits, Question& question,
           Answer& answered, ShownUnits& shown, std::string& out, std::string& error,
           long line = 0) {
  // A batch reuses `answered`, and a question that cannot be read returns before answer_question
  // runs, so without this the reason of an earlier line would be reported with this one.
  answered.reason.clear();
  error = catalogue::read_question(words, question, unit_options.length);
  // Reset for the same reuse: the units chosen for one line must not carry over to the next.
  shown = ShownUnits{};
  if (error.empty()) error = shown_units(unit_options, question, shown);
  shown.decimals = digits.decimals;
  shown.inch_fraction = digits.inch_fraction;
  // Status 2 is for a question that cannot be read or units that do not suit it, 1 for data that
  // were read but refused. Both return before anything is appended to `out`, so callers need not
  // undo a failed answer.
  if (!error.empty()) return 2;
  catalogue::answer_question(question, answered);
  if (!answered.error.empty()) {
    error = answered.error;
    return 1;
  }
  if (json) {
    append_result_json(question, answered, out, line, shown, steps);
  } else {
    // The order is part of the output: the sheet, the givens typed as expressions, the values in
    // other units, and last the working.
    append_sheet_text(question, answered, out, digits);
    append_typed_text(question, out);
    append_units_text(shown, question, answered, out);
    if (steps) append_steps_text(question, answered, out, digits);
  }
  return 0;
}

// The drawing of an answer, its labels in the units it is shown in.
std::string drawing_of(const Question& question, const Answer& answered, const ShownUnits& shown) {
  const int decimals = shown.decimals;
  // Without a length unit asked for, no relabelling function is passed and the labels stay as the
  // sheet has them.
  if (shown.length == nullptr) return drawing::answer_svg(question, answered, {}, decimals);
  return drawing::answer_svg(
      question, answered,
      [&shown](std::string_view name, double value, std::string_view sheet) {
        return value_in_units(shown, name, value, sheet);
      },
      decimals);
}

// A refused command line or question: the message on standard error, then why on a line of its
// own when the data are refused, and with --json also as {"error": ..., "reason": ...} on
// standard output, so a script that reads the output always reads one object.
int refuse(int status, const std::string& error, bool json, std::FILE* out, std::FILE* err,
           bool with_hint = true, std::string_view reason = {}) {
  // Only a bad command line gets the hint, and callers switch it off where the message already
  // says what to type instead.
  const std::string hint = status == 2 && with_hint ? " (try 'figurometer solve --help')" : "";
  text::report_error(program, error + hint, err);
  if (!reason.empty()) text::report_error("why", std::string(reason), err);
  if (json) {
    Output output(out);
    append_error_json(error, output.buffer(), 0, reason);
    // A failure to write the object is reported, but the status stays that of the refusal itself.
    if (!output.flush()) output.report_failure(err);
  }
  return status;
}

int solve_one(std::span<const std::string_view> words, bool json, bool steps,
              const UnitOptions& unit_options, const Digits& digits, const DrawingOption& svg_out,
              std::FILE* out, std::FILE* err) {
  Question question;
  Answer answered;
  ShownUnits shown;
  Output output(out);
  std::string error;
  const int status = answer(words, json, steps, unit_options, digits, question, answered, shown,
                            output.buffer(), error);
  // Nothing has been flushed yet, so standard output holds only the error object, and that only
  // with --json.
  if (status != 0) return refuse(status, error, json, out, err, true, answered.reason);
  if (svg_out.given) {
    std::string svg = drawing_of(question, answered, shown);
    if (svg_out.to_standard_output()) {
      output.buffer() = std::move(svg);  // the drawing alone, instead of the sheet
    } else if (error = write_drawing(AT_FDCWD, "", svg_out.target, svg); !error.empty()) {
      // The drawing is written before the sheet is flushed, so when it fails the sheet is never
      // printed and the output does not look like a success. The other way round, a drawing
      // already written stays if the flush below fails.
      return refuse(1, error, json, out, err);
    }
  }
  if (output.flush()) return 0;
  output.report_failure(err);
  return 1;
}

// A batch whose first line is numbered `first_line`; with `drawings_fd` (not -1) each line solved
// is also drawn into that folder, opened from `drawings_folder`.
int solve_batch(const UnitOptions& unit_options, const Digits& digits, bool steps, long first_line,
                int input_fd, int drawings_fd, std::string_view drawings_folder, std::FILE* out,
                std::FILE* err) {
  // These are kept across lines so their storage is reused; answer() must therefore reset whatever
  // a line might leave behind.
  Question question;
  Answer answered;
  ShownUnits shown;
  Output output(out);
  // The reader is given a way to write out the answers gathered so far, and is told whether the
  // output still works. It refers to `output`, which has to be declared before it and outlive it.
  LineReader reader(input_fd, [&] { return output.flush(); });
  std::vector<std::string_view> words;
  std::string error;
  int status = 0;
  std::string_view line;
  bool too_long = false;
  // One less than the first number, because the loop counts a line before using its number.
  long line_number = first_line - 1;
  while (reader.next(line, too_long)) {
    ++line_number;
    // A line that is too long is reported even if it starts with "#".
    if (!too_long && asks_nothing(line)) continue;
    catalogue::split_words(line, words);
    int line_status = 0;
    if (too_long) {
      error = "a line longer than " + std::to_string(LineReader::longest_line) + " characters";
      line_status = 1;
    } else {
      // The buffer may still hold answers of earlier lines. If it holds 500 bytes and this answer
      // adds 300, a failed drawing cuts it back to 500 and only this line's answer is lost.
      const std::size_t before = output.buffer().size();
      // A batch answers in JSON regardless of --json.
      line_status = answer(words, true, steps, unit_options, digits, question, answered, shown,
                           output.buffer(), error, line_number);
      if (line_status == 0 && drawings_fd >= 0) {
        error = write_drawing(drawings_fd, drawings_folder, batch_drawing_name(line_number),
                              drawing_of(question, answered, shown));
        // A drawing that cannot be written fails its line: the answer gives way to the error.
        if (!error.empty()) {
          output.buffer().resize(before);
          line_status = 1;
        }
      }
    }
    if (line_status != 0) {
      // One failed line makes the whole batch end with 1, even if later lines succeed; a line's
      // own status 2 becomes 1 as well, since the command line was good.
      status = 1;
      // A line that is too long never reached answer(), so `answered.reason` may still belong to
      // an earlier line and is left out.
      append_error_json(error, output.buffer(), line_number,
                        too_long ? std::string_view() : std::string_view(answered.reason));
    }
    // Written once 65536 bytes have gathered, and tested only after a complete line, so a piece
    // written here never ends inside an object. A failed write stops the reading, since further
    // answers could not be delivered.
    if (output.buffer().size() >= (1 << 16) && !output.flush()) break;
  }
  // Writes what remains. After a break above it fails again at once, so a write error is reported
  // here and only once.
  if (!output.flush()) {
    output.report_failure(err);
    return 1;
  }
  // Looked at after the flush, so the answers to lines read before the error are still delivered.
  if (reader.read_error() != 0) {
    text::report_error(
        program, std::string("cannot read standard input: ") + std::strerror(reader.read_error()),
        err);
    return 1;
  }
  return status;
}

}  // namespace

int solve_command(std::span<char* const> args, int input_fd, std::FILE* out, std::FILE* err) {
  bool json = false;
  bool steps = false;
  bool batch = false;
  bool help = false;
  std::string unknown;  // the first unknown option
  DrawingOption svg_out;
  std::string drawing_error;
  UnitOptions unit_options;
  std::string unit_error;  // the first refused unit option
  Digits digits;
  std::string digits_error;
  std::optional<long> first_line;
  std::string first_line_error;
  std::vector<std::string_view> words;
  // The loop only collects: it runs to the end even after a refusal, so that a --json or --help
  // further on still counts. Option readers take `at` by reference and move it past a value of
  // their own, and each returns false for an argument that is not its option.
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string_view word = args[at];
    std::string refused;
    if (read_unit_option(args, at, unit_options, refused)) {
      // Only the first refusal of each kind is kept, so the message names the mistake nearest the
      // start of the line.
      if (unit_error.empty()) unit_error = refused;
    } else if (read_first_line(args, at, first_line, refused)) {
      if (first_line_error.empty()) first_line_error = refused;
    } else if (read_digits_option(args, at, digits, refused)) {
      if (digits_error.empty()) digits_error = refused;
    } else if (word == "--json") {
      json = true;
    } else if (word == "--steps") {
      steps = true;
    } else if (take_drawing_option(args, at, svg_out, drawing_error)) {
      // --svg and its file, taken
    } else if (word == "--batch") {
      batch = true;
    } else if (word == "--help" || word == "-h") {
      help = true;
    } else if (word.starts_with("--")) {
      // Options are tried before this, so what is left with "--" is unknown. A word with a single
      // dash, other than -h, goes to the question's words.
      if (unknown.empty()) unknown = word;
    } else {
      words.push_back(word);
    }
  }
  // The order of these checks decides which message wins. An unknown option or a bad --svg is
  // refused even with --help, while bad units, line numbers or digits give way to the help text.
  if (!unknown.empty()) {
    return refuse(2,
                  "unknown option " + text::quoted(unknown) +
                      " (options: --json, --batch, --first-line, --svg, --unit, --volume-unit, "
                      "--decimals, --inch-fraction, --steps, --help)",
                  json, out, err, false);
  }
  if (!drawing_error.empty()) return refuse(2, drawing_error, json, out, err);
  if (!unit_error.empty() && !help) return refuse(2, unit_error, json, out, err);
  if (!first_line_error.empty() && !help) return refuse(2, first_line_error, json, out, err);
  if (!digits_error.empty() && !help) return refuse(2, digits_error, json, out, err);
  const bool in_inches = unit_options.feet_and_inches ||
                         (unit_options.length != nullptr && unit_options.length->name == "in");
  // 0 means that no fraction was asked for. Feet and inches count as inches here, as the fraction
  // applies to their inches.
  if (digits.inch_fraction != 0 && !in_inches && !help) {
    return refuse(2,
                  "--inch-fraction gives lengths in inches: give it with --unit in or --unit ft-in",
                  json, out, err);
  }
  if (help) {
    Output output(out);
    // Only the first word is looked at, so "solve triangle x=3 --help" shows the triangle's page,
    // and any other figure the general one.
    const bool triangle = !words.empty() && names_triangle(words[0]);
    output.buffer() = triangle ? triangle_usage() : usage();
    if (output.flush()) return 0;
    output.report_failure(err);
    return 1;
  }
  if (first_line && !batch) {
    return refuse(2, "--first-line numbers the lines of a batch: give it with --batch", json, out,
                  err);
  }
  if (batch) {
    const long first = first_line.value_or(1);
    if (!words.empty()) {
      return refuse(
          2, "--batch reads its questions from standard input, not " + text::quoted(words.front()),
          json, out, err, false);
    }
    if (!svg_out.given) {
      // A folder of -1 turns the drawings off; solve_batch tests for it on each line.
      return solve_batch(unit_options, digits, steps, first, input_fd, -1, "", out, err);
    }
    if (svg_out.to_standard_output()) {
      return refuse(2, "--batch writes its drawings into a folder: --svg DIR, not -", json, out,
                    err, false);
    }
    std::string error;
    const int folder = open_drawing_folder(svg_out.target, error);
    // Status 1, not 2: the command line is well formed and it is the folder that could not be
    // opened.
    if (folder < 0) return refuse(1, error, json, out, err);
    // The descriptor belongs to this function: solve_batch only uses it, and it is closed once the
    // batch has ended, whatever its status.
    const int status =
        solve_batch(unit_options, digits, steps, first, input_fd, folder, svg_out.target, out, err);
    ::close(folder);
    return status;
  }
  if (svg_out.given && svg_out.to_standard_output() && json) {
    return refuse(2, "--svg - and --json would both write standard output", json, out, err, false);
  }
  return solve_one(words, json, steps, unit_options, digits, svg_out, out, err);
}

}  // namespace cli
