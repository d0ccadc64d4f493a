// The benchmarks' floor for a curses program: it draws the screens it is given, one after
// another, and nothing else. Each file holds one screen as UTF-8 rows; the first is drawn at
// start, each key draws the next, Esc or a key after the last one ends the program. A screen is
// read only when it is drawn, so that the program's memory is that of curses and one screen
// however many it is given.
//
//   minimal_curses SCREEN_FILE...
//
// Every cell is yellow on blue, as the calculator draws most of its screens, so the bytes it
// writes compare with the calculator's for the same change.
#include <clocale>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

namespace {

std::vector<std::wstring> read_screen(const char* path) {
  std::ifstream in(path);
  std::vector<std::wstring> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::wstring row(line.size() + 1, L'\0');
    const std::size_t n = std::mbstowcs(row.data(), line.c_str(), row.size());
    row.resize(n == static_cast<std::size_t>(-1) ? 0 : n);
    rows.push_back(row);
  }
  return rows;
}

void draw(const std::vector<std::wstring>& rows) {
  for (int y = 0; y < LINES; ++y) {
    const std::wstring row =
        y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : std::wstring();
    for (int x = 0; x < COLS; ++x) {
      const wchar_t text[2] = {
          x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : L' ', L'\0'};
      cchar_t cell;
      setcchar(&cell, text, A_NORMAL, 1, nullptr);
      mvwadd_wch(stdscr, y, x, &cell);
    }
  }
  wrefresh(stdscr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: minimal_curses SCREEN_FILE...\n");
    return 2;
  }
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(50);
  if (has_colors() && start_color() == OK) {
    init_pair(1, static_cast<short>(COLORS >= 16 ? 11 : COLOR_YELLOW), COLOR_BLUE);
  }
  int shown = 1;
  draw(read_screen(argv[shown]));
  for (;;) {
    const int key = wgetch(stdscr);
    if (key == 27 || key == ERR || ++shown == argc) break;
    draw(read_screen(argv[shown]));
  }
  endwin();
  return 0;
}
