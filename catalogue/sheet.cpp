/*
 * Turns one row of a result sheet into the numbers its template prints, in field order, read from
 * a worksheet through member pointers.
 */
#include "catalogue/sheet.h"

#include "format/number_format.h"

namespace catalogue {

int row_values(const Row& row, const worksheet::Worksheet& w, double* out) {
  int count = 0;
  for (const Quantity& q : row.quantities) {
    if (!q.is_angle() || q.decimal_shown) out[count++] = w.*q.value;
    if (q.is_angle()) {
      out[count++] = w.*q.degrees;
      out[count++] = w.*q.minutes;
      out[count++] = w.*q.seconds;
    }
  }
  return count;
}

int row_values_shown(const Row& row, const worksheet::Worksheet& w, double* out, int decimals) {
  const int count = row_values(row, w, out);
  // Must advance exactly as row_values counted: one for a plain value, three for an angle, four
  // for an angle with its decimal.
  int at = 0;
  for (const Quantity& q : row.quantities) {
    if (!q.is_angle() || q.decimal_shown) ++at;
    if (q.is_angle()) {
      format::carry_as_shown(out[at], out[at + 1], out[at + 2], decimals);
      at += 3;
    }
  }
  return count;
}

}  // namespace catalogue
