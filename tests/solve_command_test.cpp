// The solve command's line: bad command lines, --help, a batch read line by line, and output
// that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/solve_command.h"
#include "solve_support.h"
#include "text/messages.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// A command line that is wrong in itself, whatever the figure's values would come to; such a line
// ends with status 2, where a refused value ends with 1.
struct BadLine {
  const char* name;
  std::string args;
  // A part of the message, not the whole, so the wording around it may change without touching the
  // row.
  std::string named;    // what the message must name
  std::string accepts;  // and what it must offer instead
};

// Labels a failing row with its command line.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.args;
}

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

// Nothing may reach standard output, so a script reading it never takes an error for an answer.
// The error itself must fit one line that holds both the fault and what would be accepted.
TEST_P(BadCommandLines, AreOneLineNamingTheFaultAndTheAcceptedNames) {
  const BadLine& c = GetParam();
  const Solved solved = run_solve(words_of(c.args));
  EXPECT_EQ(solved.status, 2);
  EXPECT_EQ(solved.out, "");
  // Counting line feeds catches a message that runs over several lines as well as one that lacks
  // its line end.
  ASSERT_EQ(std::count(solved.err.begin(), solved.err.end(), '\n'), 1) << solved.err;
  // The program's name comes first, so the line can be told apart in a log shared with other
  // commands.
  EXPECT_TRUE(solved.err.starts_with("figurometer: ")) << solved.err;
  EXPECT_NE(solved.err.find(c.named), std::string::npos) << solved.err;
  EXPECT_NE(solved.err.find(c.accepts), std::string::npos) << solved.err;
}

// Shared by the rows that expect the circle's list of names. It is matched as one piece, so the
// order of the names counts as well.
constexpr const char* circle_names = "one of diameter, radius, area, circumference";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BadCommandLines, ::testing::Values(
    BadLine{"no_figure", "", "no figure", "circle, sector, annulus"},
    BadLine{"unknown_figure", "circel radius=1", "'circel'", "circle, sector, annulus"},
    BadLine{"unknown_name", "circle radiu=1", "'radiu'", circle_names},
    BadLine{"not_name_value", "circle radius", "'radius' is not NAME=VALUE", circle_names},
    BadLine{"given_twice", "box length=1 length=2 width=3", "'length' is given twice", ""},
    BadLine{"missing", "sector radius=1", "angle missing", "radius and angle"},
    BadLine{"nothing_given", "cube", "nothing given", "one of side, volume, diagonal"},
    BadLine{"one_too_many", "circle radius=1 area=2", "area too many", circle_names},
    BadLine{"no_such_pair", "cylinder radius=1 diameter=2", "radius and diameter",
            "radius or diameter, and height"},
    BadLine{"triangle_two_given", "triangle x=1 y=2", "2 given", "three of x, y, z"},
    BadLine{"triangle_three_angles", "triangle A=30 B=60 C=90", "three angles", "a side among"},
    BadLine{"minus_sign", "circle radius=-1", "'radius=-1'", "comes to -1, below zero"},
    BadLine{"exponent_without_digits", "circle radius=1e", "'radius=1e'", "digits with at most one point"},
    BadLine{"exponent_too_large", "circle radius=1e999", "'radius=1e999'", "exponent"},
    // One character more than the radius's editor takes.
    BadLine{"too_long", "circle radius=" + std::string(58, '0') + "1", "more than 58", ""},
    BadLine{"fraction_of_sides", "polygon sides=6.5 side=1", "'sides=6.5'", "whole number"},
    BadLine{"fraction_of_degrees", "sector radius=1 angle=30.5:10:0", "'angle=30.5:10:0'",
            "30:15:36"},
    BadLine{"unknown_option", "--pretty circle radius=1", "'--pretty'", "--json, --batch"},
    BadLine{"batch_with_words", "--batch circle radius=1", "'circle'", "standard input"},
    BadLine{"first_line_zero", "--batch --first-line 0", "not '0'", "a whole number from 1"},
    BadLine{"first_line_not_whole", "--batch --first-line=1.5", "not '1.5'", "whole number"},
    BadLine{"first_line_past_its_range", "--batch --first-line 9223372036854775808",
            "not '9223372036854775808'", "999999999999999"},
    BadLine{"first_line_missing", "--batch --first-line", "none given", "first line"},
    BadLine{"first_line_twice", "--batch --first-line 2 --first-line 3", "given twice", ""},
    BadLine{"first_line_without_batch", "--first-line 2 circle radius=1", "--first-line",
            "with --batch"}));
// clang-format on

// A value is echoed with its characters whole; a long one only as far as the message needs.
TEST(SolveErrors, EchoTheArgumentWholeOrCutShort) {
  // Far longer than any echo should be, so an uncut argument would stand out in the size of the
  // message.
  const std::string ones(10000, '1');
  // A full-length echo of ones, followed by the dots that mark the cut and the closing quote.
  const std::string cut = std::string(text::quoted_characters, '1') + "...'";
  // The limit covers the whole argument, not only its ones. "radius=" takes 7 of the quoted
  // characters, so substr(7) drops 7 ones to make room; "radius" takes 6 and "--" takes 2. The
  // euro sign is three bytes in UTF-8 and must come back unbroken.
  const struct {
    // Passed as ready-made words, without going through words_of.
    std::vector<std::string> args;
    std::string echoed;
  } cases[] = {
      {{"circle", "radius=\u20ac"}, "'radius=\u20ac'"},
      {{"circle", "radius=" + ones}, "'radius=" + cut.substr(7)},
      {{"circle", "radius" + ones}, "'radius" + cut.substr(6)},
      {{ones, "radius=1"}, "'" + cut},
      {{"--" + ones}, "'--" + cut.substr(2)},
  };
  for (const auto& c : cases) {
    const Solved solved = run_solve(c.args);
    // Each of these is a fault of the command line, so the status is the same whether the value,
    // the name, the figure or the option is echoed.
    EXPECT_EQ(solved.status, 2);
    EXPECT_NE(solved.err.find(c.echoed), std::string::npos) << solved.err;
    // Cut short: the message and the list of figures, not the ten thousand characters.
    EXPECT_LT(solved.err.size(), 500u) << solved.err;
  }
}

// Help is an answer and not an error: status 0, with the text on standard output.
TEST(SolveHelp, ListsEveryFigureWithItsNames) {
  const Solved solved = run_solve({"--help"});
  EXPECT_EQ(solved.status, 0);
  for (const char* line :
       {"  circle     one of diameter, radius, area, circumference",
        "  annulus    radius1, radius2 and angle", "  polygon    sides (a whole number) and side",
        "  triangle   three of x, y, z (sides) and A, B, C"}) {
    // Matched with its spacing, so the column where the names start is fixed too.
    EXPECT_NE(solved.out.find(line), std::string::npos) << line;
  }
}

// Parses one JSON object per line. A line that isn't valid JSON, a blank one included, makes parse
// throw and so fails the test; the line end after the last object adds no extra entry.
std::vector<json> json_lines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(SolveBatch, AnswersEveryLineInOrderAndGoesOnAfterAnError) {
  const std::string input =
      "triangle x=3 y=4 z=5\n"
      "circle radius=0\n"
      "triangle x=10 z=6 A=30 --json\n"
      "\n"
      "# a comment asks nothing, nor does a blank line\n"
      "   \t\n"
      "circle  radius=2\r\n"
      "rectangle length=5 diagonal=3\n"
      "box length=1 width=2 height=3";  // no line end at the end
  const Solved solved = run_solve({"--batch"}, input);
  EXPECT_EQ(solved.status, 1);
  // In a batch the errors of single lines go into their own JSON objects, in order with the
  // answers.
  EXPECT_EQ(solved.err, "");
  const std::vector<json> lines = json_lines(solved.out);
  // Guards the indexing below, which would run past the end if an answer were absent.
  ASSERT_EQ(lines.size(), 6u) << solved.out;
  std::vector<int> numbers;
  for (const json& line : lines) numbers.push_back(line["line"]);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 7, 8, 9}));
  EXPECT_EQ(lines[0]["solutions"][0]["area"], 6.0);
  // Compares the whole object, so an unexpected extra member fails as well.
  EXPECT_EQ(lines[1], json({{"line", 2},
                            {"error", "Radius cannot be zero!"},
                            {"reason", "radius is 0: it must be more than 0"}}));
  // Two triangles fit these givens: the side of 6 faces the angle of 30 degrees, and 6 lies
  // between 10 * sin 30 = 5 and 10.
  EXPECT_EQ(lines[2]["solutions"].size(), 2u);
  // Twice the radius of 2, which shows that the carriage return was not taken as part of the
  // value.
  EXPECT_EQ(lines[3]["result"]["diameter"], 4.0);
  EXPECT_EQ(lines[4], json({{"line", 8},
                            {"error", "Error in Data"},
                            {"reason", "no rectangle: diagonal = 3 is shorter than length = 5"}}));
  // The last line is answered although no line end follows it; 1 * 2 * 3 = 6.
  EXPECT_EQ(lines[5]["result"]["volume"], 6.0);
  // The same lines as a part of a larger file whose line 1001 they start at.
  const Solved part = run_solve({"--batch", "--first-line", "1001"}, input);
  EXPECT_EQ(part.status, 1);
  numbers.clear();
  for (const json& line : json_lines(part.out)) numbers.push_back(line["line"]);
  // Each number is the one above plus 1000: the option names the number of the first line read,
  // and skipped lines still count on from it.
  EXPECT_EQ(numbers, (std::vector<int>{1001, 1002, 1003, 1007, 1008, 1009}));
}

TEST(SolveBatch, SucceedsWhenEveryLineIsSolvedAndRefusesAnOverlongLine) {
  EXPECT_EQ(run_solve({"--batch"}, "cube side=2\nsphere radius=1\n").status, 0);
  // 5014 characters before the line end, well past what a line may hold.
  const std::string overlong = "circle radius=" + std::string(5000, '1') + "\n";
  const Solved solved = run_solve({"--batch"}, overlong + "cube side=2\n");
  EXPECT_EQ(solved.status, 1);
  const std::vector<json> lines = json_lines(solved.out);
  // Exactly two answers: the rest of the overlong line has to be thrown away up to its line end,
  // or it would be taken for further questions.
  ASSERT_EQ(lines.size(), 2u) << solved.out;
  EXPECT_NE(lines[0]["error"].get<std::string>().find("longer than"), std::string::npos);
  // The line after the overlong one is read from its start; 2 cubed is 8.
  EXPECT_EQ(lines[1]["result"]["volume"], 8.0);
}

// Inputs whose reading fails, and the error each read gives.
int directory_input() {
  // Linux lets a directory be opened for reading but fails each read of it with EISDIR.
  return ::open("/", O_RDONLY | O_DIRECTORY);
}

int closed_input() {
  // Opened only to obtain a descriptor number that was valid a moment ago.
  const int fd = ::open("/dev/null", O_RDONLY);
  ::close(fd);
  // Reading from this number gives EBADF as long as nothing else opens a file first, since open
  // hands out the lowest free number.
  return fd;
}

// A terminal's master side after its other side has written one question and closed: the
// question, then EIO.
int hung_up_terminal() {
  // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  // The other side can't be opened until it has been granted and unlocked.
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
  const int other_side = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  if (other_side < 0) return -1;
  const std::string question = "cube side=2\n";
  // A partial write counts as a failure, because the row expects one complete question.
  const bool written = ::write(other_side, question.data(), question.size()) ==
                       static_cast<ssize_t>(question.size());
  ::close(other_side);
  // The caller owns the master and closes it; -1 makes the test stop before it runs the command.
  return written ? master : -1;
}

// An input that can be handed to the command but fails while being read, which must not pass for a
// normal end of input.
struct UnreadableInput {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // A function and not a descriptor, so the input is opened when its test runs and not when the
  // table is built.
  int (*open_input)();
  int error;             // what the read fails with
  std::size_t answered;  // questions read before it
};

void PrintTo(const UnreadableInput& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableBatchInput : public ::testing::TestWithParam<UnreadableInput> {};

// A failed read ends the batch with status 1, but answers given before it still stand, and the
// system's reason goes to standard error.
TEST_P(UnreadableBatchInput, FailsWithTheReasonAfterTheAnswersSoFar) {
  const UnreadableInput& c = GetParam();
  const int fd = c.open_input();
  ASSERT_NE(fd, -1) << std::strerror(errno);
  const Solved solved = run_solve_on(fd, {"--batch"});
  ::close(fd);
  EXPECT_EQ(solved.status, 1);
  // The whole text is compared; strerror supplies the reason, so the row needs only the error
  // number.
  EXPECT_EQ(solved.err, "figurometer: cannot read standard input: " +
                            std::string(std::strerror(c.error)) + "\n");
  const std::vector<json> lines = json_lines(solved.out);
  ASSERT_EQ(lines.size(), c.answered) << solved.out;
  // The one question these inputs can hold is a cube of side 2, volume 8; with no answers expected
  // the loop has nothing to check.
  for (const json& line : lines) EXPECT_EQ(line["result"]["volume"], 8.0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, UnreadableBatchInput, ::testing::Values(
    UnreadableInput{"directory", directory_input, EISDIR, 0},
    UnreadableInput{"closed", closed_input, EBADF, 0},
    UnreadableInput{"input_output_error", hung_up_terminal, EIO, 1}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

double thread_seconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Counts processor time of the calling thread only, so time asleep adds nothing. Two readings
  // can be subtracted only if both come from the same thread.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A non-blocking pipe with nothing in it yet is not the end of the input: the batch waits for
// the next question, asleep.
TEST(SolveBatch, WaitsOnAnEmptyNonBlockingInputWithoutSpinning) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  // With this flag a read of the empty pipe fails at once with EAGAIN instead of blocking, so the
  // command has to wait by some other means.
  ASSERT_EQ(::fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK), 0);
  const auto write_text = [&](const std::string& text) {
    return ::write(pipe_ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
  };
  // Written before the batch starts, so it has one question to answer before it finds the pipe
  // empty.
  ASSERT_TRUE(write_text("cube side=2\n"));
  constexpr double pause = 0.3;
  // Sends the second question after the pause, then closes the write end. Without that close the
  // batch would never see the end of its input.
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(pause));
    // An EXPECT, since an ASSERT that failed would leave the lambda before the close and keep the
    // batch waiting.
    EXPECT_TRUE(write_text("sphere radius=1\n"));
    ::close(pipe_ends[1]);
  });
  const double cpu_before = thread_seconds();
  const Solved solved = run_solve_on(pipe_ends[0], {"--batch"});
  const double cpu_used = thread_seconds() - cpu_before;
  // A thread must be joined before its object is destroyed, or the program is terminated.
  later.join();
  ::close(pipe_ends[0]);
  EXPECT_EQ(solved.status, 0);
  EXPECT_EQ(solved.err, "");
  const std::vector<json> lines = json_lines(solved.out);
  ASSERT_EQ(lines.size(), 2u) << solved.out;
  EXPECT_EQ(lines[1]["result"]["radius"], 1.0);
  // A loop that kept retrying the read would burn close to the whole pause of 0.3 seconds; a
  // sleeping wait stays well under the 0.1 allowed here.
  EXPECT_LT(cpu_used, pause / 3);
}

// Runs the text sheet, the JSON object and the batch in turn, since each of them must notice that
// its output was lost.
TEST(SolveOutput, ThatCannotBeWrittenIsAnError) {
  for (const char* arg : {"", "--json", "--batch"}) {
    // Opening this device works, but writing to it fails as on a full disk. Because the stream is
    // buffered, the failure may show only when it is flushed.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* input = std::tmpfile();
    std::fputs("cube side=2\n", input);
    // Writes the buffered question out and moves back to the start. Both matter because the
    // command gets the bare descriptor and sees neither the stream's buffer nor its position.
    std::rewind(input);
    std::vector<std::string> words = {"cube", "side=2"};
    if (*arg != '\0') words.insert(words.begin(), arg);
    // A batch takes its question from the input, so the figure's words are dropped.
    if (std::string(arg) == "--batch") words = {"--batch"};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must therefore not change or move until
    // the command returns.
    for (std::string& w : words) argv.push_back(w.data());
    char* err_text = nullptr;
    std::size_t err_size = 0;
    std::FILE* err = open_memstream(&err_text, &err_size);
    EXPECT_EQ(cli::solve_command(argv, fileno(input), full, err), 1) << arg;
    // The text and its size are valid only once the memory stream has been flushed or closed, so
    // this comes before they are read.
    std::fclose(err);
    EXPECT_NE(text_of(err_text, err_size).find("cannot write the output"), std::string::npos);
    std::fclose(full);
    std::fclose(input);
  }
}

}  // namespace

namespace {

// What scripts read: with --json every outcome is one JSON object on standard output.
struct ScriptCase {
  // Used as the test's name, which allows letters, digits and underscores and must not repeat.
  const char* name;
  std::string args;
  int status;
  std::string member;  // a member of the output object, "a.b" for one inside another
  // Kept as JSON, so one table can expect a message in one row and a number in another.
  json value;          // its value
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.args;
}

class ForScripts : public ::testing::TestWithParam<ScriptCase> {};

// An error is reported twice: as JSON on standard output for the script, and on standard error for
// a person.
TEST_P(ForScripts, GetOneJsonObjectOnStandardOutput) {
  const ScriptCase& c = GetParam();
  const Solved solved = run_solve(words_of(c.args));
  EXPECT_EQ(solved.status, c.status) << solved.err;
  // Standard error must be empty on success and must not be on any failure.
  EXPECT_EQ(solved.err.empty(), c.status == 0) << solved.err;
  ASSERT_EQ(std::count(solved.out.begin(), solved.out.end(), '\n'), 1) << solved.out;
  json at = json::parse(solved.out);
  // Walks the dotted path one name at a time. For "given.angle" the first pass takes "given" and
  // moves to position 6; the second finds no further dot, takes "angle" and ends the loop.
  for (std::size_t from = 0; from != std::string::npos;) {
    const std::size_t dot = c.member.find('.', from);
    const std::string name = c.member.substr(from, dot == std::string::npos ? dot : dot - from);
    ASSERT_TRUE(at.contains(name)) << name << " in " << solved.out;
    // The member is copied out first, because it lives inside the very object that it replaces.
    at = json(at[name]);
    from = dot == std::string::npos ? dot : dot + 1;
  }
  // Numbers must match exactly, with no tolerance. An angle of 30:15:36 is 30 + 15/60 + 36/3600 =
  // 30.26, the same double as the typed decimal.
  EXPECT_EQ(at, c.value) << solved.out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ForScripts, ::testing::Values(
    ScriptCase{"refused_value", "--json circle radius=0", 1, "error", "Radius cannot be zero!"},
    ScriptCase{"no_figure_admitted", "--json rectangle length=5 diagonal=3", 1, "error",
               "Error in Data"},
    ScriptCase{"unknown_option", "--bogus --json", 2, "error",
               "unknown option '--bogus' (options: --json, --batch, --first-line, --svg, --unit, "
               "--volume-unit, --decimals, --inch-fraction, --steps, --help)"},
    ScriptCase{"figure_one_edit_off", "--json circel radius=1", 2, "error",
               "unknown figure 'circel', did you mean 'circle'? (figures: circle, sector, annulus, "
               "rectangle, trapezoid, ellipse, cube, box, cylinder, cone, sphere, polygon, frustum, "
               "pyramid, prism, cap, torus, segment, tank, parallelogram, rhombus, triangle)"},
    ScriptCase{"name_one_edit_off", "--json cube sied=2", 2, "error",
               "cube has no 'sied', did you mean 'side'? (cube takes one of side, volume, diagonal)"},
    ScriptCase{"name_in_the_wrong_case", "--json triangle X=3 y=4 z=5", 2, "error",
               "triangle has no 'X', did you mean 'x'? (triangle takes three of x, y, z (sides) and "
               "A, B, C (angles), a side among them)"},
    ScriptCase{"nothing_near", "--json triangle q=3 y=4 z=5", 2, "error",
               "triangle has no 'q' (triangle takes three of x, y, z (sides) and A, B, C (angles), "
               "a side among them)"},
    // Angles in decimal degrees stay as typed, not the sum of their triple.
    ScriptCase{"small_decimal_angle", "--json triangle x=3 y=4 C=0.0001", 0, "given.C", 0.0001},
    ScriptCase{"decimal_angle", "--json sector radius=2 angle=30.26", 0, "given.angle", 30.26},
    ScriptCase{"triple_angle", "--json sector radius=2 angle=30:15:36", 0, "given.angle", 30.26},
    ScriptCase{"annulus_inner_typed_second", "--json annulus radius1=5 radius2=3 angle=45", 0,
               "result.inner_radius", 3.0},
    ScriptCase{"annulus_outer_typed_first", "--json annulus radius1=5 radius2=3 angle=45", 0,
               "result.outer_radius", 5.0},
    ScriptCase{"annulus_radius1_as_typed", "--json annulus radius1=10 radius2=5 angle=90", 0,
               "result.radius1", 10.0},
    ScriptCase{"annulus_radius2_as_typed", "--json annulus radius1=10 radius2=5 angle=90", 0,
               "result.radius2", 5.0},
    ScriptCase{"annulus_inner_typed_first", "--json annulus radius1=3 radius2=5 angle=45", 0,
               "result.inner_radius", 3.0},
    ScriptCase{"annulus_given_as_typed", "--json annulus radius1=5 radius2=3 angle=45", 0,
               "given.radius1", 5.0}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
