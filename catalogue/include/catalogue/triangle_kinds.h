// What kind a solved triangle is, by its largest angle and by its sides, for the full solution
// `solve` gives after its sheet.
//
// The words never contradict the sheet: the kind is that of the largest angle as the sheet shows
// it, to the seconds' last decimal (89°59′59.99996″ and 90°0′0.00004″ both show 90°0′0.0000″),
// and only where it shows exactly 90 degrees do the typed decimals decide between acute, right
// and obtuse, wherever they decide it exactly: three sides by their squares, an angle typed (or
// the rest of two typed) against 90 degrees, the equal sides of an isosceles triangle; otherwise
// it is right. Which sides are equal is decided from the typed decimals alone, exactly: equal
// sides are typed equal, or face angles that are; a side worked out from two sides and an angle
// equals another only in the equilateral triangle (an angle of a rational number of degrees has
// a rational cosine only at 60, 90 and 120 degrees, a rational sine only at 30, 90 and 150).
#pragma once

#include "catalogue/answer.h"
#include "catalogue/question.h"

namespace catalogue {

// Sets the kinds of each solution of a solved triangle in `answer`, its angles carried as the
// sheet shows them.
void decide_kinds(const Question& question, Answer& answer);

// The kinds of one triangle listed from another measure or from its corners, by the angles as
// its sheet shows them. Where the largest shows exactly 90 degrees, a typed angle decides
// exactly, corners by the sign of their dot product; otherwise it is right. Sides typed are
// equal as typed decimals; a side worked out equals another to within rounding (a millionth of a
// millionth).
void decide_listed_kinds(const Question& question, ListedTriangle& t);

}  // namespace catalogue
