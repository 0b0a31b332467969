#pragma once
// Account-side tables: the game-centre privilege sign-in of one channel
// (`CustomizedSignAwardConfig`), the limits on guest accounts (`GuestTypeLimitConfig`), the
// login-help entries (`FAQConfig`), the settings screen's questions and answers (`QaaConfig`)
// and a questionnaire no code uses (`QuestionsAnswerConfig`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/TableText.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct CustomizedSignAward {
  std::string infoProtoName;
  std::string awardProtoName;
  std::string resVer;
  std::string colorStr;
  Rgb color;  // converted once from colorStr
  std::string tips;
  std::string didLaunchFromCenterTips;
  std::string getAwardTips;
  std::string disableGetAwardTips;
  std::string didGetAwardTips;
  std::string confirmBtnName;
  std::string gotoCenterBtnName;
  std::string ruleTitle;  // empty: the dialog has no rule button
  std::string ruleDetail;
  std::string toast1;
  std::string toast2;
  std::string toast3;

  // The lines and button of the dialog in one state of today's award.
  enum class State { kAvailableLaunchedFromCenter, kAvailableNotFromCenter, kTakenToday };
  struct DialogTexts {
    std::string topLine;
    std::string awardLine;
    bool gotoCenterButton = false;  // else the confirm button
  };
  DialogTexts dialogTexts(State state) const;
  // Whether the server's version of the record differs from this one, so the channel resources
  // must be downloaded again.
  bool needsUpdate(std::string_view serverResVer) const { return serverResVer != resVer; }

  static constexpr std::string_view kModule = "CustomizedSignAwardConfig";
  static constexpr std::string_view kCenterHint = "进入游戏中心后，点击右下角【我】进入【我的游戏】中启动";
  // Reads the shared record, adding its `color` column ({r, g, b}) the first time.
  static CustomizedSignAward load(Problems* problems = nullptr);
  static std::optional<CustomizedSignAward> from(const Value& record, Problems& problems);
  // Adds the `color` column converted from `colorStr`, unless it is there already.
  static void addColorColumn(Value& record);
};

class GuestLimitTable {
 public:
  static constexpr std::string_view kModule = "GuestTypeLimitConfig";
  static GuestLimitTable load();
  explicit GuestLimitTable(const Value& rows);
  // Whether a guest of `guestType` is barred from feature `limitId` on `registerDay` (1 is the
  // day of registration). The pay limit does not apply while guest pay is enabled.
  bool isBarred(std::int64_t guestType, std::int64_t limitId, std::int64_t registerDay, bool guestPayEnabled) const;
  struct Row {
    std::int64_t guestType = 0;
    std::int64_t limitId = 0;
    std::int64_t startDay = 0;
    std::string desc;
  };
  const std::vector<Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  Problems problems_;
};

// One block of a login-help answer, stacked top to bottom.
struct AnswerBlock {
  enum class Kind { kText, kImage, kSpace };
  Kind kind = Kind::kText;
  std::string text;
  std::int64_t size = 24;
  std::string color = "401800";
  std::string align = "左对齐";
  std::string image;
  std::int64_t width = 0;
  std::int64_t height = 0;  // of an image, or of a space
};

struct FaqEntry {
  std::int64_t id = 0;  // renumbered 1, 2, 3 ... among the entries shown
  std::int64_t rowId = 0;
  std::string question;
  std::vector<AnswerBlock> answer;
};

class FaqTable {
 public:
  static constexpr std::string_view kModule = "FAQConfig";
  static FaqTable load();
  explicit FaqTable(const Value& rows);
  // The entries shown on channel `channelId`, in row order and renumbered.
  std::vector<FaqEntry> entriesFor(std::int64_t channelId) const;
  // The blocks of an answer text (a JSON list); nothing when it is not one.
  static std::optional<std::vector<AnswerBlock>> parseAnswer(std::string_view json);
  const Problems& problems() const { return problems_; }

 private:
  struct Row {
    std::int64_t id = 0;
    std::string question;
    std::vector<AnswerBlock> answer;
    std::optional<std::vector<std::int64_t>> channel;
    std::vector<std::int64_t> unchannel;
  };
  std::vector<Row> rows_;
  Problems problems_;
};

struct QaPair {
  std::string question;
  std::string answer;
};

class QaaTable {
 public:
  static constexpr std::string_view kModule = "QaaConfig";
  static constexpr std::string_view kQuestionnaireModule = "QuestionsAnswerConfig";
  static QaaTable load();
  explicit QaaTable(const Value& rows);
  const std::vector<QaPair>& pairs() const { return pairs_; }
  const Problems& problems() const { return problems_; }
  // The questionnaire's form: each row a question with two to five answers.
  static Problems checkQuestionnaire(const Value& rows);

 private:
  std::vector<QaPair> pairs_;
  Problems problems_;
};

}  // namespace mj::excel
