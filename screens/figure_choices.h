// The figure menus' choices on the screen: each runs a choice of the figure table, and each
// result sheet is printed from its rows.
#pragma once

#include "catalogue/figures.h"
#include "catalogue/sheet.h"
#include "worksheet/worksheet.h"

namespace screens {

// From the cursor, the rows of `sheet` with the values of `w`; the rows only `solve` prints are
// left out.
void print_rows(const catalogue::Sheet& sheet, const worksheet::Worksheet& w);

// What a menu choice does on the screen: asks for its givens in order (a cancel abandons it at
// once), computes on the run's worksheet, then shows the box or the sheet until acknowledged.
void run_choice(const catalogue::Choice& choice);

// The menu choice of the figure of `shape` in menu slot `slot` (1 for F1 ... 6 for F6), run.
void choose(catalogue::Shape shape, int slot);

}  // namespace screens
