// `solve --svg`: where the drawing goes, what stays as it was (the sheet, the JSON, a refusal's
// message and status), and what it refuses to write into.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solve_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// The tests run solve with and without a drawing and compare the status, both output streams and
// the files left behind. A drawing sent to standard output with "-" often serves as the reference
// that a file from a single or batch run has to match byte for byte. The fixture gives file tests
// a temporary folder, in which they also plant links, folders and pipes as obstacles. Reading a
// file that cannot be opened yields an empty string, so a missing drawing shows up as a mismatch.
// The label tests extract the text elements from the SVG and look for values with their units.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  // The unnamed stream is closed at the end of this statement, so the text is in the file before
  // the next line runs. Opening it this way also empties a file that already exists.
  std::ofstream(path, std::ios::binary) << text;
}

// Takes args by value, so the caller's list is unchanged, and puts more behind it. Calls pass the
// options first and the question second, which places the options ahead of the figure.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A fresh folder of the test's own.
class DrawingOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "figurometer-drawing-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and folder_ can be set only afterwards. If it fails, the ASSERT keeps the test body
    // from running.
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  // Removes whatever the test left, pipes and planted folders included. A symbolic link is deleted
  // itself and not followed.
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(DrawingOutput, GoesToTheFileAndLeavesTheSheetAndTheJsonAsTheyWere) {
  // These givens fit two triangles, with side y equal to 10 cos 30° plus or minus the root of 36 -
  // 25, so 11.9769 and 5.3436. The drawing is made once and has to match for the text and the JSON
  // form of the question alike.
  const std::string drawing = run_solve({"--svg", "-", "triangle", "x=10", "z=6", "A=30"}).out;
  ASSERT_TRUE(drawing.starts_with("<?xml")) << drawing;
  for (const std::vector<std::string>& question :
       {std::vector<std::string>{"triangle", "x=10", "z=6", "A=30"},
        {"--json", "triangle", "x=10", "z=6", "A=30"}}) {
    const fs::path file = folder_ / "triangle.svg";
    const Solved plain = run_solve(question);
    const Solved drawn = run_solve(with({"--svg", file.string()}, question));
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.err, "");
    EXPECT_EQ(drawn.out, plain.out);
    EXPECT_EQ(read_file(file), drawing);
    // --svg=FILE, and an existing file emptied first.
    write_file(file, std::string(100000, 'x'));
    // The filler shows that the file is truncated: if it were only overwritten from the start, the
    // x characters beyond the drawing's end would remain and the next comparison would fail.
    EXPECT_EQ(run_solve(with({"--svg=" + file.string()}, question)).status, 0);
    EXPECT_EQ(read_file(file), drawing);
  }
}

TEST_F(DrawingOutput, ToStandardOutputIsTheDrawingAlone) {
  // The option stands between the figure and its given here, so its place on the command line is
  // tested too.
  const Solved drawn = run_solve({"circle", "--svg", "-", "radius=2"});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_TRUE(drawn.out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(drawn.out.ends_with("</svg>\n"));
  EXPECT_EQ(drawn.out.find("Diameter ="), std::string::npos);  // no sheet around it
  EXPECT_NE(drawn.out.find(">Radius 2.0000<"), std::string::npos);
}

TEST_F(DrawingOutput, RefusedQuestionWritesNoFileAndSaysWhatItSaidBefore) {
  const fs::path file = folder_ / "refused.svg";
  // The rows are refused for different reasons: a zero radius in both output forms, a diagonal of
  // 3 shorter than the side of 5, and a value that is not a number.
  for (const std::vector<std::string>& question : {std::vector<std::string>{"circle", "radius=0"},
                                                   {"--json", "circle", "radius=0"},
                                                   {"rectangle", "length=5", "diagonal=3"},
                                                   {"circle", "radius=x"}}) {
    const Solved plain = run_solve(question);
    const Solved drawn = run_solve(with({"--svg", file.string()}, question));
    EXPECT_NE(drawn.status, 0);
    EXPECT_EQ(drawn.status, plain.status);
    EXPECT_EQ(drawn.out, plain.out);
    EXPECT_EQ(drawn.err, plain.err);
    // symlink_status looks at the name itself, so even a link pointing nowhere would count as
    // something left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << question.back();
  }
}

TEST(DrawingOptions, AreRefusedAsABadCommandLine) {
  // A word starting with two dashes is not taken as a file name, while a single dash is. The
  // --pretty row spells out the list of options, so a new option has to be added there as well.
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"circle radius=1 --svg", "--svg needs a file name (or - for standard output)"},
      {"--svg= circle radius=1", "--svg needs a file name"},
      {"--svg --json circle radius=1", "not '--json'"},
      {"--svg a.svg --svg b.svg circle radius=1", "--svg is given twice"},
      {"--json --svg - circle radius=1", "--svg - and --json would both write standard output"},
      {"--batch --svg -", "--batch writes its drawings into a folder"},
      {"--pretty circle radius=1",
       "(options: --json, --batch, --first-line, --svg, --unit, --volume-unit, --decimals, "
       "--inch-fraction, --steps, --help)"},
  };
  for (const auto& c : cases) {
    const Solved solved = run_solve(words_of(c.args));
    // Status 2 marks a command line that cannot be understood; a drawing that cannot be written
    // gives 1 in the tests below.
    EXPECT_EQ(solved.status, 2) << c.args;
    EXPECT_NE(solved.err.find(c.message), std::string::npos) << c.args << ": " << solved.err;
    // Exactly one newline means the complaint is a single line, with no usage text after it.
    EXPECT_EQ(std::count(solved.err.begin(), solved.err.end(), '\n'), 1) << solved.err;
  }
}

TEST_F(DrawingOutput, RefusesWhatIsNoRegularFileAndLeavesItAlone) {
  const fs::path target = folder_ / "target.txt";
  write_file(target, "kept");
  // The link leads to an ordinary file with known content, so a write that went through it would
  // show when the target is read at the end.
  fs::create_symlink(target, folder_ / "link.svg");
  fs::create_directory(folder_ / "folder.svg");
  // Nothing opens the other end of this pipe, so an open for writing that blocks would hang the
  // test instead of failing it.
  ASSERT_EQ(::mkfifo((folder_ / "fifo.svg").c_str(), 0600), 0);
  // The first three reasons are the program's own words. For a missing parent folder the system's
  // text is expected, and strerror supplies it so that the test does not depend on one platform's
  // wording.
  const struct {
    fs::path path;
    std::string why;
  } cases[] = {
      {folder_ / "link.svg", "it is a symbolic link"},
      {folder_ / "folder.svg", "it is a folder"},
      {folder_ / "fifo.svg", "it is not a regular file"},  // and no wait for a reader
      {folder_ / "missing" / "x.svg", std::strerror(ENOENT)},
  };
  for (const auto& c : cases) {
    for (const bool json : {false, true}) {
      std::vector<std::string> args = {"--svg", c.path.string(), "circle", "radius=1"};
      if (json) args.insert(args.begin(), "--json");
      const Solved solved = run_solve(args);
      EXPECT_EQ(solved.status, 1);
      const std::string message = "cannot write the drawing '" + c.path.string() + "': " + c.why;
      // The message goes to standard error in both modes; with --json the same text also appears
      // inside the object on standard output.
      EXPECT_EQ(solved.err, "figurometer: " + message + "\n");
      // A script reading the JSON still reads one object, the error.
      EXPECT_EQ(solved.out, json ? "{\"error\":\"" + message + "\"}\n" : "");
    }
  }
  EXPECT_EQ(read_file(target), "kept");
  EXPECT_TRUE(fs::is_fifo(folder_ / "fifo.svg"));
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.svg"));
}

TEST_F(DrawingOutput, CutShortRemovesTheFile) {
  const fs::path file = folder_ / "short.svg";
  // Files may not grow past 200 bytes while the drawing is written: its write fails halfway.
  struct sigaction ignore {
  }, before{};
  // By default SIGXFSZ ends the process when a file passes its size limit. With the signal
  // ignored, the write returns EFBIG instead, which is the error expected below.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &before), 0);
  rlimit limit{}, was{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
  // Starting from the old values keeps the hard limit as it was. Only the soft limit is lowered,
  // and an unprivileged process may raise that again up to the hard one.
  limit = was;
  limit.rlim_cur = 200;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  // The limit and the ignored signal hold for the whole process, so both are put back before
  // anything is checked. An ASSERT between this call and the restoring ones could return early and
  // leave later tests with a 200-byte limit.
  const Solved solved = run_solve({"--svg", file.string(), "circle", "radius=1"});
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(solved.status, 1);
  EXPECT_EQ(solved.err, "figurometer: cannot write the drawing '" + file.string() +
                            "': " + std::strerror(EFBIG) + "\n");
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(DrawingOutput, BatchDrawsEachLineSolvedIntoItsOwnFile) {
  const std::string input =
      "triangle x=10 z=6 A=30\n"
      "circle radius=0\n"
      "# a comment\n"
      "cone radius=3 height=4\n"
      "\n"
      "rectangle length=5 diagonal=3\n"
      "box length=1 width=2 height=3\n";
  // A folder under the very name the seventh line's drawing would take makes that one write fail
  // while the others go ahead.
  fs::create_directory(folder_ / "line-000007.svg");  // the last line's drawing cannot be written
  const Solved plain = run_solve({"--batch"}, input);
  const Solved drawn = run_solve({"--batch", "--svg", folder_.string()}, input);
  EXPECT_EQ(drawn.status, 1);
  // In a batch the failed drawing is reported in that line's answer, so standard error stays
  // empty.
  EXPECT_EQ(drawn.err, "");
  // The answers as before, but for the line whose drawing failed.
  std::istringstream plain_lines(plain.out), drawn_lines(drawn.out);
  std::string a, b;
  for (int line = 1; std::getline(plain_lines, a) && std::getline(drawn_lines, b); ++line) {
    if (b.starts_with("{\"line\":7,")) {
      EXPECT_EQ(b, "{\"line\":7,\"error\":\"cannot write the drawing '" + folder_.string() +
                       "/line-000007.svg': it is a folder\"}");
    } else {
      EXPECT_EQ(b, a);
    }
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"line-000001.svg", "line-000004.svg"}));
  EXPECT_EQ(read_file(folder_ / "line-000001.svg"),
            run_solve({"--svg", "-", "triangle", "x=10", "z=6", "A=30"}).out);
  EXPECT_EQ(read_file(folder_ / "line-000004.svg"),
            run_solve({"--svg", "-", "cone", "radius=3", "height=4"}).out);
}

// The labels as the drawing writes them, one a line.
std::string labels_of(const std::string& svg) {
  std::string labels;
  for (std::size_t at = 0; (at = svg.find("<text class=", at)) != std::string::npos;) {
    // The label is what lies between the end of the opening tag and the closing one: an element
    // holding Radius 2.0000 gives that text and a newline. The search then resumes at the closing
    // tag, so each element is taken once.
    const std::size_t begin = svg.find('>', at) + 1, end = svg.find("</text>", begin);
    labels += svg.substr(begin, end - begin) + "\n";
    at = end;
  }
  return labels;
}

TEST(DrawingUnits, LabelEachValueInItsUnitAndTheVolumeInTheVolumeUnit) {
  // The expected numbers follow from the units. A cylinder 1.2 m wide and 2.5 m high holds 2.8274
  // m3, which is 2827.4334 litres. A cube of 2 litres has its side in decimetres, the cube root of
  // 2, or 1.2599. A radius of 161 inches is 13 feet and 5 inches, while its area is given in plain
  // square feet.
  const struct {
    std::string args;
    std::vector<std::string> shown, not_shown;
  } cases[] = {
      {"circle radius=1.2m", {"Radius 1.2000 m", "Area 4.5239 m2", "Circumference 7.5398 m"}, {}},
      {"cylinder diameter=1.2m height=2.5m --volume-unit l",
       {"Volume 2827.4334 l", "Height 2.5000 m", "Surface Area 11.6867 m2"},
       {"Volume 2.8274"}},
      {"cube volume=2l",
       {"Volume 2.0000 l", "Side Length 1.2599 dm", "Surface Area 9.5244 dm2"},
       {}},
      {"--unit ft-in circle radius=161in",
       {"Radius 13 ft 5.0000 in", "Diameter 26 ft 10.0000 in", "Area 565.5085 ft2"},
       {"Radius 13.4167"}},
      {"--unit mm triangle x=10 z=6 A=30",
       {"side y 11.9769 mm", "side y 5.3436 mm", "area 2 13.3591 mm2", "perimeter 1 27.9769 mm",
        "angle A 30 deg 0 min 0.0000 sec"},
       {}},
      {"triangle x=3in y=4in z=5in",
       {"side x 3.0000 in", "area 6.0000 in2", "angle C 36 deg 52 min 11.6315 sec"},
       {}},
      // A count and an angle carry no unit.
      {"polygon sides=6 side=2cm",
       {"Length of Each Side 2.0000 cm", "Number of Sides 6",
        "Each Interior Angle 120 deg 0 min 0.0000 sec", "Area 10.3923 cm2"},
       {}},
      {"circle radius=2", {"Radius 2.0000", "Area 12.5664"}, {" m\n", " in\n"}},
  };
  for (const auto& c : cases) {
    const std::string labels = labels_of(run_solve(with({"--svg", "-"}, words_of(c.args))).out);
    for (const std::string& label : c.shown) {
      // The newline pins the label's end, so "Radius 2.0000" is not satisfied by "Radius 2.0000
      // m".
      EXPECT_NE(labels.find(label + "\n"), std::string::npos) << c.args << ": " << label << " in\n"
                                                              << labels;
    }
    for (const std::string& label : c.not_shown) {
      // Searched without an added newline, so an unwanted number is caught whatever unit follows
      // it. The entries that test for a bare unit carry their own newline.
      EXPECT_EQ(labels.find(label), std::string::npos) << c.args << ": " << label;
    }
  }
}

TEST_F(DrawingOutput, BatchLabelsEachLineInItsUnits) {
  // The unit given for the batch applies to every line, whatever unit was typed: 1 m is labelled
  // as 100 cm, and 2 litres as 2000 cm3.
  const Solved drawn = run_solve({"--batch", "--unit", "cm", "--svg", folder_.string()},
                                 "circle radius=1m\ncube volume=2l\n");
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  const std::string circle = read_file(folder_ / "line-000001.svg");
  EXPECT_NE(labels_of(circle).find("Radius 100.0000 cm\n"), std::string::npos) << circle;
  EXPECT_EQ(circle, run_solve({"--unit", "cm", "--svg", "-", "circle", "radius=1m"}).out);
  EXPECT_NE(labels_of(read_file(folder_ / "line-000002.svg")).find("Volume 2000.0000 cm3\n"),
            std::string::npos);
}

TEST_F(DrawingOutput, BatchRefusesAFolderThatIsNotThere) {
  const fs::path missing = folder_ / "missing";
  const Solved solved = run_solve({"--batch", "--svg", missing.string()}, "circle radius=1\n");
  EXPECT_EQ(solved.status, 1);
  // A missing folder stops the batch before any line is answered, unlike a single drawing that
  // fails, which costs only its own line.
  EXPECT_EQ(solved.out, "");
  EXPECT_EQ(solved.err, "figurometer: cannot write drawings into '" + missing.string() +
                            "': " + std::strerror(ENOENT) + "\n");
  // An ordinary file in the folder's place has to be refused as well; only the status is checked
  // for it.
  write_file(folder_ / "file", "");
  EXPECT_EQ(
      run_solve({"--batch", "--svg", (folder_ / "file").string()}, "circle radius=1\n").status, 1);
}

}  // namespace
