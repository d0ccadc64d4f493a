#include "conversions.h"

#include "catalogue/givens.h"
#include "dialogs/angle_entry.h"
#include "dialogs/dialog_box.h"
#include "dialogs/number_editor.h"
#include "dialogs/result_sheet.h"
#include "worksheet/worksheet.h"

namespace angvert {
namespace {

using worksheet::ws;

bool no_degrees_refused(double) {
  return false;
}

// Any number of whole degrees; minutes or seconds of 60 or more are refused (and, as in every
// angle dialog, all three parts zero).
constexpr catalogue::AngleRule any_degrees_rule{no_degrees_refused, "Angle error!",
                                                "more than 0 degrees"};

constexpr dialogs::AngleDialog triple_dialog{
    .top_row = dialogs::dialog_top_row,
    .clear_first = true,
    .question = "║ Enter Angle: [degrees/minutes/seconds]",
    .rule = &any_degrees_rule,
};

// A decimal typed into the full-screen prompt box. Zero is an angle like any other here, so
// nothing is refused. False when the user cancelled.
bool ask_decimal(std::string_view question, double& value) {
  dialogs::open_dialog(dialogs::dialog_top_row, dialogs::narrow_box, true, question);
  dialogs::edit_decimal(value, ws.cancel_flag, dialogs::decimal_cancel_rows);
  return !dialogs::cancelled();
}

}  // namespace

void show_angle_sheet(std::string_view title, const AngleForms& forms) {
  // Six integer digits and ten decimals use all 16 significant digits the templates carry.
  dialogs::present_sheet([&] {
    dialogs::sheet_title(title);
    dialogs::sheet_line("                  Decimal Degrees  =  ######.##########", forms.degrees);
    dialogs::sheet_line("                    Deg, Min, Sec  =  ###### deg ## min ##.#### sec",
                        forms.whole_degrees, forms.minutes, forms.seconds);
    dialogs::sheet_line("                          Radians  =  ######.##########", forms.radians);
  });
}

void convert_decimal_degrees() {
  double degrees = 0;
  if (!ask_decimal("║ Enter Decimal Degrees: ", degrees)) return;
  show_angle_sheet("                  Decimal Degrees to Deg, Min, Sec and Radians",
                   from_degrees(degrees, ws.pi));
}

void convert_triple() {
  if (!dialogs::enter_angle(triple_dialog)) return;
  show_angle_sheet("                  Deg, Min, Sec to Decimal Degrees and Radians",
                   from_triple(ws.entry_deg, ws.entry_min, ws.entry_sec, ws.pi));
}

void convert_radians() {
  double radians = 0;
  if (!ask_decimal("║ Enter Radians: ", radians)) return;
  show_angle_sheet("                  Radians to Decimal Degrees and Deg, Min, Sec",
                   from_radians(radians, ws.pi));
}

}  // namespace angvert
