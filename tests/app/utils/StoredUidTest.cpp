// The uid read back from the main store: older stores wrote it as its digits, newer ones as a
// number; a text that is no number is no uid rather than a made-up one, and a store without one
// reads its first-run value, 0.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/StoredUid.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

struct StoredUidCase {
  std::string name;
  Value stored;
  std::optional<std::int64_t> uid;
};
void PrintTo(const StoredUidCase& c, std::ostream* os) { *os << c.name << " (" << c.stored.toString() << ")"; }

class StoredUidTest : public ::testing::TestWithParam<StoredUidCase> {
 protected:
  void SetUp() override {
    player = std::make_shared<UserDefaultManager>();
    player->init();
    bindStores(player, nullptr);
  }
  std::shared_ptr<UserDefaultManager> player;
};

TEST_P(StoredUidTest, ReadsTheStoredUid) {
  setValue(kUid, GetParam().stored);
  EXPECT_EQ(storedUid(), GetParam().uid);
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredUidTest,
                         ::testing::Values(StoredUidCase{"Number", Value(10086), 10086},
                                           StoredUidCase{"Digits", Value("20017"), 20017},
                                           StoredUidCase{"EmptyText", Value(""), std::nullopt},
                                           StoredUidCase{"NotANumber", Value("guest"), std::nullopt},
                                           StoredUidCase{"Unset", Value(), 0},
                                           StoredUidCase{"TooLong", Value("99999999999999999999999"), std::nullopt}),
                         [](const ::testing::TestParamInfo<StoredUidCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mj
