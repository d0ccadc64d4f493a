/*
 * Turns one row of a sheet into its numbers, in the order its text shows them. `out` needs room
 * for up to four per quantity.
 */
#include "catalogue/sheet.h"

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

}  // namespace catalogue
