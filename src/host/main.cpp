#include "host/application.h"
#include "host/dispatch/heap.h"

#include <clocale>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  quor::limit_heap_arenas();
  // Numbers written as text (CSV, backups) always use "." whatever the user's locale.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  try {
    return quor::run_application(argc, argv);
  } catch (...) {
    std::fputs("QUOR stopped on an unexpected failure\n", stderr);
    return 101;
  }
}
