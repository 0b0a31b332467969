/*
 * Checks the hand and adornment tables as callers see them: which rows are shipped, what a look-up
 * by id answers, and what happens when the files are damaged or absent. Some tests read the real
 * configuration, while others put an in-memory file reader in place for the length of one scope.
 * That reader is process-wide, so a test that needs it builds the fake before it asks a manager
 * for rows. A hand look-up with an unknown id falls back to id 1, whereas an adornment look-up
 * gives null.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/equip/EquipManager.h"
#include "app/configs/equip/HandConfig.h"

namespace mj {
namespace {

// Serves the two configuration files from memory, restoring the real ones afterwards.
class FakeConfigFiles {
 public:
  // The reset comes first so that tables already read from the real files cannot answer for the
  // ones given here. The reader captures this, so the object must stay where it was built for as
  // long as the reader is installed.
  explicit FakeConfigFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {
    equip::resetConfigForTests();
    equip::setFileReader([this](const std::string& path) -> std::optional<std::string> {
      auto it = files_.find(path);
      if (it == files_.end()) return std::nullopt;
      return it->second;
    });
  }
  ~FakeConfigFiles() {
    // The reader has to go before files_ is destroyed, since it looks into this object. The second
    // reset drops the rows of the fake files, so the next test reads the real ones again.
    equip::setFileReader(nullptr);
    equip::resetConfigForTests();
  }

 private:
  std::map<std::string, std::string> files_;
};

TEST(EquipManager, ShippedRowsInOrder) {
  ASSERT_TRUE(equip::configProblems().empty()) << equip::configProblems().front();
  const std::pair<std::int64_t, std::string> hands[] = {
      {1, "app.configs.equip.hand_default"},        {3001, "app.configs.equip.hand_panhh"},
      {3002, "app.configs.equip.hand_qiangzhuang"}, {3003, "app.configs.equip.hand_xianxi"},
      {3004, "app.configs.equip.hand_heishsh"},     {3005, "app.configs.equip.hand_mao"},
      {3006, "app.configs.equip.hand_jiqishou"}};
  const auto& handRows = equip::handConfig();
  // Asserted rather than expected: the loop indexes hands by the row number, so a longer table
  // would read past its end.
  ASSERT_EQ(handRows.size(), std::size(hands));
  for (std::size_t i = 0; i < handRows.size(); ++i) {
    EXPECT_EQ(handRows[i]->id, hands[i].first);
    EXPECT_EQ(handRows[i]->path, hands[i].second);
  }
  struct Adorn {
    std::int64_t id;
    const char* name;
    std::int64_t type;
  };
  const Adorn adorns[] = {{3101, "jz_huangbs", kAdornJZ},  {3102, "jz_lanbs", kAdornJZ}, {3103, "jz_zuan", kAdornJZ},
                          {3104, "jz_qinglong", kAdornJZ}, {3105, "jz_jin", kAdornJZ},   {3201, "ws_chibang", kAdornWS},
                          {3202, "ws_kulou", kAdornWS},    {3203, "ws_long", kAdornWS}};
  const auto& adornRows = equip::adornConfig();
  ASSERT_EQ(adornRows.size(), std::size(adorns));
  for (std::size_t i = 0; i < adornRows.size(); ++i) {
    EXPECT_EQ(adornRows[i]->id, adorns[i].id);
    EXPECT_EQ(adornRows[i]->name, adorns[i].name);
    EXPECT_EQ(adornRows[i]->type, adorns[i].type);
  }
}

TEST(EquipManager, HandLookupsFallBackToThePlainHand) {
  EquipManager equip;
  EXPECT_EQ(equip.getHandConfig(3003)->path, "app.configs.equip.hand_xianxi");
  EXPECT_EQ(equip.getHandConfig(3006)->id, 3006);
  // 3101 is a real id, but an adornment's, so it misses among the hands just as 0, -1 and an empty
  // optional do.
  for (std::optional<std::int64_t> id : {std::optional<std::int64_t>(3101), std::optional<std::int64_t>(0),
                                         std::optional<std::int64_t>(-1), std::optional<std::int64_t>()}) {
    EXPECT_EQ(equip.getHandConfig(id)->id, 1);
    EXPECT_EQ(equip.getHandConfig(id)->path, "app.configs.equip.hand_default");
  }
}

TEST(EquipManager, AdornLookups) {
  EquipManager equip;
  const AdornConfigRowPtr ring = equip.getAdornConfig(3104);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->name, "jz_qinglong");
  EXPECT_EQ(ring->type, kAdornJZ);
  EXPECT_EQ(equip.getAdornConfig(3203)->name, "ws_long");
  // Both are hand ids. An adornment has no plain fallback, so an id outside its own table gives
  // null.
  EXPECT_EQ(equip.getAdornConfig(1), nullptr);
  EXPECT_EQ(equip.getAdornConfig(3006), nullptr);
}

TEST(EquipManager, LookupsShareOneRowObject) {
  EquipManager a;
  EquipManager b;
  EXPECT_EQ(a.getHandConfig(3002).get(), a.getHandConfig(3002).get());
  EXPECT_EQ(a.getHandConfig(3002).get(), b.getHandConfig(3002).get());
  EXPECT_EQ(a.getAdornConfig(3101).get(), b.getAdornConfig(3101).get());
  // Unknown ids answer with the very row of id 1.
  EXPECT_EQ(a.getHandConfig(999).get(), a.getHandConfig(1).get());
}

TEST(EquipManager, RegistryGetterAndClear) {
  EquipManager& first = gMgr().getEquipManager();
  EXPECT_EQ(first.getHandConfig(3005)->path, "app.configs.equip.hand_mao");
  EXPECT_EQ(first.getHandConfigDict().size(), 7u);
  EXPECT_EQ(&gMgr().getEquipManager(), &first);
  gMgr().clearManager(ManagerPath::kEquipManager);
  EXPECT_FALSE(gMgr().hasManager(ManagerPath::kEquipManager));
  EquipManager& fresh = gMgr().getEquipManager();
  EXPECT_EQ(fresh.getHandConfigDict().size(), 7u);
  EXPECT_EQ(fresh.getAdornConfigDict().size(), 8u);
  EXPECT_EQ(fresh.getHandConfig(3005)->path, "app.configs.equip.hand_mao");
}

TEST(EquipManager, ReplacedMaps) {
  EquipManager equip;
  EquipManager::HandConfigDict hands;
  hands[1] = std::make_shared<const HandConfigRow>(HandConfigRow{1, "app.configs.equip.hand_test"});
  equip.setHandConfigDict(hands);
  // The replaced map holds id 1 alone, so 3001 falls back to that row and not to the shipped one.
  EXPECT_EQ(equip.getHandConfig(3001)->path, "app.configs.equip.hand_test");
  equip.setAdornConfigDict({});
  // An emptied map is built again from the tables on the next look-up.
  EXPECT_EQ(equip.getAdornConfig(3101)->name, "jz_huangbs");
}

TEST(EquipManager, RowsWithoutIdAreSkippedAndLaterRowsWin) {
  FakeConfigFiles files({{"configs/equip/HandConfig.json",
                          R"([{"id": 1, "path": "app.configs.equip.hand_a"}, {"path": "app.configs.equip.hand_b"},
                              {"id": 7, "path": "app.configs.equip.hand_c"}, {"id": 7, "path": "app.configs.equip.hand_d"}])"},
                         {"configs/equip/AdornConfig.json", R"([{"id": 5, "name": "jz_x", "type": 1}])"}});
  EquipManager equip;
  // Four rows give two entries: the one without an id is dropped, and the two with id 7 share a
  // key, where the later path replaces the earlier.
  EXPECT_EQ(equip.getHandConfigDict().size(), 2u);
  EXPECT_EQ(equip.getHandConfig(7)->path, "app.configs.equip.hand_d");
  EXPECT_EQ(equip.getHandConfig(8)->path, "app.configs.equip.hand_a");
  EXPECT_EQ(equip.getAdornConfig(5)->name, "jz_x");
  EXPECT_TRUE(equip::configProblems().empty());
}

TEST(EquipManager, BadRowsAreRefusedAndLogged) {
  FakeConfigFiles files(
      {{"configs/equip/HandConfig.json",
        R"([{"id": 3001, "path": "app.configs.equip.hand_ok"}, {"id": 3002, "path": "../../etc/passwd"},
                              {"id": 3003, "path": "app.other.hand"}, {"id": "x", "path": "app.configs.equip.hand_y"}])"},
       {"configs/equip/AdornConfig.json",
        R"([{"id": 3101, "name": "jz/../x", "type": 1}, {"id": 3102, "name": "jz_ok", "type": 1}])"}});
  EquipManager equip;
  // Of the four hand rows just 3001 is kept: 3002 has a file path instead of a module name, 3003
  // lies outside app.configs.equip, and the last has text for its id.
  EXPECT_EQ(equip.getHandConfigDict().size(), 1u);
  EXPECT_EQ(equip.getHandConfig(3001)->path, "app.configs.equip.hand_ok");
  // Neither the refused row nor a row 1: the built-in plain hand answers.
  EXPECT_EQ(equip.getHandConfig(3002)->path, "app.configs.equip.hand_default");
  EXPECT_EQ(equip.getAdornConfig(3101), nullptr);
  EXPECT_EQ(equip.getAdornConfig(3102)->name, "jz_ok");
  // Three hand rows and one adornment row were refused, with one entry for each.
  EXPECT_EQ(equip::configProblems().size(), 4u);
}

TEST(EquipManager, MissingTablesStillGiveThePlainHand) {
  FakeConfigFiles files(std::map<std::string, std::string>{{"configs/equip/AdornConfig.json", "not json"}});
  EquipManager equip;
  EXPECT_EQ(equip.getHandConfig(3001)->id, 1);
  EXPECT_EQ(equip.getHandConfig(3001)->path, "app.configs.equip.hand_default");
  EXPECT_EQ(equip.getAdornConfig(3101), nullptr);
  // One entry for the absent hand file and one for the adornment text that does not parse.
  EXPECT_EQ(equip::configProblems().size(), 2u);
}

}  // namespace
}  // namespace mj
