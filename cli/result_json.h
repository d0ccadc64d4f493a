// A solved answer or a refusal as one line of JSON, written from the answer's quantities.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "answer_units.h"
#include "catalogue/answer.h"
#include "catalogue/question.h"
#include "cli/json_writer.h"

namespace cli {

// The solved answer as one line of JSON: a batch's line number (`line` above 0), the figure,
// the givens as typed (and as "typed" the text of those typed as expressions), and what the
// sheet shows (for the triangle, a list of one or two solutions). With `steps`, the working of
// each solution as "steps" beside its quantities. With units in play, also the units and what
// they add to each quantity.
void append_result_json(const catalogue::Question& question, const catalogue::Answer& answer,
                        std::string& out, long line = 0, const ShownUnits& shown = {},
                        bool steps = false);

// {"error": ..., "reason": ...} on one line, after a batch's line number; no reason when it is
// empty.
void append_error_json(std::string_view error, std::string& out, long line = 0,
                       std::string_view reason = {});

// An angle by name: its decimal degrees, and as "NAME_dms" its degrees, minutes and seconds
// (the degrees and minutes as integers).
void add_angle(JsonWriter& out, std::string_view name, double degrees,
               const std::array<double, 3>& triple);

// A point by name, as [x, y].
void add_point(JsonWriter& out, std::string_view name, const calculations::PlanePoint& p);

}  // namespace cli
