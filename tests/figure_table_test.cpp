// The figure table: the screens and drawings find a figure by its shape, `solve` by its name.
#include "catalogue/figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FigureTable, FindsEachFigureByItsShapeAndByItsName) {
  std::set<std::string_view> names;
  for (const catalogue::Figure& figure : catalogue::figure_table()) {
    SCOPED_TRACE(std::string(figure.name));
    EXPECT_EQ(&catalogue::figure_of(figure.shape), &figure);
    EXPECT_EQ(catalogue::find_figure(figure.name), &figure);
    EXPECT_TRUE(names.insert(figure.name).second);
    // Each derived choice comes to a menu choice of its own figure, with its sheet.
    for (const catalogue::Choice& choice : figure.choices) {
      ASSERT_NE(choice.sheet, nullptr);
      if (choice.derived()) {
        EXPECT_EQ(catalogue::menu_choice_for(figure, choice).sheet, choice.sheet);
      }
    }
  }
}

}  // namespace
