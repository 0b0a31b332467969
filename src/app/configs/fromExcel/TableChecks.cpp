/*
 * Cross-checks the game's tables against one another and gathers the findings as text lines in one
 * list, carrying on after a finding instead of stopping. checkShippedTables builds the hall table
 * once and hands it to the checks that resolve hall ids, while other tables are built afresh where
 * a check needs them. Building a table object also checks its own rows; `take` copies those
 * problems into the shared list, and the checks then add what shows only when tables are compared.
 * checkedModules lists module names separately, and the checks do not consult it.
 */
#include "app/configs/fromExcel/TableChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/ContentTableChecks.h"
#include "app/configs/fromExcel/DealModelTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TutorialTables.h"

namespace mj::excel {
namespace {

std::string str(std::int64_t v) { return std::to_string(v); }

void take(Problems& into, const Problems& from) { into.insert(into.end(), from.begin(), from.end()); }

// The two parameter tables must have no key in common. The clash is looked for from the brand side
// only, which is enough because a shared key is found from either side.
void checkParams(Problems& p) {
  const Value& game = table("GameParamsConfig");
  const Value& brand = table("MaJiaParamsConfig");
  // The pairs hold pointers, so the loop looks at the tables themselves and does not copy them.
  for (const auto& [name, t] : {std::pair{"GameParamsConfig", &game}, std::pair{"MaJiaParamsConfig", &brand}}) {
    if (!t->isMap()) p.push_back(std::string(name) + ": not one record of parameters");
  }
  for (const auto& [key, v] : brand.entries()) {
    if (game.has(key)) p.push_back("MaJiaParamsConfig: parameter `" + key + "` is also in GameParamsConfig");
  }
}

// Reads every action row for its form and requires ids to be unique. The set lives outside the row
// callback so that it remembers ids across rows.
void checkActions(Problems& p) {
  std::set<std::int64_t> ids;
  forEachRow("ActionConfig", table("ActionConfig"), p, [&](RowReader& r, std::size_t) {
    const auto id = r.integer("id");
    // The name is read only so that the reader can report a bad one; its value is dropped.
    r.text("name");
    // r.ok() comes first so that a row that failed to read never puts its id in the set, where it
    // could make a good row look like a repeat.
    if (r.ok() && !ids.insert(id).second) r.problem("action id " + str(id) + " appears twice");
  });
}

// Rooms of every A/B set against the halls.
void checkRooms(Problems& p, const HallTable& halls) {
  // Both sets come from the same module, so the catalogue is built twice with a different set
  // number.
  for (std::int64_t ab : {0, 1}) {
    RoomCatalogue rooms(table(RoomCatalogue::kModule), ab);
    // The catalogue's own problems are taken for set 0 only, which keeps a problem found in both
    // builds from being listed twice.
    if (ab == 0) take(p, rooms.problems());
    const std::string where = std::string(RoomCatalogue::kModule) + " set " + str(ab) + ": room ";
    for (const auto& room : rooms.all()) {
      const HallRow* hall = halls.find(room.hallId);
      if (!hall) {
        p.push_back(where + str(room.roomId) + " names hall " + str(room.hallId) + ", which HallConfig lacks");
        // The remaining checks of a room all read its hall, so a room without one is left here.
        continue;
      }
      const bool tutorial = hall->modeType == HallTable::kTutorialMode;
      // A room id is its hall id times 100 plus an ending. Level 3 of hall 12 is 1203 in set 0 and
      // 1213 in set 1, while a tutorial room is 1299 in either set, whatever its level.
      const std::int64_t expectedId =
          tutorial ? hall->id * 100 + 99 : hall->id * 100 + (ab == 1 ? 10 : 0) + room.roomLevel;
      if (room.roomId != expectedId) p.push_back(where + str(room.roomId) + " should be " + str(expectedId));
      if (room.modeType != hall->modeType || room.gameType != hall->gameType || room.isSingle != hall->isSingle) {
        p.push_back(where + str(room.roomId) + " differs from its hall in mode, game type or isSingle");
      }
      // Game type 1 is played by two; the others are held to four seats.
      const std::int64_t seats = hall->gameType == 1 ? 2 : 4;
      if (room.playerCount != seats)
        p.push_back(where + str(room.roomId) + " seats " + str(room.playerCount) + ", not " + str(seats));
      // A max of -1 is exempt from the comparison, so it passes with any min. A max equal to the
      // min passes too.
      if (room.max != -1 && room.max < room.min) p.push_back(where + str(room.roomId) + " has a max below its min");
    }
    // The reverse direction: each hall must have at least one room in this set, and its rooms must
    // come in strictly rising level, so two rooms of equal level are reported as well.
    for (const auto& hall : halls.rows()) {
      auto list = rooms.rooms(hall.id);
      if (list.empty()) p.push_back(where + "none for hall " + str(hall.id));
      // Starting at 1 compares each room with its predecessor and makes the loop do nothing for an
      // empty or one-room list.
      for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i]->roomLevel <= list[i - 1]->roomLevel)
          p.push_back(where + str(list[i]->roomId) + " is not above the room before it");
      }
    }
  }
}

// A hall may point to the tutorial hall for its game. The target must exist, be in tutorial mode
// and share the game type.
void checkHalls(Problems& p, const HallTable& halls) {
  for (const auto& hall : halls.rows()) {
    // 0 stands for no tutorial hall, so there is nothing to resolve.
    if (hall.tutorialHallId == 0) continue;
    const HallRow* tutorial = halls.find(hall.tutorialHallId);
    // The null test must stay first, since the other two conditions read through the pointer.
    if (!tutorial || tutorial->modeType != HallTable::kTutorialMode || tutorial->gameType != hall.gameType) {
      p.push_back("HallConfig: hall " + str(hall.id) + " names tutorial hall " + str(hall.tutorialHallId) +
                  ", not a tutorial hall of its game");
    }
  }
}

// Follows each AI row to the tables it names and on to the deal models, then compares the AI rooms
// with the halls that have an AI row and with the room catalogue.
void checkAi(Problems& p, const HallTable& halls) {
  HallAiTable ai(table(HallAiTable::kModule));
  take(p, ai.problems());
  for (const auto& [hallId, row] : ai.rows()) {
    const std::string where = "HallAiConfig hall " + str(hallId);
    const HallRow* hall = halls.find(hallId);
    // An unknown hall is reported but does not end the row's checks: the tables it names can still
    // be read. Only the deal check further down needs the hall.
    if (!hall) p.push_back(where + ": no such hall in HallConfig");
    // The after-ready card-level tables are named but no draw reads them.
    for (const auto* name :
         {&row.cardLevelWeightList, &row.playerKDict, &row.playerKTingDict, &row.robotKDict, &row.robotKTingDict}) {
      if (!exists(*name)) p.push_back(where + ": names the table " + *name + ", which does not exist");
    }
    take(p, CardLevelTable(table(row.cardLevelWeightList), row.cardLevelWeightList).problems());
    // This table is kept in a variable because its rows are walked below; the other four are built
    // only for their problems.
    PlayerKTable before(table(row.playerKDict), row.playerKDict);
    take(p, before.problems());
    take(p, PlayerKTable(table(row.playerKTingDict), row.playerKTingDict).problems());
    take(p, RobotKTable(table(row.robotKDict), row.robotKDict).problems());
    take(p, RobotKTable(table(row.robotKTingDict), row.robotKTingDict).problems());
    // The hall's game type selects the deal module, so without a hall the deal ids cannot be
    // checked.
    if (!hall) continue;
    // Every deal id a K row can draw must find a model of the hall's variant.
    const auto dealModule = DealModelTable::moduleForGameType(hall->gameType);
    DealModelTable deals(table(dealModule), dealModule);
    for (const auto& [k, kRow] : before.rows()) {
      for (const auto& [dealId, weight] : kRow.dealIdWeight) {
        // Deal id 0 and entries without a positive weight are not required to have a model.
        if (dealId == 0 || weight <= 0) continue;
        std::int64_t sum = 0;
        // One model with a positive weight is enough: weights 0, 3 and 0 sum to 3 and pass, while
        // a sum of 0 leaves nothing to choose for that deal id.
        for (const auto& m : deals.models()) sum += m.weightFor(dealId);
        if (sum <= 0)
          p.push_back(row.playerKDict + " k " + str(k) + ": deal id " + str(dealId) + " has no model in " +
                      std::string(dealModule));
      }
    }
  }
  AiRoomTable rooms(table(AiRoomTable::kModule));
  take(p, rooms.problems());
  // An AI room may belong to either A/B set, so both catalogues are built and a room is reported
  // only when neither has it.
  RoomCatalogue set0(table(RoomCatalogue::kModule), 0);
  RoomCatalogue set1(table(RoomCatalogue::kModule), 1);
  // Collects the room ids for two uses: finding repeats in this loop and finding missing rows in
  // the last one.
  std::set<std::int64_t> seen;
  for (const auto& [roomId, c] : rooms.rows()) {
    if (!seen.insert(roomId).second) p.push_back("AiRoomConfig: room " + str(roomId) + " appears twice");
    // Dividing by 100 undoes the room numbering: 1203 and 1213 both lead to hall 12.
    if (!ai.find(roomId / 100)) p.push_back("AiRoomConfig: room " + str(roomId) + " lies in a hall without an AI row");
    if (!set0.find(roomId) && !set1.find(roomId))
      p.push_back("AiRoomConfig: room " + str(roomId) + " is not in RoomClientConfig");
  }
  for (const auto& [hallId, row] : ai.rows()) {
    // Endings 1 to 6 are the levels of set 0 and 11 to 16 the same levels of set 1. Hall 12
    // therefore needs twelve rows, 1201 to 1206 and 1211 to 1216.
    for (std::int64_t n : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}) {
      if (!seen.contains(hallId * 100 + n)) p.push_back("AiRoomConfig: no row for room " + str(hallId * 100 + n));
    }
  }
}

// Tries out every deal model by building hands from it, because a model can be well formed as a
// row and still fail to yield a full hand.
void checkDeals(Problems& p) {
  // These are the game types whose deal modules are tried; a new module has to be added here to be
  // covered.
  for (std::int64_t gameType : {1, 2, 3, 5}) {
    const auto module = DealModelTable::moduleForGameType(gameType);
    DealModelTable deals(table(module), module);
    take(p, deals.problems());
    for (const auto& model : deals.models()) {
      // Built from a full wall, each model makes a whole prepared hand in any suit order.
      for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeds are fixed at 1 to 12, so a run over the same tables repeats the same draws and a
        // finding can be reproduced.
        Random rng(seed);
        // The wall is made anew for each seed, so no attempt depends on tiles used by an earlier
        // one.
        TileCopies copies = DealModelTable::fullCopies(gameType);
        // Game type 1 keeps the fixed suit mapping. The others draw theirs from the same generator
        // before the tiles, so the order of these calls is part of what a seed reproduces.
        const SuitMap suits = gameType == 1 ? kSameSuits : DealModelTable::randomSuits(rng);
        const auto tiles = model.buildTiles(copies, suits, rng);
        if (tiles.size() != 13 && tiles.size() != 14) {
          p.push_back(std::string(module) + " model " + str(model.id) + ": built " +
                      str(static_cast<std::int64_t>(tiles.size())) + " tiles from a full wall");
          // Leaves only the seed loop: a failing model is listed once, not up to twelve times, and
          // the next model is still tried.
          break;
        }
      }
    }
  }
}

// Ties the robot seats to their rooms and profiles, then reads the timing, losing and chat tables
// for their own problems.
void checkRobots(Problems& p) {
  SingleRobotInfoTable info(table(SingleRobotInfoTable::kModule));
  SingleRoomRobotTable seats(table(SingleRoomRobotTable::kModule));
  take(p, info.problems());
  take(p, seats.problems());
  RoomCatalogue set0(table(RoomCatalogue::kModule), 0);
  RoomCatalogue set1(table(RoomCatalogue::kModule), 1);
  for (const auto& row : seats.rows()) {
    const std::string where = "SingleRoomRobotConfig room " + str(row.roomId);
    // Set 0 is asked first and set 1 only when it lacks the room, so a row may name a room of
    // either set.
    const RoomRow* room = set0.find(row.roomId) ? set0.find(row.roomId) : set1.find(row.roomId);
    if (!room) p.push_back(where + ": no such room");
    else if (room->hallId != row.hallId) p.push_back(where + ": hall " + str(row.hallId) + " is not the room's");
    // Three is the number of opponents at a table of four.
    if (row.robotUids.size() < 3) p.push_back(where + ": fewer than three robots");
    for (auto uid : row.robotUids) {
      if (!info.find(uid)) p.push_back(where + ": robot " + str(uid) + " has no profile");
    }
  }
  // Online and single play have separate modules of the same form, so both go through the same
  // reader under their own names.
  for (bool single : {false, true}) {
    take(p, RobotOperateTimeTable(
                table(single ? RobotOperateTimeTable::kSingleModule : RobotOperateTimeTable::kOnlineModule),
                single ? RobotOperateTimeTable::kSingleModule : RobotOperateTimeTable::kOnlineModule)
                .problems());
    take(p, RobotConfirmLoseTable(
                table(single ? RobotConfirmLoseTable::kSingleModule : RobotConfirmLoseTable::kOnlineModule),
                single ? RobotConfirmLoseTable::kSingleModule : RobotConfirmLoseTable::kOnlineModule)
                .problems());
  }
  take(p,
       ChatTables(table(ChatTables::kSituationModule), table(ChatTables::kPhraseModule), table(ChatTables::kFaceModule))
           .problems());
}

// Checks the scripts and overlays by game type first, then plays each tutorial hall's script
// against the seats and tiles it starts from.
void checkTutorials(Problems& p, const HallTable& halls) {
  TutorialSeatTable seats(table(TutorialSeatTable::kModule));
  take(p, seats.problems());
  SingleRoomRobotTable roomRobots(table(SingleRoomRobotTable::kModule));
  // All six game types are read here, including any that no tutorial hall uses.
  for (std::int64_t gameType = 1; gameType <= 6; ++gameType) {
    const std::string actions = tutorialActionModule(gameType);
    const std::string guides = tutorialGuideModule(gameType);
    if (!exists(actions)) p.push_back(actions + ": missing");
    if (!exists(guides)) p.push_back(guides + ": missing");
    take(p, TutorialActionScript(table(actions), actions).problems());
    take(p, TutorialGuideTable(table(guides), guides).problems());
  }
  // The action ids a script step may carry; a step with another id is reported below.
  const std::set<std::int64_t> kScriptActions = {2, 3, 4, 8, 10, 11, 12};
  for (const auto& hall : halls.rows()) {
    if (hall.modeType != HallTable::kTutorialMode) continue;
    const std::string where = "tutorial hall " + str(hall.id);
    const TutorialSeatRow* seat = seats.find(hall.id);
    if (!seat) {
      p.push_back(where + ": no row in GameTutorialSeatConfig");
      continue;
    }
    const std::string module = tutorialActionModule(hall.gameType);
    TutorialActionScript script(table(module), module);
    if (script.rows().empty()) p.push_back(module + ": no moves for " + where);
    // The set starts with uid -1000, so its steps pass without it being one of the room's robots.
    std::set<std::int64_t> seated = {-1000};
    // The tutorial room is the hall id times 100 plus 99, the same rule checkRooms enforces: hall
    // 7 seats the robots of room 799.
    for (auto uid : roomRobots.robotIds(hall.id * 100 + 99, 3)) seated.insert(uid);
    // The deal and the scripted draws together never use a tile more than four times.
    std::map<int, int> used;
    for (const auto* hand : {&seat->bottomCards, &seat->rightCards, &seat->topCards, &seat->leftCards}) {
      for (int t : *hand) ++used[t];
    }
    for (const auto& step : script.rows()) {
      if (!seated.contains(step.uid))
        p.push_back(module + " step " + str(step.id) + ": uid " + str(step.uid) + " is not seated in " + where);
      if (!kScriptActions.contains(step.actionId))
        p.push_back(module + " step " + str(step.id) + ": action " + str(step.actionId) + " is not a scripted move");
      // Only actions 2 and 3 bring a tile into the count; the other moves leave it unchanged. The
      // script reader keeps only rows with a tile from 1 to 34, so the narrowing cast loses
      // nothing.
      if (step.actionId == 2 || step.actionId == 3) ++used[static_cast<int>(step.cardId)];
    }
    // A tile dealt three times and drawn twice has a count of 5 and is reported; exactly 4 is
    // allowed.
    for (const auto& [tile, count] : used) {
      if (count > 4) p.push_back(where + ": tile " + str(tile) + " is dealt or drawn " + str(count) + " times");
    }
  }
  take(p, GuideTable(table(GuideTable::kModule)).problems());
  // This reader appends to `p` directly, so no `take` is needed and the returned font is dropped.
  GuideFont::from(table(GuideFont::kModule), p);
  take(p, GameTypeGuideTable(table(GameTypeGuideTable::kModule)).problems());
}

}  // namespace

// The hall table is built first because five of the checks resolve ids in it, and its own problems
// are taken here once. The checks do not depend on each other's findings; their order only sets
// the order of the list.
Problems checkShippedTables() {
  Problems p;
  checkParams(p);
  checkActions(p);
  HallTable halls(table(HallTable::kModule));
  take(p, halls.problems());
  checkHalls(p, halls);
  checkRooms(p, halls);
  checkAi(p, halls);
  checkDeals(p);
  checkRobots(p);
  checkTutorials(p, halls);
  checkContentTables(p, halls);
  return p;
}

// Joins fixed names, the tutorial modules of the six game types, the content modules and the
// tables that the AI rows name. A check added to checkShippedTables needs its module added here
// too, as nothing links the two.
std::vector<std::string> checkedModules() {
  std::vector<std::string> names = {"GameParamsConfig",
                                    "MaJiaParamsConfig",
                                    "ActionConfig",
                                    "HallConfig",
                                    "RoomClientConfig",
                                    "HallAiConfig",
                                    "AiRoomConfig",
                                    std::string(DealModelTable::kGuobiaoTwo),
                                    std::string(DealModelTable::kGuobiaoFour),
                                    std::string(DealModelTable::kRavarav),
                                    std::string(DealModelTable::kGuiYang),
                                    "SingleRobotInfoConfig",
                                    "SingleRoomRobotConfig",
                                    "RobotOperateTimeConfig",
                                    "RobotOperateTimeSingleConfig",
                                    "RobotConfirmLoseConfig",
                                    "RobotConfirmLoseSingleConfig",
                                    "RobotChatConfig",
                                    "PhraseConfig",
                                    "FaceConfig",
                                    "GameTutorialSeatConfig",
                                    "GuideConfig",
                                    "GuideFontConfig",
                                    "GameTypeGuideConfig"};
  for (std::int64_t gameType = 1; gameType <= 6; ++gameType) {
    names.push_back(tutorialActionModule(gameType));
    names.push_back(tutorialGuideModule(gameType));
  }
  for (auto& name : contentModules()) names.push_back(std::move(name));
  // These names come from table data, so editing a hall's AI row can change the result.
  HallAiTable ai(table(HallAiTable::kModule));
  for (const auto& [hallId, row] : ai.rows()) {
    for (const auto* name :
         {&row.cardLevelWeightList, &row.playerKDict, &row.playerKTingDict, &row.robotKDict, &row.robotKTingDict}) {
      // Several halls may name the same table; the search keeps such a name from being added
      // again.
      if (std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
    }
  }
  return names;
}

}  // namespace mj::excel
