#pragma once
// The robots' tables: single-player robot profiles and the robots of each room, how long a
// robot takes over a move, what a broke robot answers, and the chat situations, phrases and
// faces (the phrases and faces are also the player's quick chat).

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct RobotProfile {
  std::int64_t uid = 0;
  std::string nickname;
  std::int64_t sex = 0;  // 1 male, 0 female
  std::int64_t lv = 1;
  std::int64_t title = 0;
  std::string city;
};

class SingleRobotInfoTable {
 public:
  static constexpr std::string_view kModule = "SingleRobotInfoConfig";
  // What a seat without a profile row shows.
  static constexpr std::string_view kUnknownNickname = "雀友";
  static constexpr std::string_view kSelfNickname = "自己";
  static constexpr std::string_view kUnknownTitleName = "雀坛新丁";
  static constexpr std::string_view kUnknownCity = "中国";

  static SingleRobotInfoTable load();
  explicit SingleRobotInfoTable(const Value& rows);
  const RobotProfile* find(std::int64_t uid) const;
  const std::map<std::int64_t, RobotProfile>& rows() const { return byUid_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, RobotProfile> byUid_;
  Problems problems_;
};

class SingleRoomRobotTable {
 public:
  static constexpr std::string_view kModule = "SingleRoomRobotConfig";
  struct Row {
    std::int64_t hallId = 0;
    std::int64_t roomId = 0;
    std::vector<std::int64_t> robotUids;
  };
  static SingleRoomRobotTable load();
  explicit SingleRoomRobotTable(const Value& rows);
  // The first `count` robots of the room (a table of k players takes k - 1); none without a row
  // or when the row has fewer.
  std::vector<std::int64_t> robotIds(std::int64_t roomId, std::size_t count) const;
  const std::vector<Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  Problems problems_;
};

// A range of delays in seconds with its weight.
struct DelayRange {
  DelayRange() = default;
  DelayRange(double lowSeconds, double highSeconds, std::int64_t w)
      : low(lowSeconds),
        high(highSeconds),
        weight(w),
        lowSteps(std::llround(lowSeconds * 100)),
        highSteps(std::llround(highSeconds * 100)) {}

  double low = 0;
  double high = 0;
  std::int64_t weight = 0;
  // The ends in whole hundredths of a second, the steps a delay is drawn in: rounded once when
  // the range is made, not for every decision cycle of a table.
  std::int64_t lowSteps = 0;
  std::int64_t highSteps = 0;
};

// A delay drawn by choosing a range by weight, then a value from low up to high - 0.01 in
// steps of 0.01 s; 0 when no range has weight.
double drawDelay(const std::vector<DelayRange>& ranges, Random& rng);
// A delay from low to high in steps of 0.01 s, both ends included.
double drawDelayBetween(double low, double high, Random& rng);

struct OperateTimeRow {
  std::int64_t gameType = 0;
  double drawTime = 0;  // a draw by a player without a real choice
  double autoTime = 0;  // any other move by such a player
  std::vector<DelayRange> quickPopTimeWeight;
  std::vector<DelayRange> otherTimeWeight;
};

class RobotOperateTimeTable {
 public:
  static constexpr std::string_view kOnlineModule = "RobotOperateTimeConfig";
  static constexpr std::string_view kSingleModule = "RobotOperateTimeSingleConfig";
  static RobotOperateTimeTable load(bool singlePlayer);
  RobotOperateTimeTable(const Value& rows, std::string_view module);
  // Row n is game type n.
  const OperateTimeRow* forGameType(std::int64_t gameType) const;
  const std::vector<OperateTimeRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<OperateTimeRow> rows_;
  Problems problems_;
};

struct ConfirmLoseRow {
  enum Type : std::int64_t { kGiveUp = 0, kRelief = 1, kRecharge = 2 };
  std::int64_t type = kGiveUp;
  std::int64_t gold = 0;
  std::array<std::int64_t, 6> weights{};  // rooms of level 1-6
  double timeLow = 0;
  double timeHigh = 0;
};

class RobotConfirmLoseTable {
 public:
  static constexpr std::string_view kOnlineModule = "RobotConfirmLoseConfig";
  static constexpr std::string_view kSingleModule = "RobotConfirmLoseSingleConfig";
  static RobotConfirmLoseTable load(bool singlePlayer);
  RobotConfirmLoseTable(const Value& rows, std::string_view module);
  // A broke robot's answer in a room of `roomLevel`, by the level's weights, leaving out relief
  // when `reliefBarred` (it must give up, had relief three times with these players, or has
  // recharged) and recharge when `rechargeBarred` (it must give up). Nothing when no row is left.
  const ConfirmLoseRow* pick(std::int64_t roomLevel, bool reliefBarred, bool rechargeBarred, Random& rng) const;
  const std::vector<ConfirmLoseRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<ConfirmLoseRow> rows_;
  Problems problems_;
};

struct ChatEntry {
  enum Kind : std::int64_t { kPhrase = 0, kFace = 1 };
  std::int64_t typeid_ = kPhrase;  // column `typeid` (a C++ keyword, hence the underscore)
  std::int64_t id = 0;
  std::int64_t rand = 0;
};

struct ChatSituation {
  std::int64_t id = 0;
  std::string des;
  std::int64_t rand = 0;
  std::vector<ChatEntry> chatTypeArr;
};

struct Phrase {
  std::int64_t id = 0;
  std::string msg;
};

struct Face {
  std::int64_t id = 0;
  std::int64_t first = 1;
  std::int64_t last = 2;
  std::int64_t typedef_ = 1;  // column `typedef`; no reader uses it
  // The sprite frame of one animation frame: "chat_face_" + two-digit id + "_" + two-digit frame.
  std::string frameName(std::int64_t frame) const;
};

// The robots' chat situations, the quick-chat phrases and the faces.
class ChatTables {
 public:
  static constexpr std::string_view kSituationModule = "RobotChatConfig";
  static constexpr std::string_view kPhraseModule = "PhraseConfig";
  static constexpr std::string_view kFaceModule = "FaceConfig";
  static ChatTables load();
  // The shipped tables, loaded once for the run (the robots' chat and the table's chat share them).
  static const ChatTables& shared();
  ChatTables(const Value& situations, const Value& phrases, const Value& faces);

  const std::vector<ChatSituation>& situations() const { return situations_; }
  const ChatSituation* situation(std::int64_t id) const;
  // The phrases in row order, as the chat panel lists them.
  const std::vector<Phrase>& phrases() const { return phrases_; }
  const Phrase* phrase(std::int64_t id) const;
  // Faces are read by position: face n is row n.
  const std::vector<Face>& faces() const { return faces_; }
  const Face* face(std::int64_t id) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<ChatSituation> situations_;
  std::vector<Phrase> phrases_;
  std::vector<Face> faces_;
  Problems problems_;
};

}  // namespace mj::excel
