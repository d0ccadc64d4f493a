// The one shared record through which the procedures of the calculator exchange quantities and
// flags. Every quantity is a double without a unit; angles are in decimal degrees unless a step
// converts one in place to radians. Everything starts at 0 and both flags empty.
#pragma once

#include <string>

namespace worksheet {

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
  double s = 0;  // scratch: polygon side shown, sector arc, Heron's half-perimeter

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

  // Triangle sides (x joins A and B, y joins A and C, z joins B and C); the rectangle also
  // leaves the triple of its angle 2 here.
  double x = 0;
  double y = 0;
  double z = 0;
  double missing_side1 = 0;
  double missing_side2 = 0;

  // "donot" while an entry runs or after it finished, "start" after a cancel, "stop" when the
  // triangle screen starts over. Only "start" means cancelled.
  std::string cancel_flag;
  // "no" whenever the main menu is drawn; "yes" once impossible triangle data were shown.
  std::string data_error;
};

// The worksheet of the run.
extern Worksheet ws;

}  // namespace worksheet
