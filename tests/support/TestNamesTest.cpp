// Every case of a parameterised test is listed by a name that says what it checks: a bare index
// or a byte dump of the parameter tells a reader of a failure report nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace mj {
namespace {

bool endsWithIndex(const std::string& name) {
  const auto slash = name.rfind('/');
  if (slash == std::string::npos || slash + 1 == name.size()) return false;
  for (std::size_t i = slash + 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

TEST(TestNames, EveryParameterisedCaseIsNamedAndPrintsItsParameter) {
  std::vector<std::string> unnamed;
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(t);
      const std::string full = std::string(suite.name()) + "." + test.name();
      const char* param = test.value_param();
      if (!param) continue;
      if (endsWithIndex(test.name())) unnamed.push_back(full + " (a bare index)");
      if (std::string(param).find("-byte object <") != std::string::npos) unnamed.push_back(full + " (a byte dump)");
    }
  }
  EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

}  // namespace
}  // namespace mj
