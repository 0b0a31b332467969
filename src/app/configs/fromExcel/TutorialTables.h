#pragma once
// The tables of the player's first steps: the tutorial's deal and seat balances, its scripted
// moves and the overlays that guide the player's own moves (one action and one guide table per
// game type, named by a prefix), and the home-screen guide bubbles, their text style and the
// picture pages of the rules viewer's special-rules tab.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct TutorialSeatRow {
  std::int64_t hallId = 0;
  std::array<std::int64_t, 4> playerGolds{};  // bottom (the player), right, top, left
  std::vector<int> bottomCards;               // 14 tiles: the player deals
  std::vector<int> rightCards;
  std::vector<int> topCards;
  std::vector<int> leftCards;
};

class TutorialSeatTable {
 public:
  static constexpr std::string_view kModule = "GameTutorialSeatConfig";
  static TutorialSeatTable load();
  explicit TutorialSeatTable(const Value& rows);
  // The first row of the hall.
  const TutorialSeatRow* find(std::int64_t hallId) const;
  const std::vector<TutorialSeatRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TutorialSeatRow> rows_;
  Problems problems_;
};

// "GBER", "GBDZ", "XLCH", "FKXZ", "GYZJ" or "XZDD" for game types 1-6; empty otherwise.
std::string_view tutorialPrefix(std::int64_t gameType);
// The action / guide table of a game type ("FKXZTutorialActionConfig"); empty for no game type.
std::string tutorialActionModule(std::int64_t gameType);
std::string tutorialGuideModule(std::int64_t gameType);

struct TutorialActionRow {
  std::int64_t id = 0;
  std::int64_t uid = 0;       // -1000 the player, else a robot of the tutorial room
  std::int64_t actionId = 0;  // an action code: draw, kong draw, discard, kongs, wins
  std::int64_t cardId = 0;
  bool autoPlay = false;  // column `auto`: the client plays the move itself
};

class TutorialActionScript {
 public:
  static TutorialActionScript load(std::int64_t gameType);
  TutorialActionScript(const Value& rows, std::string_view module);
  // The row `id` when automatic, else the first automatic row after it; nothing when none.
  const TutorialActionRow* autoActionFrom(std::int64_t id) const;
  // The step to play after step `lastId` (0 at the start).
  const TutorialActionRow* nextAutoAction(std::int64_t lastId) const { return autoActionFrom(lastId + 1); }
  const std::vector<TutorialActionRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TutorialActionRow> rows_;
  Problems problems_;
};

struct TutorialGuideRow {
  std::int64_t id = 0;
  std::string tip;  // rich text
  std::optional<std::array<double, 2>> tipPos;
  bool tipFlippedX = false;
  std::string toast;
  std::optional<std::array<double, 4>> stencilRect;  // x, y, w, h from the control's lower left
  std::optional<std::array<double, 2>> handOffset;   // none: no pointing hand
  std::string frameFile;
  std::optional<std::array<double, 2>> framePos;
  std::string alertMsg;
  std::string btnTitle;
  std::int64_t btnType = 0;
};

class TutorialGuideTable {
 public:
  static TutorialGuideTable load(std::int64_t gameType);
  TutorialGuideTable(const Value& rows, std::string_view module);
  const TutorialGuideRow* find(std::int64_t id) const;
  const std::vector<TutorialGuideRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TutorialGuideRow> rows_;
  Problems problems_;
};

struct GuideStepRow {
  std::int64_t id = 0;
  std::int64_t guideLine = 0;
  std::string content;
  std::string title;
  std::int64_t frameWidth = 0;
  std::int64_t frameHeight = 0;
  bool isSkip = false;
  bool needCountDown = false;
  bool isExcuteAllToDone = false;
};

// The home-screen guide: its bubbles grouped by guide line.
class GuideTable {
 public:
  static constexpr std::string_view kModule = "GuideConfig";
  static constexpr std::int64_t kMainLine = 1;
  struct Line {
    std::int64_t first = 0;   // the id of the line's first row
    std::int64_t length = 0;  // the number of its rows
  };
  static GuideTable load();
  explicit GuideTable(const Value& rows);
  const GuideStepRow* find(std::int64_t id) const;
  std::optional<Line> line(std::int64_t guideLine) const;
  // first + length - 1 of the main line.
  std::optional<std::int64_t> mainlineLastStep() const;
  // A step is valid on a line while it is below first + length.
  bool isValidStep(std::int64_t guideLine, std::int64_t step) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<GuideStepRow> rows_;
  std::map<std::int64_t, Line> lines_;
  Problems problems_;
};

// The bubble text style: the table's one row, or the built-in style where it has no value.
struct GuideFont {
  static constexpr std::string_view kModule = "GuideFontConfig";
  std::string titleColor = "#c76102";
  std::int64_t titleSize = 32;
  std::string contentColor = "#c76102";
  std::int64_t contentSize = 48;
  static GuideFont load();
  static GuideFont from(const Value& rows, Problems& problems);
};

struct GameTypeGuide {
  std::int64_t id = 0;
  std::string msg;  // path pattern with the picture number as two digits
  std::int64_t publicStart = 0;
  std::int64_t publicLength = 0;
  std::int64_t privateStart = 0;
  std::int64_t privateLength = 0;
  std::vector<std::int64_t> modeArr;
  // The picture files: the shared and the variant's own range, ordered by first number.
  std::vector<std::string> picturePaths() const;
};

// The special-rules pages of the rules viewer, a map keyed by game type.
class GameTypeGuideTable {
 public:
  static constexpr std::string_view kModule = "GameTypeGuideConfig";
  static GameTypeGuideTable load();
  explicit GameTypeGuideTable(const Value& map);
  // The entry of the game type; nothing means the viewer has no special-rules tab for it.
  const GameTypeGuide* find(std::int64_t gameType) const;
  const std::map<std::int64_t, GameTypeGuide>& entries() const { return byType_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, GameTypeGuide> byType_;
  Problems problems_;
};

}  // namespace mj::excel
