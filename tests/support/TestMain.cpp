// The test binary's entry: the cases as gtest runs them, or (under ctest, started by the test
// launcher) the process the cases are forked from (support/ForkedTests.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/ForkedTests.h"

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], mj::testing::kServeForkedTests) == 0) {
    // gtest's start (the registration of every parameterised case, milliseconds of it) made once
    // for every case forked from this process; each case reads its own flags.
    int programOnly = 1;
    ::testing::InitGoogleTest(&programOnly, argv);
    return mj::testing::serveForkedTests(argv[2], argv[3], std::atoi(argv[4]));
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
