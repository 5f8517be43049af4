// Stands in for the browser in the start-up benchmark: the first thing it
// does is tell its starter that it runs, by one byte on standard output.

#include <unistd.h>

int main() {
  const char running = 'r';
  return ::write(STDOUT_FILENO, &running, 1) == 1 ? 0 : 1;
}
