// fenzutable: writes the split table's tables, as MjFenZu's own builder makes them from the
// content rule's text, as the source of the constant data the program carries
// (MjFenZu::shared()). The build runs it once, so no start of the program pays for the table.

#include <cstdio>
#include <string>

#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "tablegen/WriteGeneratedSource.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fenzutable OUTPUT.cpp\n");
    return 2;
  }
  const mj::MjFenZu table = mj::MjFenZu::fromConfigText(mj::MjFenZu::generateConfigText());
  if (table.lineCount() == 0) {
    std::fprintf(stderr, "fenzutable: the builder made no lines\n");
    return 1;
  }
  return mj::tablegen::writeGeneratedSource("fenzutable", argv[1], table.tablesSource());
}
