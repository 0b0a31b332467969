#pragma once
// The ranked-match notice (alert id kRankmatchNoticeAlertLayer 1056, 520 x 352) the home screen
// shows among its automatic dialogs. Invite form (the player is signed up for nothing): a round
// is starting, "免费报名" signs up for the model's default round and opens the ranked-match
// dialog. Start form (signed up, the round has begun): "立即前往" enters the model's first hall
// (its tutorial first when due, the hall's room list when the hall is not shown). Both offer
// "查看详情" (the ranked-match dialog on the notice's model) and "今天不再提醒", which silences
// the notice of that form for the rest of the day. Neither the back key nor a touch outside
// closes it. Every control is reported (stLERankmatchNoticeAlertClick).

#include <cstdint>
#include <memory>
#include <string>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

class UiRichLabel;

class RankmatchNoticeAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kSize{520, 352};
  struct Params {
    bool signUpFlag = false;
    std::shared_ptr<RankmatchModelData> model{};
    std::shared_ptr<RankmatchRoundData> round{};
  };
  // The alert stack's options {signUpFlag, modelData, roundData} (records as tables): the
  // manager's own records of those ids when it has them.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<RankmatchNoticeAlertLayer> create(Params params) {
    return makeView<RankmatchNoticeAlertLayer>(std::move(params));
  }
  explicit RankmatchNoticeAlertLayer(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RankmatchNoticeAlertLayer"; }
  void init() override;

  void reloadData();
  // The first five characters of a time text ("20:00:00" -> "20:00"); empty without one.
  static std::string getShowTime(const std::optional<std::string>& time);
  void onDidClickedGo(RZButton& button);
  void onDidClickedSignUp(RZButton& button);
  void onDidClickedInfo(RZButton& button);
  void onDidClickedClose(RZButton& button);
  void onDidCheckBoxClicked(RZButton& box, bool ticked);
  void showRankmatchInfoLayer();
  void stInfoCollection(const std::string& button);
  void close() override;

  const std::shared_ptr<UiRichLabel>& getMessage() const { return message_; }
  const std::string& getMessageText() const { return messageText_; }
  const std::shared_ptr<RZButton>& getMainButton() const { return main_; }
  const std::shared_ptr<RZButton>& getCheckBox() const { return box_; }
  std::int64_t getFirstHallId() const { return firstHallId_; }
  std::int64_t getRoundId() const { return roundId_; }

 private:
  void boxTapped(RZButton& box);

  Params params_;
  std::int64_t firstHallId_ = 0;
  std::int64_t roundId_ = 0;
  std::string messageText_{};
  std::shared_ptr<UiRichLabel> message_{};
  std::shared_ptr<RZButton> main_{};
  std::shared_ptr<RZButton> box_{};
};

}  // namespace mj
