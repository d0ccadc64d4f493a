// Cone and cylinder: their menus' rows, which label each key and cell reaches, and the sheets of
// worked examples reached by key and by click.
#include "screens/cone_cylinder.h"

#include <gtest/gtest.h>

#include <ostream>

#include "figure_support.h"
#include "screen_harness.h"

namespace {

using namespace testing_support;
using console::keys::esc;
using console::keys::f1;
using console::keys::f2;
using console::keys::f3;

// Screen rows 1 to 14 of a menu, the last of them empty, with the caller's title as row 2. The
// label cells tested below can be read off here, counting rows and columns from 1: F1 stands at
// columns 12-13 of row 7, F2 at columns 41-42 of row 7, and Esc at columns 12-14 of row 10. Moving
// a label here means moving the cells in the poll and click cases too.
std::vector<std::string> menu_titled(const std::string& title) {
  return {
      "      ╔═══════════════════════════════════════════════════════════╗",
      title,
      "      ╠═══════════════════════════════════════════════════════════╣",
      "      ║  Given:                                                   ║",
      "      ║                                                           ║",
      "      ║  ╔════╗                       ╔════╗                      ║",
      "      ║  ║ F1 ║ Radius & Height       ║ F2 ║ Diameter & Height    ║",
      "      ║  ╚════╝                       ╚════╝                      ║",
      "      ║  ╔═════╗                                                  ║",
      "      ║  ║ Esc ║ Main Menu                                        ║",
      "      ║  ╚═════╝                                                  ║",
      "      ║                                                           ║",
      "      ╚═══════════════════════════════════════════════════════════╝",
      "",
  };
}

// The title is passed as a finished row, side walls included, because nothing here pads it to the
// frame's width.
const std::vector<std::string> cone_screen =
    menu_titled("      ║                    Cone Menu                              ║");
// Differs from the cone's rows in the title alone, which is why a single poll table can serve both
// menus.
const std::vector<std::string> cylinder_screen =
    menu_titled("      ║                    Cylinder Menu                          ║");

// One poll of a menu's label table: a key, a mouse state or both at once, and the label that must
// win.
class ConeCylinderPoll : public ::testing::TestWithParam<PollCase> {};

// Runs the same case against both label tables, so a label moved or re-keyed in one menu but not
// in the other fails here; the streamed word tells which menu it was.
TEST_P(ConeCylinderPoll, BothMenusReachTheLabel) {
  const PollCase& c = GetParam();
  EXPECT_EQ(label_taken(screens::cone_menu_table(), c), c.expected) << "cone";
  EXPECT_EQ(label_taken(screens::cylinder_menu_table(), c), c.expected) << "cylinder";
}

// The digits 1 and 2 stand in for F1 and F2, while 3, F3 and Enter take nothing. Row 16 lies below
// the 14 rows of these menus, so a cell there reaches no label. The last three cases give a key
// and a held button together: Esc wins over F1 and F2, and F1 over F2, whichever of the two inputs
// asked for it. A held F1 with the F2 key gives F1, and the Esc key with F2 held gives Esc.
INSTANTIATE_TEST_SUITE_P(
    Menus, ConeCylinderPoll,
    ::testing::Values(key_poll("esc_key", esc, "Esc"), key_poll("f1_key", f1, "F1"),
                      key_poll("f2_key", f2, "F2"), key_poll("f3_key_nothing", f3, "none"),
                      key_poll("digit_1", "1", "F1"), key_poll("digit_2", "2", "F2"),
                      key_poll("digit_3_nothing", "3", "none"),
                      key_poll("enter_nothing", console::keys::enter, "none"),
                      cell_poll("esc_label", 14, 10, "Esc"),
                      cell_poll("circle_menus_esc_row", 12, 16, "none"),
                      cell_poll("f1_label", 12, 7, "F1"), cell_poll("f2_label", 42, 7, "F2"),
                      PollCase{"held_f1_beats_f2_key", f2, 1, 12, 7, "F1"},
                      PollCase{"held_esc_beats_f1_key", f1, 1, 13, 10, "Esc"},
                      PollCase{"esc_key_beats_held_f2", esc, 1, 41, 7, "Esc"}),
    [](const auto& p) { return std::string(p.param.name); });

using ConeCylinderScreen = FreshWorksheet;

// The script is empty, so frame 0 is what the menu draws before any input reaches it.
TEST_F(ConeCylinderScreen, MenusDrawTheirRows) {
  EXPECT_TRUE(rows_are(run_script(screens::cone_menu, {}).frame(0), 1, cone_screen));
  EXPECT_TRUE(rows_are(run_script(screens::cylinder_menu, {}).frame(0), 1, cylinder_screen));
}

// One worked example, from the choice in the menu to the finished sheet.
struct SheetCase {
  // Becomes part of the test's name through the generator at the end of the table, so it must be
  // unique there and hold just letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // The menu is run as a whole, so the case also covers the way from the label chosen to the right
  // prompt and calculation.
  void (*menu)();
  ScriptStep choice;
  // The start of the first prompt's row, which tells a radius question from a diameter question.
  std::string first_question;
  std::string first, height;  // typed, each ended by Enter
  // The complete sheet from row 1 down; its length also fixes where the cursor must end up.
  std::vector<std::string> sheet;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of a dump of its bytes.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class ConeCylinderSheet : public FreshWorksheetTable<SheetCase> {};

// Frames: the menu, the first prompt, the height prompt, the sheet, the menu again.
TEST_P(ConeCylinderSheet, PromptsThenSheetThenMenuAgain) {
  // The reference stays valid for the whole test, since GoogleTest owns the parameter.
  const SheetCase& c = GetParam();
  // Five steps for five frames: the choice, two numbers each closed by Enter (\r), a key to leave
  // the sheet, and Esc to leave the menu that comes back. A prompt added or dropped shifts the
  // frames after it, so the count is asserted before any frame is looked at.
  ScriptRun run = run_script(
      c.menu, {c.choice, keys(c.first + "\r"), keys(c.height + "\r"), key("x"), key(esc)});
  ASSERT_FALSE(run.script_ended);
  ASSERT_EQ(run.frames().size(), 5u);
  // Both prompts are expected on screen row 5, and just their beginning is compared.
  EXPECT_TRUE(run.frame(1).row_text(5).starts_with(c.first_question));
  EXPECT_TRUE(run.frame(2).row_text(5).starts_with("║ Enter Height: "));
  const Frame& shown = run.frame(3);
  EXPECT_TRUE(rows_are(shown, 1, c.sheet));
  // No empty line after the last one: the cursor stands just below it.
  EXPECT_EQ(shown.screen.row, static_cast<int>(c.sheet.size()) + 1);
  // Row 2 holds the title, so this shows that the sheet returns to the menu it came from, not to
  // the other one.
  EXPECT_EQ(trimmed_row(run.frame(4), 2), trimmed_row(run.frame(0), 2));
}

// Radius 3 and height 4 make a 3-4-5 triangle: the slant height is 5, the volume π·9·4/3 =
// 37.6991, the lateral surface π·3·5 = 47.1239, and the total adds the base, 9π, to give 75.3982.
const std::vector<std::string> cone_3_4 =
    sheet("                                Cone",  //
          {
              "                         Radius  =       3.0000",
              "                       Diameter  =       6.0000",
              "                         Height  =       4.0000",
              "                         Volume  =      37.6991",
              "                   Slant Height  =       5.0000",
              "                Lateral Surface  =      47.1239",
              "                  Total Surface  =      75.3982",
          });

// Volume π·9·4 = 113.0973; the surface counts both ends, 2π·3·(3 + 4) = 131.9469.
const std::vector<std::string> cylinder_3_4 =
    sheet("                                Cylinder",  //
          {
              "                       Radius  =       3.0000",
              "                     Diameter  =       6.0000",
              "                       Height  =       4.0000",
              "                       Volume  =     113.0973",
              "                 Surface Area  =     131.9469",
          });

// A diameter of 6 must give the very sheet that a radius of 3 gives, so the two ways in share one
// expected sheet. In the overflowing case the numbers are too wide for their field: 785398.1634,
// eleven characters, still fits, while 18849555.9215, thirteen, is shown in full behind a '%'.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConeCylinderSheet,
    ::testing::Values(SheetCase{"cone_radius", screens::cone_menu, key(f1), "║ Enter Radius: ", "3",
                                "4", cone_3_4},
                      SheetCase{"cone_diameter_by_click", screens::cone_menu, click(42, 7),
                                "║ Enter Diameter: ", "6", "4", cone_3_4},
                      // An exact third: a single-precision one would show 785398.1868.
                      SheetCase{"cone_large_volume", screens::cone_menu, key(f1),
                                "║ Enter Radius: ", "50", "300",
                                sheet("                                Cone",  //
                                      {
                                          "                         Radius  =      50.0000",
                                          "                       Diameter  =     100.0000",
                                          "                         Height  =     300.0000",
                                          "                         Volume  =  785398.1634",
                                          "                   Slant Height  =     304.1381",
                                          "                Lateral Surface  =   47773.9052",
                                          "                  Total Surface  =   55627.8868",
                                      })},
                      SheetCase{"cylinder_radius_by_click", screens::cylinder_menu, click(13, 7),
                                "║ Enter Radius: ", "3", "4", cylinder_3_4},
                      SheetCase{"cylinder_diameter", screens::cylinder_menu, key(f2),
                                "║ Enter Diameter: ", "6", "4", cylinder_3_4},
                      SheetCase{"cylinder_overflowing", screens::cylinder_menu, key(f1),
                                "║ Enter Radius: ", "1000", "2000",
                                sheet("                                Cylinder",  //
                                      {
                                          "                       Radius  =    1000.0000",
                                          "                     Diameter  =    2000.0000",
                                          "                       Height  =    2000.0000",
                                          "                       Volume  =  %6283185307.1796",
                                          "                 Surface Area  =  %18849555.9215",
                                      })}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
