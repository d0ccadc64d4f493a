// The choices only `solve` takes: other quantities of a figure than its menu's, each reduced by
// a closed formula (derived_givens.h) to the givens of one menu choice, whose calculation and
// sheet then follow.
#include <cstdlib>
#include <optional>

#include "console/keys.h"
#include "geometry/degrees.h"
#include "geometry/derived_givens.h"
#include "geometry/formulas.h"
#include "screens/catalogue.h"

namespace screens {
namespace {

using worksheet::Worksheet;
using W = Worksheet;
namespace keys = console::keys;

Given sector_angle() {
  return central_angle(entry::sector_angle);
}

// Stores a derived given; false when the data fix no figure.
bool store(double& given, std::optional<double> derived) {
  if (!derived) return false;
  given = *derived;
  return true;
}

bool store_sides(Worksheet& w, std::optional<geometry::RectangleSides> sides) {
  if (!sides) return false;
  w.length = sides->length;
  w.width = sides->width;
  return true;
}

// A derived central angle is held as the angle entry leaves a typed one: its decimal degrees
// and their triple, here floored and not yet carried, so that the angle entry's checks see the
// angle's own whole degrees (179.99999999° is below 180°); `solve` carries the triple as the
// sheet will show it once the sheet is computed.
bool store_angle(Worksheet& w, std::optional<double> degrees) {
  if (!store(w.central_angle, degrees)) return false;
  geometry::split_degrees_floored(w.central_angle, w.entry_deg, w.entry_min, w.entry_sec);
  return true;
}

using Derive = bool (*)(Worksheet&);

struct Derived {
  std::vector<Given> givens;
  Derive derive;
  // What refuses it, when not "Error in Data"; the calculation, when not the menu choice's.
  std::string_view refusal = {};
  worksheet::Outcome (*compute)(Worksheet&) = nullptr;
};

void add(Figure& figure, std::string_view via, std::initializer_list<Derived> derived) {
  const FigureChoice* target = menu_choice(figure, via);
  if (target == nullptr) std::abort();  // every derived choice names a menu choice of its figure
  // Copied first: the choices grow below.
  const auto compute = target->compute;
  const auto print_sheet = target->print_sheet;
  for (const Derived& d : derived) {
    figure.choices.push_back({"", d.givens, d.compute != nullptr ? d.compute : compute, print_sheet,
                              d.derive, via, d.refusal});
  }
}

Figure& named(std::vector<Figure>& figures, std::string_view name) {
  for (Figure& figure : figures) {
    if (figure.name == name) return figure;
  }
  std::abort();
}

}  // namespace

void add_derived_choices(std::vector<Figure>& figures) {
  const Given volume = held("volume", &W::volume, "Volume cannot be zero!");
  const Given surface = held("surface", &W::surface_area, "Surface cannot be zero!");
  const Given perimeter = held("perimeter", &W::perimeter, "Perimeter cannot be zero!");
  const Given radius = asked("radius", entry::radius_prompt);
  const Given diameter = asked("diameter", entry::diameter_prompt);
  const Given height = asked("height", entry::height_prompt);
  const Given area = asked("area", entry::area_prompt);
  const Given length = asked("length", entry::length_prompt);
  const Given width = asked("width", entry::width_prompt);
  const Given diagonal = asked("diagonal", entry::diagonal_prompt);

  // Solids with a circular base come to the menu's radius and height; a diameter given beside a
  // derived quantity is halved first, as the menu halves it.
  add(named(figures, "cylinder"), keys::f1,
      {{{volume, height},
        [](W& w) {
          return store(w.radius, geometry::cylinder_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{volume, radius},
        [](W& w) {
          return store(w.height, geometry::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{volume, diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cylinder_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{surface, radius},
        [](W& w) {
          return store(w.height,
                       geometry::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }},
       {{surface, diameter}, [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height,
                       geometry::cylinder_height_from_surface(w.surface_area, w.radius, w.pi));
        }}});
  const Given slant = held("slant", &W::s, "Slant height cannot be zero!");
  add(named(figures, "cone"), keys::f1,
      {{{volume, height},
        [](W& w) {
          return store(w.radius, geometry::cone_radius_from_volume(w.volume, w.height, w.pi));
        }},
       {{volume, radius},
        [](W& w) {
          return store(w.height, geometry::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{volume, diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cone_height_from_volume(w.volume, w.radius, w.pi));
        }},
       {{slant, radius},
        [](W& w) { return store(w.height, geometry::cone_height_from_slant(w.s, w.radius)); }},
       {{slant, diameter},
        [](W& w) {
          w.radius = w.diameter / 2;
          return store(w.height, geometry::cone_height_from_slant(w.s, w.radius));
        }},
       {{slant, height},
        [](W& w) { return store(w.radius, geometry::cone_radius_from_slant(w.s, w.height)); }}});
  add(named(figures, "sphere"), keys::f1,
      {{{surface}, [](W& w) {
          return store(w.radius, geometry::sphere_radius_from_surface(w.surface_area, w.pi));
        }}});
  add(named(figures, "cube"), keys::f1,
      {{{surface},
        [](W& w) { return store(w.length, geometry::cube_side_from_surface(w.surface_area)); }}});

  add(named(figures, "rectangle"), keys::f1,
      {{{perimeter, length},
        [](W& w) {
          return store_sides(w,
                             geometry::rectangle_from_perimeter_and_length(w.perimeter, w.length));
        }},
       {{perimeter, width},
        [](W& w) {
          return store_sides(w, geometry::rectangle_from_perimeter_and_width(w.perimeter, w.width));
        }},
       {{perimeter, area},
        [](W& w) {
          return store_sides(w, geometry::rectangle_from_perimeter_and_area(w.perimeter, w.area));
        }},
       {{perimeter, diagonal}, [](W& w) {
          return store_sides(
              w, geometry::rectangle_from_perimeter_and_diagonal(w.perimeter, w.diagonal));
        }}});

  // The polygon's side is the length its calculation reads.
  const Given sides = asked("sides", entry::side_count_prompt);
  add(named(figures, "polygon"), "",
      {{{sides, perimeter},
        [](W& w) {
          return store(w.length, geometry::polygon_side_from_perimeter(w.perimeter, w.side_count));
        }},
       {{sides, area},
        [](W& w) {
          return store(w.length, geometry::polygon_side_from_area(w.area, w.side_count, w.pi));
        }},
       {{sides, held("apothem", &W::s, "Apothem cannot be zero!")},
        [](W& w) {
          return store(w.length, geometry::polygon_side_from_apothem(w.s, w.side_count, w.pi));
        }},
       {{sides, held("circumradius", &W::radius, "Circumradius cannot be zero!")}, [](W& w) {
          return store(w.length,
                       geometry::polygon_side_from_circumradius(w.radius, w.side_count, w.pi));
        }}});

  // From the radius the angle's supplement is known more closely than from the derived angle:
  // those two take calculations of their own.
  const Given arc = held("arc", &W::s, "Arc cannot be zero!");
  add(named(figures, "sector"), keys::f5,
      {{{radius, arc},
        [](W& w) { return store_angle(w, geometry::sector_angle_from_arc(w.s, w.radius, w.pi)); },
        "Arc too long for the radius!",
        geometry::compute_sector_from_arc},
       {{radius, area},
        [](W& w) {
          return store_angle(w, geometry::sector_angle_from_area(w.area, w.radius, w.pi));
        },
        "Area too large for the radius!",
        geometry::compute_sector_from_area},
       {{sector_angle(), arc},
        [](W& w) {
          return store(w.radius, geometry::sector_radius_from_arc(w.s, w.central_angle, w.pi));
        }},
       {{sector_angle(), area}, [](W& w) {
          return store(w.radius, geometry::sector_radius_from_area(w.area, w.central_angle, w.pi));
        }}});

  const Given long_diameter = asked("long", entry::long_diameter_prompt);
  const Given short_diameter = asked("short", entry::short_diameter_prompt);
  add(named(figures, "ellipse"), "",
      {{{area, long_diameter},
        [](W& w) {
          return store(w.short_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.long_diameter, w.pi));
        }},
       {{area, short_diameter}, [](W& w) {
          return store(w.long_diameter,
                       geometry::ellipse_diameter_from_area(w.area, w.short_diameter, w.pi));
        }}});

  const Given side1 = asked("side1", entry::parallel_side1_prompt);
  const Given side2 = asked("side2", entry::parallel_side2_prompt);
  add(named(figures, "trapezoid"), "",
      {{{area, side1, side2},
        [](W& w) {
          return store(w.height, geometry::trapezoid_height_from_area(w.area, w.parallel_side1,
                                                                      w.parallel_side2));
        }},
       {{area, side1, height},
        [](W& w) {
          return store(w.parallel_side2,
                       geometry::trapezoid_side_from_area(w.area, w.parallel_side1, w.height));
        }},
       {{area, side2, height}, [](W& w) {
          return store(w.parallel_side1,
                       geometry::trapezoid_side_from_area(w.area, w.parallel_side2, w.height));
        }}});

  add(named(figures, "box"), "",
      {{{volume, length, width},
        [](W& w) {
          return store(w.height, geometry::box_edge_from_volume(w.volume, w.length, w.width));
        }},
       {{volume, length, height},
        [](W& w) {
          return store(w.width, geometry::box_edge_from_volume(w.volume, w.length, w.height));
        }},
       {{volume, width, height}, [](W& w) {
          return store(w.length, geometry::box_edge_from_volume(w.volume, w.width, w.height));
        }}});
}

}  // namespace screens
