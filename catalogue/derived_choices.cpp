// The choices only `solve` takes: other quantities of a figure than its menu's, each reduced by
// a closed formula (derived_givens.h) to the givens of one menu choice, whose calculation and
// sheet then follow.
#include "catalogue/figures.h"
#include "geometry/degrees.h"
#include "geometry/derived_givens.h"
#include "geometry/formulas.h"

namespace catalogue {
namespace {

using W = Worksheet;

// Stores a derived given, unless it was refused.
Refusal store(double& given, worksheet::Result<double> derived) {
  if (!derived.refused()) given = derived.value;
  return derived.refusal;
}

Refusal store_sides(Worksheet& w, worksheet::Result<geometry::RectangleSides> sides) {
  if (sides.refused()) return sides.refusal;
  w.length = sides.value.length;
  w.width = sides.value.width;
  return worksheet::taken;
}

// A derived central angle is held as the angle entry leaves a typed one: its decimal degrees
// and their triple, here floored and not yet carried, so that the angle entry's checks see the
// angle's own whole degrees (179.99999999° is below 180°); `solve` carries the triple as the
// sheet will show it once the sheet is computed.
Refusal store_angle(Worksheet& w, worksheet::Result<double> degrees) {
  if (degrees.refused()) return degrees.refusal;
  w.central_angle = degrees.value;
  geometry::split_degrees_floored(w.central_angle, w.entry_deg, w.entry_min, w.entry_sec);
  return worksheet::taken;
}

using Derive = Refusal (*)(Worksheet&);

struct Derived {
  std::vector<const Given*> givens;
  Derive derive;
  // What refuses it; the calculation, when not the menu choice's.
  Refusal refusal = worksheet::no_figure;
  worksheet::Outcome (*compute)(Worksheet&) = nullptr;
};

// Every derived choice names a menu choice of its figure.
void add(Figure& figure, int via, std::initializer_list<Derived> derived) {
  // Copied first: the choices grow below.
  const Choice target = *menu_choice(figure, via);
  for (const Derived& d : derived) {
    figure.choices.push_back({0, d.givens, d.compute != nullptr ? d.compute : target.compute,
                              target.sheet, d.derive, via, d.refusal});
  }
}

Figure& named(std::vector<Figure>& figures, std::string_view name) {
  Figure* found = &figures.front();
  for (Figure& figure : figures) {
    if (figure.name == name) found = &figure;
  }
  return *found;  // the table holds every figure named here
}

}  // namespace

void add_derived_choices(std::vector<Figure>& figures) {
  // Solids with a circular base come to the menu's radius and height; a diameter given beside a
  // derived quantity is halved first, as the menu halves it.
  add(named(figures, "cylinder"), 1,
      {{{&unprompted_volume, &height},
        [](W& w) {
          return store(w.radius, geometry::cylinder_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{&unprompted_volume, &radius},
        [](W& w) {
          return store(w.height, geometry::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&unprompted_volume, &diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&surface, &radius},
        [](W& w) {
          return store(w.height,
                       geometry::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }},
       {{&surface, &diameter}, [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height,
                       geometry::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }}});
  add(named(figures, "cone"), 1,
      {{{&unprompted_volume, &height},
        [](W& w) {
          return store(w.radius, geometry::cone_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{&unprompted_volume, &radius},
        [](W& w) {
          return store(w.height, geometry::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&unprompted_volume, &diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{&slant, &radius},
        [](W& w) {
          return store(w.height, geometry::cone_height_from_slant(w.slant_height, w.radius));
        }},
       {{&slant, &diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cone_height_from_slant(w.slant_height, w.radius));
        }},
       {{&slant, &height}, [](W& w) {
          return store(w.radius, geometry::cone_radius_from_slant(w.slant_height, w.height));
        }}});
  add(named(figures, "sphere"), 1,
      {{{&surface}, [](W& w) {
          return store(w.radius, geometry::sphere_radius_from_surface(w.surface_area, w.pi));
        }}});
  add(named(figures, "cube"), 1,
      {{{&surface},
        [](W& w) { return store(w.length, geometry::cube_side_from_surface(w.surface_area)); }}});

  add(named(figures, "rectangle"), 1,
      {{{&perimeter, &length},
        [](W& w) {
          return store_sides(w,
                             geometry::rectangle_from_perimeter_and_length(w.perimeter, w.length));
        }},
       {{&perimeter, &width},
        [](W& w) {
          return store_sides(w, geometry::rectangle_from_perimeter_and_width(w.perimeter, w.width));
        }},
       {{&perimeter, &area},
        [](W& w) {
          return store_sides(w, geometry::rectangle_from_perimeter_and_area(w.perimeter, w.area));
        }},
       {{&perimeter, &diagonal}, [](W& w) {
          return store_sides(
              w, geometry::rectangle_from_perimeter_and_diagonal(w.perimeter, w.diagonal));
        }}});

  // The polygon's side is the length its calculation reads.
  add(named(figures, "polygon"), 0,
      {{{&side_count, &perimeter},
        [](W& w) {
          return store(w.length, geometry::polygon_side_from_perimeter(w.perimeter, w.side_count));
        }},
       {{&side_count, &area},
        [](W& w) {
          return store(w.length, geometry::polygon_side_from_area(w.area, w.side_count));
        }},
       {{&side_count, &apothem},
        [](W& w) {
          return store(w.length,
                       geometry::polygon_side_from_apothem(w.inscribed_radius, w.side_count));
        }},
       {{&side_count, &circumradius}, [](W& w) {
          return store(w.length, geometry::polygon_side_from_circumradius(w.radius, w.side_count));
        }}});

  // From the radius the angle's supplement is known more closely than from the derived angle:
  // those two take calculations of their own.
  add(named(figures, "sector"), 5,
      {{{&radius, &arc},
        [](W& w) {
          return store_angle(w, geometry::sector_angle_from_arc(w.arc_length, w.radius, w.pi));
        },
        {"Arc too long for the radius!"},
        geometry::compute_sector_from_arc},
       {{&radius, &area},
        [](W& w) {
          return store_angle(w, geometry::sector_angle_from_area(w.area, w.radius, w.pi));
        },
        {"Area too large for the radius!"},
        geometry::compute_sector_from_area},
       {{&sector_angle, &arc},
        [](W& w) {
          return store(w.radius,
                       geometry::sector_radius_from_arc(w.arc_length, w.central_angle, w.pi));
        }},
       {{&sector_angle, &area}, [](W& w) {
          return store(w.radius, geometry::sector_radius_from_area(w.area, w.central_angle, w.pi));
        }}});

  add(named(figures, "ellipse"), 0,
      {{{&area, &long_diameter},
        [](W& w) {
          return store(w.short_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.long_diameter, w.pi));
        }},
       {{&area, &short_diameter}, [](W& w) {
          return store(w.long_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.short_diameter, w.pi));
        }}});

  add(named(figures, "trapezoid"), 0,
      {{{&area, &parallel_side1, &parallel_side2},
        [](W& w) {
          return store(w.height, geometry::trapezoid_height_from_area(w.area, w.parallel_side1,
                                                                      w.parallel_side2));
        }},
       {{&area, &parallel_side1, &height},
        [](W& w) {
          return store(w.parallel_side2,
                       geometry::trapezoid_side_from_area(w.area, w.parallel_side1, w.height));
        }},
       {{&area, &parallel_side2, &height}, [](W& w) {
          return store(w.parallel_side1,
                       geometry::trapezoid_side_from_area(w.area, w.parallel_side2, w.height));
        }}});

  add(named(figures, "box"), 0,
      {{{&unprompted_volume, &length, &width},
        [](W& w) {
          return store(w.height, geometry::box_edge_from_volume(w.volume, w.length, w.width));
        }},
       {{&unprompted_volume, &length, &height},
        [](W& w) {
          return store(w.width, geometry::box_edge_from_volume(w.volume, w.length, w.height));
        }},
       {{&unprompted_volume, &width, &height}, [](W& w) {
          return store(w.length, geometry::box_edge_from_volume(w.volume, w.width, w.height));
        }}});
}

}  // namespace catalogue
