/* A plain ncurses program that echoes the keys typed, a Backspace erasing the last one, until
   Enter at the start of a line: what a typed key costs at the least, for bench/terminal_keys. */
#include <curses.h>
#include <locale.h>

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  nonl();
  int typed = 0;
  for (;;) {
    const int key = getch();
    if (key == '\r' && typed == 0) break;
    if (key == 0x7F || key == 0x08 || key == KEY_BACKSPACE) {
      if (typed == 0) continue;
      --typed;
      int row, column;
      getyx(stdscr, row, column);
      mvaddch(row, column - 1, ' ');
      move(row, column - 1);
    } else if (key == '\r') {
      addch('\n');
      typed = 0;
    } else {
      addch((chtype)key);
      ++typed;
    }
    refresh();
  }
  endwin();
  return 0;
}
