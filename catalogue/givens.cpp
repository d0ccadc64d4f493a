/*
 * Defines the quantities a figure can be given and decides whether an entered one is acceptable.
 * Each constant ties a name to a worksheet field, a limit it must exceed, a refusal message and,
 * where a prompt asks for it, the question and the room for typing. The checks take one of two
 * paths: a quantity with an angle rule is judged by the degrees, minutes and seconds entered in
 * the worksheet, any other by its own field. Both paths come as a quick yes or no and as a refusal
 * with its message and reason, and the two forms must agree on every input.
 */
#include "catalogue/givens.h"

#include <cmath>
#include <string>

#include "calculations/formulas.h"
#include "text/utf8.h"
#include "worksheet/reason_text.h"

namespace catalogue {
namespace {

using W = Worksheet;

// Only the degrees are looked at, since minutes and seconds are bounded separately: 179 degrees 59
// minutes passes, 180 degrees is refused.
constexpr bool below_half_turn_refused(double degrees) {
  return degrees >= 180;
}

// Only the degrees are bounded: 360 degrees with minutes and seconds added pass.
constexpr bool above_full_turn_refused(double degrees) {
  return degrees > 360;
}

// What a decimal number typed after `question` may have: the editor's room after it, to column
// 75 with one blank between.
constexpr std::size_t room_after(std::string_view question) {
  // Counts code points because the frame character takes several bytes but one column. "║ Enter
  // Radius: " has 16, which leaves 75 - 17 = 58. The arithmetic is unsigned, so a question must
  // stay within 74 code points or the result wraps to a huge number.
  return 75 - (text::code_point_count(question) + 1);
}

// The roomiest prompt's, for a quantity no prompt asks for.
constexpr std::size_t unprompted_room = room_after("║ Enter Area: ");

// The limit is 0, so zero and anything below it are refused. The optional `then` is a further step
// on the worksheet, such as ordering the radii or halving the diameter.
constexpr Given number(std::string_view name, double W::*field, std::string_view message,
                       std::string_view question, void (*then)(W&) = nullptr) {
  return {name,    ValueKind::decimal,   field, 0,       message,
          nullptr, room_after(question), then,  question};
}

// The members after the room keep their defaults, so there is no follow-up step and no question.
constexpr Given unprompted(std::string_view name, double W::*field, std::string_view message) {
  return {name, ValueKind::decimal, field, 0, message, nullptr, unprompted_room};
}

// A quantity no prompt asks for that nothing refuses, 0 included (a magnitude is never below 0).
constexpr Given unrefused(std::string_view name, double W::*field) {
  // The limit itself is refused, so it has to lie below 0 for a 0 to pass. The message can stay
  // empty for the same reason.
  return {name, ValueKind::decimal, field, -1, {}, nullptr, unprompted_room};
}

}  // namespace

// An empty Refusal means the number is accepted. A caller's `name` replaces the given's own in the
// reason, but the message stays the same. A side count of 2 against the limit 2 is refused, 3 is
// accepted.
Refusal number_refusal(const Given& given, double number, std::string_view name) {
  // A NaN fails this comparison and so falls through to the refusal, in step with is_refused.
  if (number > given.highest_refused) return {};
  const std::string called(name.empty() ? given.name : name);
  return {given.message, called + " is " + worksheet::reason_number(number) +
                             ": it must be more than " +
                             worksheet::reason_number(given.highest_refused)};
}

// Reports the first condition that fails, in the order zero, degrees, minutes, seconds, so an
// angle with several faults gets one reason. The name is used as it comes, even when empty;
// refusal supplies the fallback.
Refusal angle_refusal(const AngleRule& rule, double degrees, double minutes, double seconds,
                      std::string_view name) {
  using worksheet::reason_number;
  const std::string called(name);
  // Zero means all three parts are 0: 0 degrees 0 minutes 1 second is a valid angle.
  if (degrees == 0 && minutes == 0 && seconds == 0) {
    return {"Angle cannot be zero!", called + " is 0: it must be " + std::string(rule.range)};
  }
  if (rule.degrees_refused(degrees)) {
    return {rule.range_message, called + " must be " + std::string(rule.range) +
                                    ", and its degrees are " + reason_number(degrees)};
  }
  // The size is compared without its sign, so -75 minutes is refused just as 75 is. Minutes are
  // not carried into degrees: 0 degrees 90 minutes is refused, not read as 1 degree 30.
  if (std::fabs(minutes) >= 60) {
    return {rule.range_message,
            "the minutes of " + called + ", " + reason_number(minutes) + ", must be less than 60"};
  }
  if (std::fabs(seconds) >= 60) {
    return {rule.range_message,
            "the seconds of " + called + ", " + reason_number(seconds) + ", must be less than 60"};
  }
  return {};
}

// The same four conditions as angle_refusal, without building any text. A change to one must be
// made in the other, or an angle could be refused with no reason or given a reason while passing.
bool angle_is_refused(const AngleRule& rule, double degrees, double minutes, double seconds) {
  return (degrees == 0 && minutes == 0 && seconds == 0) || rule.degrees_refused(degrees) ||
         std::fabs(minutes) >= 60 || std::fabs(seconds) >= 60;
}

// For an angle the entry fields must already be filled, because the given's own field is not read.
bool is_refused(const Given& given, const Worksheet& w) {
  if (given.angle != nullptr) {
    return angle_is_refused(*given.angle, w.entry_deg, w.entry_min, w.entry_sec);
  }
  // Written as "not greater" so that a NaN counts as refused.
  return !(w.*given.field > given.highest_refused);
}

Refusal refusal(const Given& given, const Worksheet& w, std::string_view name) {
  if (given.angle != nullptr) {
    return angle_refusal(*given.angle, w.entry_deg, w.entry_min, w.entry_sec,
                         name.empty() ? "the angle" : name);
  }
  return number_refusal(given, w.*given.field, name);
}

constexpr std::string_view below_half_turn = "more than 0 and less than 180 degrees";
constexpr AngleRule sector_angle_rule{below_half_turn_refused, "Angle angle error!",
                                      below_half_turn};
// A full turn is allowed here, so exactly 360 degrees passes, while the sector and triangle rules
// stop short of 180.
constexpr AngleRule annulus_angle_rule{above_full_turn_refused, "Angle angle error!",
                                       "more than 0 and at most 360 degrees"};
constexpr AngleRule triangle_angle_rule{below_half_turn_refused, "Angle error!", below_half_turn};

// Each with the question of its prompt.
constexpr Given radius = number("radius", &W::radius, "Radius cannot be zero!", "║ Enter Radius: ");
constexpr Given radius1 =
    number("radius1", &W::radius1, "Radius cannot be zero!", "║ Enter 1st Radius: ");
// The first radius is always the inner one, whatever order they were typed in.
constexpr Given radius2 = number("radius2", &W::radius2, "Radius cannot be zero!",
                                 "║ Enter 2nd Radius: ", calculations::order_radii);
constexpr Given diameter =
    number("diameter", &W::diameter, "Diameter cannot be zero!", "║ Enter Diameter: ");
// Same name, field and prompt as `diameter`, but with the halving step attached, for a calculation
// that works from the radius.
constexpr Given halved_diameter = number("diameter", &W::diameter, "Diameter cannot be zero!",
                                         "║ Enter Diameter: ", calculations::halve_diameter);
constexpr Given area = number("area", &W::area, "Area cannot be zero!", "║ Enter Area: ");
constexpr Given circumference = number("circumference", &W::circumference,
                                       "Circumference cannot be zero!", "║ Enter Circumference: ");
constexpr Given diagonal =
    number("diagonal", &W::diagonal, "Diagonal cannot be zero!", "║ Enter Diagonal: ");
constexpr Given height = number("height", &W::height, "Height cannot be zero!", "║ Enter Height: ");
constexpr Given length = number("length", &W::length, "Length cannot be zero!", "║ Enter Length: ");
constexpr Given width = number("width", &W::width, "Width cannot be zero!", "║ Enter Width: ");
constexpr Given long_diameter =
    number("long", &W::long_diameter, "Diameter cannot be zero!", "║ Enter Long Diameter: ");
constexpr Given short_diameter =
    number("short", &W::short_diameter, "Diameter cannot be zero!", "║ Enter Short Diameter: ");
constexpr Given parallel_side1 =
    number("side1", &W::parallel_side1, "Side cannot be zero!", "║ Enter Parallel Side 1: ");
constexpr Given parallel_side2 =
    number("side2", &W::parallel_side2, "Side cannot be zero!", "║ Enter Parallel Side 2: ");
// The cube's side shares the length with the rectangle and the box.
constexpr Given cube_side = number("side", &W::length, "Side cannot be zero!", "║ Enter Side: ");
// The polygon's side is typed at the length's prompt.
constexpr Given polygon_side =
    number("side", &W::length, "Length cannot be zero!", "║ Enter Length: ");
// Whole numbers only, more than 2; the wide box holds the longer message.
constexpr Given side_count{"sides",
                           ValueKind::whole,
                           &W::side_count,
                           2,
                           "Number of Sides must be greater than 2!",
                           nullptr,
                           room_after("║ Enter Number of Sides: "),
                           nullptr,
                           "║ Enter Number of Sides: ",
                           true};
constexpr Given volume = number("volume", &W::volume, "Volume cannot be zero!", "║ Enter Volume: ");

// The limit 0 and the empty message are not used by the checks: the rule's presence sends them to
// the angle path, which has its own messages.
constexpr Given sector_angle{"angle", ValueKind::angle,  &W::central_angle, 0,
                             {},      &sector_angle_rule};
constexpr Given annulus_angle{"angle", ValueKind::angle,   &W::central_angle, 0,
                              {},      &annulus_angle_rule};

// No prompt refuses these, and what they are derived into would be refused under the name of a
// quantity nobody typed: they are refused when 0 under their own names.
constexpr Given surface = unprompted("surface", &W::surface_area, "Surface cannot be zero!");
constexpr Given perimeter = unprompted("perimeter", &W::perimeter, "Perimeter cannot be zero!");
constexpr Given slant = unprompted("slant", &W::slant_height, "Slant height cannot be zero!");
constexpr Given apothem = unprompted("apothem", &W::inscribed_radius, "Apothem cannot be zero!");
// Kept in the ordinary radius field, though a refusal speaks of the circumradius.
constexpr Given circumradius =
    unprompted("circumradius", &W::radius, "Circumradius cannot be zero!");
constexpr Given arc = unprompted("arc", &W::arc_length, "Arc cannot be zero!");
// The volume where no prompt asks for it.
constexpr Given unprompted_volume = unprompted("volume", &W::volume, "Volume cannot be zero!");

// A frustum's radii are taken in either order, and shown as typed.
constexpr Given unprompted_radius1 = unprompted("radius1", &W::radius1, "Radius cannot be zero!");
constexpr Given unprompted_radius2 = unprompted("radius2", &W::radius2, "Radius cannot be zero!");
constexpr Given unprompted_height = unprompted("height", &W::height, "Height cannot be zero!");
constexpr Given unprompted_length = unprompted("length", &W::length, "Length cannot be zero!");
constexpr Given unprompted_width = unprompted("width", &W::width, "Width cannot be zero!");
// Borrows the message from side_count, which must therefore be defined above. The limit 2 is
// repeated here and has to match, so that 3 is the smallest count either way.
constexpr Given unprompted_side_count{
    "sides", ValueKind::whole, &W::side_count, 2, side_count.message, nullptr, unprompted_room};
constexpr Given unprompted_side = unprompted("side", &W::length, "Side cannot be zero!");
constexpr Given unprompted_radius = unprompted("radius", &W::radius, "Radius cannot be zero!");
constexpr Given base_radius =
    unprompted("base_radius", &W::base_radius, "Base radius cannot be zero!");
constexpr Given major_radius =
    unprompted("major_radius", &W::major_radius, "Major radius cannot be zero!");
constexpr Given minor_radius =
    unprompted("minor_radius", &W::minor_radius, "Minor radius cannot be zero!");
constexpr Given unprompted_diameter =
    unprompted("diameter", &W::diameter, "Diameter cannot be zero!");
constexpr Given chord = unprompted("chord", &W::chord_length, "Chord cannot be zero!");
// A depth or a liquid's volume of 0 is an empty tank.
constexpr Given depth = unrefused("depth", &W::depth);
constexpr Given fill_volume = unrefused("fill_volume", &W::fill_volume);
// One message covers degrees, minutes and seconds, because angle_refusal uses it for a fault in
// any of them.
constexpr AngleRule side_angle_rule{
    below_half_turn_refused, "Angle must be below 180 degrees (minutes and seconds below 60)!",
    below_half_turn};
// Shares the name "side1" with parallel_side1 but fills a different field, so the two cannot be
// swapped in a figure.
constexpr Given side1 = unprompted("side1", &W::side1, "Side cannot be zero!");
constexpr Given side2 = unprompted("side2", &W::side2, "Side cannot be zero!");
// Also called "side", yet stored in side1, where the cube's and polygon's sides go into the
// length.
constexpr Given rhombus_side = unprompted("side", &W::side1, "Side cannot be zero!");
constexpr Given diagonal1 = unprompted("diagonal1", &W::diagonal1, "Diagonal cannot be zero!");
constexpr Given diagonal2 = unprompted("diagonal2", &W::diagonal2, "Diagonal cannot be zero!");
constexpr Given side_angle{"angle", ValueKind::angle, &W::central_angle, 0, {}, &side_angle_rule};

}  // namespace catalogue
