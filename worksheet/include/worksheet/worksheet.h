// The one shared record through which the procedures of the calculator exchange quantities and
// flags. Every quantity is a double without a unit; angles are in decimal degrees unless a step
// converts one in place to radians. Everything starts at 0, not cancelled and without an error.
#pragma once

namespace worksheet {

// What the last entry left: `donot` while an entry runs or after it finished, `start` after a
// cancel, `stop` when the triangle screen starts over. Only `start` means cancelled.
enum class CancelFlag { donot, start, stop };

// `no` whenever the main menu is drawn; `yes` once impossible triangle data were shown.
enum class DataError { no, yes };

struct Worksheet {
  // The circle constant, written once at start-up.
  double pi = 0;

  // Dimensions written by the prompts.
  double length = 0;  // rectangle and box length, polygon side, cube side, triangle transfer slot
  double width = 0;
  double height = 0;  // also the sector's middle ordinate
  double area = 0;
  double diagonal = 0;
  double radius = 0;
  double diameter = 0;
  double circumference = 0;
  double volume = 0;
  double radius1 = 0;  // annulus sector: the smaller radius once ordered
  double radius2 = 0;
  double side_count = 0;
  double long_diameter = 0;
  double short_diameter = 0;
  double parallel_side1 = 0;
  double parallel_side2 = 0;

  // Results of the figures.
  double perimeter = 0;
  double surface_area = 0;
  double arc_length1 = 0;
  double arc_length2 = 0;
  double chord_length = 0;
  double segment_area = 0;
  double chord_distance = 0;
  // The polygon's side and the sector's arc as their sheets show them; Heron's half-perimeter.
  double s = 0;

  // What the sheets show beyond the screens' own quantities, each written by its calculation.
  double slant_height = 0, lateral_surface = 0, total_surface = 0;  // cone
  // The pyramid's edge from its apex to a corner, and the heights of its faces on a length side
  // and on a width side.
  double edge = 0, slant_length = 0, slant_width = 0;
  double base_radius = 0;  // a spherical cap's flat circle
  // The torus: from its centre to the tube's centre, the tube's, and the hole's and the whole's.
  double major_radius = 0, minor_radius = 0, inner_radius = 0, outer_radius = 0;
  // The angles the rectangle's diagonal makes with the length (1) and the width (2), each in
  // decimal degrees and as whole degrees, whole minutes and seconds.
  double diagonal_angle1 = 0, diagonal_angle1_deg = 0, diagonal_angle1_min = 0,
         diagonal_angle1_sec = 0;
  double diagonal_angle2 = 0, diagonal_angle2_deg = 0, diagonal_angle2_min = 0,
         diagonal_angle2_sec = 0;
  // The regular polygon; its interior angle's whole degrees are left in entry_deg.
  double interior_angle = 0, interior_angle_min = 0, interior_angle_sec = 0;
  double inscribed_radius = 0, circumscribed_radius = 0, polygon_perimeter = 0;
  double exact_perimeter = 0;     // the ellipse's, beside the sheet's approximation
  double triangle_perimeter = 0;  // the sum of the sides x, y and z
  double arc_length = 0;          // a sector's arc given to `solve`, before its angle is known
  // The horizontal tank's liquid: its depth, its volume and its share of the whole in percent.
  double depth = 0, fill_volume = 0, fill_percent = 0;
  // The parallelogram and the rhombus (whose side is side1, and side2 too): the angle between
  // the sides is central_angle, its triple in entry_deg, entry_min and entry_sec; angle2 is its
  // supplement. Diagonal 1 faces the angle, height 1 stands between the two sides side1 long.
  double side1 = 0, side2 = 0, diagonal1 = 0, diagonal2 = 0, height1 = 0, height2 = 0;
  double angle2 = 0, angle2_deg = 0, angle2_min = 0, angle2_sec = 0;
  double inradius = 0;

  // Angles.
  double entry_deg = 0;
  double entry_min = 0;
  double entry_sec = 0;
  double central_angle = 0;
  double angle_a = 0;
  double angle_b = 0;
  double angle_c = 0;
  double angle_a_deg = 0, angle_a_min = 0, angle_a_sec = 0;
  double angle_b_deg = 0, angle_b_min = 0, angle_b_sec = 0;
  double angle_c_deg = 0, angle_c_min = 0, angle_c_sec = 0;

  // Triangle sides (x joins A and B, y joins A and C, z joins B and C).
  double x = 0;
  double y = 0;
  double z = 0;
  double missing_side1 = 0;
  double missing_side2 = 0;

  CancelFlag cancel_flag = CancelFlag::donot;
  DataError data_error = DataError::no;
};

// The worksheet of the run.
extern Worksheet ws;

}  // namespace worksheet
