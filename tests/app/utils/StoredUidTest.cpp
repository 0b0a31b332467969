// The uid read back from the main store: older stores wrote it as its digits, newer ones as a
// number; anything else is no uid rather than a made-up one.
#include "app/utils/StoredUid.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

struct StoredUidCase {
  std::string name;
  Value stored;
  std::optional<std::int64_t> uid;
};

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

INSTANTIATE_TEST_SUITE_P(
    Forms, StoredUidTest,
    ::testing::Values(StoredUidCase{"Number", Value(10086), 10086}, StoredUidCase{"Digits", Value("20017"), 20017},
                      StoredUidCase{"EmptyText", Value(""), std::nullopt},
                      StoredUidCase{"NotANumber", Value("guest"), std::nullopt},
                      StoredUidCase{"Nothing", Value(), std::nullopt},
                      StoredUidCase{"TooLong", Value("99999999999999999999999"), std::nullopt}),
    [](const ::testing::TestParamInfo<StoredUidCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mj
