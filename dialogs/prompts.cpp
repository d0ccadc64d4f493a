#include "dialogs/prompts.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dialogs/acknowledge.h"
#include "dialogs/dialog_box.h"
#include "dialogs/number_editor.h"
#include "worksheet/worksheet.h"

namespace dialogs {

using worksheet::ws;

void run_prompt(const catalogue::Given& given) {
  for (;;) {
    open_dialog(dialog_top_row, given.wide_box ? wide_box : narrow_box, true, given.question);
    double typed = 0;
    if (given.kind == catalogue::ValueKind::whole) {
      edit_integer(typed, ws.cancel_flag, integer_cancel_rows);
    } else {
      edit_decimal(typed, ws.cancel_flag, decimal_cancel_rows);
    }
    if (cancelled()) return;
    // The quantity holds the typed magnitude even when it is refused below.
    double& quantity = ws.*given.field;
    quantity = typed;
    quantity = std::fabs(quantity);
    const worksheet::Refusal refused = catalogue::number_refusal(given, quantity);
    if (!refused.refused()) return;
    // The editor left the cursor on column 1 of the row under the question.
    console::print_line("║ " + std::string(refused.message) + " <Hit any key to continue>");
    wait_for_acknowledge();
  }
}

}  // namespace dialogs
