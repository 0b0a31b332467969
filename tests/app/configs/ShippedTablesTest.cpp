// Every shipped table file parses, and every table these readers know has the form they expect
// and only points at ids that exist. A failure names the file and the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/TableChecks.h"
#include "support/ShippedTableFaults.h"

namespace mj {
namespace {

// Resolved from the running binary, not the working directory, so the tests can be started from
// anywhere: /proc/self/exe is a Linux link to the executable, and for /b/tests/run the tables lie
// under /b/tests/res. read_symlink throws where that link can't be read, which ends the calling
// test.
std::filesystem::path tableFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res" / excel::kExcelPath;
}

TEST(ShippedTables, EveryFileParsesAsJson) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tableFolder())) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    // Opened as binary so the parser sees the bytes as stored. A file that can't be opened reaches
    // the parser as an empty text, not as an open error.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    EXPECT_TRUE(Value::parseJson(bytes.str(), &error).has_value()) << entry.path().filename() << ": " << error;
  }
  // Without a lower bound an empty folder would pass, as the loop would check nothing. The count
  // may exceed the checked modules, because files that no check knows are still parsed above.
  EXPECT_GE(files, excel::checkedModules().size());
}

// Each problem becomes a failure of its own, so one run lists the whole set; the strings carry the
// table and row themselves.
TEST(ShippedTables, FormsAndCrossReferencesHold) {
  const auto problems = excel::checkShippedTables();
  for (const auto& p : problems) ADD_FAILURE() << p;
}

// Goes from the names to the files, which the count above cannot do: a misspelled module beside an
// extra file would still satisfy that count.
TEST(ShippedTables, EveryCheckedModuleIsAFile) {
  for (const auto& name : excel::checkedModules()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(tableFolder() / (name + ".json"))) << name;
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

using testing::row;
using testing::TableFault;

// Faults brought into the shipped tables, each with the words of the problem it must raise.
const TableFault kInjectedFaults[] = {
    {"HallConfig", [](Value& t) { row(t, 3).set("priority", "1"); },
     "HallConfig row 3: column `priority` is not a whole number"},
    {"HallConfig", [](Value& t) { row(t, 1).set("priority", 3); }, "share a priority"},
    {"RoomClientConfig", [](Value& t) { row(t, 1).set("hallId", 104); }, "names hall 104, which HallConfig lacks"},
    {"RoomClientConfig", [](Value& t) { row(t, 1).set("playerCount", 4); }, "room 10101 seats 4, not 2"},
    {"RoomClientConfig", [](Value& t) { row(t, 2).set("roomId", 10112); }, "room 10112 should be 10102"},
    {"HallAiConfig", [](Value& t) { row(t, 1).set("playerKDict", "PlayerAiKConfig99"); },
     "names the table PlayerAiKConfig99"},
    {"HallAiConfig", [](Value& t) { row(t, 1).set("hallId", 104); }, "HallAiConfig hall 104: no such hall"},
    {"AiRoomConfig", [](Value& t) { t.mutableItems().pop_back(); }, "no row for room 10616"},
    {"PlayerAiKConfig20", [](Value& t) { row(t, 1).set("randomDrawWeight", 21); },
     "PlayerAiKConfig20 row 1: draw weights sum to 101"},
    {"PlayerAiKConfig20", [](Value& t) { row(t, 12).slot("dealIdWeight").set("31", 0); },
     "PlayerAiKConfig20 row 12: deal id 31 is neither"},
    {"RobotAiKTingConfig31", [](Value& t) { t.mutableItems().erase(t.mutableItems().begin() + 5); },
     "RobotAiKTingConfig31 row 6: k -5 where -6 belongs"},
    {"CardLevelConfig205", [](Value& t) { row(t, 2).set("weight", -5); },
     "CardLevelConfig205 row 2: a negative weight"},
    {"DealCardModelRavaravConfig", [](Value& t) { row(t, 6).slot("dealIdWeight").erase("22"); },
     "model 4 lists no weight for deal id 22"},
    {"DealCardModelGuobiaoTwoConfig", [](Value& t) { row(t, 1).set("cardTypes", Value::list({2})); },
     "DealCardModelGuobiaoTwoConfig model 2: built 12 tiles"},
    {"DealCardModelGYZJConfig", [](Value& t) { row(t, 1).set("pairType", 3); },
     "DealCardModelGYZJConfig row 1: `pairType` is not 0, 1 or 2"},
    {"SingleRoomRobotConfig",
     [](Value& t) {
       row(t, 1).set("robotUids", Value::list({-1001, -1099, -1013}));
     },
     "robot -1099 has no profile"},
    {"SingleRoomRobotConfig", [](Value& t) { row(t, 1).set("roomId", 10199); },
     "SingleRoomRobotConfig room 10199: no such room"},
    {"FKXZTutorialActionConfig", [](Value& t) { row(t, 23).set("cardId", 9); },
     "tutorial hall 904: tile 9 is dealt or drawn 5 times"},
    {"FKXZTutorialActionConfig", [](Value& t) { row(t, 4).set("uid", -1001); }, "step 4: uid -1001 is not seated"},
    {"GameTutorialSeatConfig", [](Value& t) { row(t, 2).slot("topCards").mutableItems().pop_back(); },
     "GameTutorialSeatConfig row 2: column `topCards` holds 12 tiles"},
    {"GameTypeGuideConfig", [](Value& t) { t.slot("3").set("id", 4); },
     "GameTypeGuideConfig key \"3\": `id` 4 differs from its key"},
    {"RobotChatConfig", [](Value& t) { row(t, 1).slot("chatTypeArr").mutableItems()[0].set("id", 13); },
     "chat entry 0:13 names no phrase or face"},
    {"FaceConfig", [](Value& t) { std::swap(row(t, 1), row(t, 2)); }, "FaceConfig row 1: face 2 out of place"},
    {"RobotOperateTimeConfig", [](Value& t) { row(t, 2).slot("otherTimeWeight").mutableItems()[0].set("weight", 1.5); },
     "RobotOperateTimeConfig row 2: column `otherTimeWeight` holds an entry"},
    {"MaJiaParamsConfig", [](Value& t) { t.set("payInterval", 10); },
     "parameter `payInterval` is also in GameParamsConfig"},
    {"ActionConfig", [](Value& t) { row(t, 2).set("id", 1); }, "ActionConfig row 2: action id 1 appears twice"},
};

// Adds nothing to the base: the empty class only gives these cases a suite name of their own, to
// which TEST_P and the instantiation below bind.
class InjectedFault : public testing::TableFaultTest {};

// Runs once for each entry of the array: the table's name, the edit made to it, and the words the
// resulting problem must have. With `randomDrawWeight` at 21, for instance, the row's draw weights
// come to 101, and that sum must appear in the message.
TEST_P(InjectedFault, IsNamedByTheCheck) { expectNamedByTheCheck(GetParam()); }

// GoogleTest needs a distinct name for each parameter, and several entries edit the same table,
// such as the two for HallConfig, so the name generator has to yield more than the table's name
// alone.
INSTANTIATE_TEST_SUITE_P(ShippedTables, InjectedFault, ::testing::ValuesIn(kInjectedFaults), testing::tableFaultName);

}  // namespace
}  // namespace mj
