#include "catalogue/triangle_sheets.h"

#include <array>
#include <string>

#include "catalogue/picture.h"

namespace catalogue {
namespace {

using W = worksheet::Worksheet;

Sheet one_triangle() {
  // The rows' texts, each with the picture's row beside it; they live as long as the sheet.
  static std::array<std::string, picture_rows> texts;
  const auto beside = [](int row, std::string_view left) -> std::string_view {
    texts[row - 1] = with_picture(left, row);
    return texts[row - 1];
  };
  const auto text = [&](int row) { return Row{RowKind::text, beside(row, "")}; };
  const auto side = [&](int row, std::string_view left, std::string_view json, double W::*field) {
    return Row{RowKind::value, beside(row, left), {{json, field}}, true};
  };
  const auto angle = [&](int row, std::string_view left, std::string_view json, double W::*value,
                         double W::*degrees, double W::*minutes, double W::*seconds) {
    return Row{RowKind::value, beside(row, left), {{json, value, degrees, minutes, seconds}}, true};
  };
  static const std::string perimeter = "      perimeter     ######.####" + std::string(40, ' ');
  static const std::string blank72(72, ' '), blank71(71, ' ');
  return {{
      text(1),
      text(2),
      side(3, "           side x   ######.####", "x", &W::x),
      text(4),
      side(5, "           side y   ######.####", "y", &W::y),
      text(6),
      side(7, "           side z   ######.####", "z", &W::z),
      text(8),
      angle(9, "           angle A  ### deg ## min ##.#### sec", "A", &W::angle_a, &W::angle_a_deg,
            &W::angle_a_min, &W::angle_a_sec),
      text(10),
      angle(11, "           angle B  ### deg ## min ##.#### sec", "B", &W::angle_b, &W::angle_b_deg,
            &W::angle_b_min, &W::angle_b_sec),
      text(12),
      angle(13, "           angle C  ### deg ## min ##.#### sec", "C", &W::angle_c, &W::angle_c_deg,
            &W::angle_c_min, &W::angle_c_sec),
      text(14),
      side(15, "           area     ######.####", "area", &W::area),
      text(16),
      {RowKind::value, perimeter, {{"perimeter", &W::triangle_perimeter}}, true},
      {RowKind::text, blank72},
      {RowKind::text, blank71},
  }};
}

}  // namespace

const Sheet& one_triangle_sheet() {
  static const Sheet sheet = one_triangle();
  return sheet;
}

}  // namespace catalogue
