#pragma once
// SignAlertLayer: the daily sign-in wheel (alert id kShouQiHongBaoAlertLayer 1051, view
// "SignAlertLayer"). Once a day the centre button ("签到") asks SignManager for a draw; the
// server picks one of the ten prizes and the pointer (the centre button itself) turns clockwise
// by the spin settings until it points at that prize, then the prize is shown as gained. Beside
// the wheel: the number of draws ("已累计", at most 99), the milestone list (SignAwardCell, five
// rows, not scrollable) with its claims, the reset notice and the days left of the prize period.
//
// It keeps no sign-in data: every refresh reads SignManager's record. Bus events are heard from
// the end of the opening to the start of the exit. The close button is the only way out (no
// back key, no outside tap); while the pointer turns both buttons are disabled and the profile
// bar keeps the balance it showed before the spin (the prize shows there once it is shown won). The pointer's
// stop angle lives in SignManager, so a reopened wheel starts where the last spin stopped.
//
// Spin settings: the stored table "speedParam" (maxSpeed, midSpeed, t01, t23, t34, total), a
// default for each field it lacks.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "app/controllers/ControllerReports.h"
#include "app/controllers/ProfileHold.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/sign/SignAwardCell.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class NetImage;
class RZButton;
class UiRichLabel;

// How the pointer turns: accelerates for t01 to maxSpeed, runs at maxSpeed, brakes for t23 to
// midSpeed and for t34 to rest, covering the whole distance plus `total` turns.
struct SignSpinSettings {
  double maxSpeed = 1440.0;
  double midSpeed = 540.0;
  double t01 = 0.6;
  double t23 = 1.5;
  double t34 = 2.5;
  double total = 12.0;

  // The stored table, a default for each missing or non-numeric field.
  static SignSpinSettings fromTable(const Value& table);
};

// One spin from `startAngle` to `stopAngle` (plus the settings' whole turns).
class SignSpinPlan {
 public:
  SignSpinPlan(const SignSpinSettings& settings, double startAngle, double stopAngle);
  // The degrees turned after `t` seconds; the whole distance once the spin is over.
  double distanceAt(double t) const;
  double duration() const { return t1_ + t2_ + t3_ + t4_; }
  double distance() const { return distance_; }

 private:
  double v_ = 0, m_ = 0, t1_ = 0, t2_ = 0, t3_ = 0, t4_ = 0;
  double d1_ = 0, d2_ = 0, d3_ = 0, distance_ = 0;
};

class SignAlertLayer : public AlertLayerBase,
                       public SignWheelSpin,
                       public SignAwardCellDidClickedGet,
                       public MsgListener {
 public:
  static constexpr int kSlots = 10;
  static constexpr eng::Vec2 kWheelCentre{340.0f, 310.0f};
  static constexpr float kSmallRadius = 192.0f;
  static constexpr float kBigRadius = 176.0f;
  // The draw order of an open prize's name: above the win highlight (7).
  static constexpr int kNameOverHighlightZ = 8;
  static constexpr float kTimeRadius = 224.0f;
  static constexpr float kPivot = 39.0f / 98.0f;
  static constexpr eng::Size kListSize{440.0f, 325.0f};
  static constexpr eng::Size kRowSize{440.0f, 65.0f};
  static constexpr int kNewPlayerDays = 7;
  static constexpr int kAdPosition = 4;
  static constexpr const char* kStatButton = "免费签到";
  static constexpr const char* kPeriodOverToast = "奖品信息更换倒计时结束，重新请求签到信息";
  static constexpr const char* kDrawnToast = "今天已经签到，请明天再签";
  static constexpr const char* kGuestHint = "参与<div fontcolor=#ff0000>每日签到</div>";
  static constexpr const char* kResetDrawNotice = "明日重置累计抽奖奖励";
  static constexpr const char* kResetSignNotice = "明日重置累计签到奖励";

  // Slot angles in degrees, anticlockwise from the wheel's right-hand side (slot 1 first); slots
  // 9 and 10 are the big prizes.
  static constexpr std::array<double, kSlots> kSlotAngles{135, 45, 165, 15, 195, 345, 225, 315, 90, 270};
  static bool isBigSlot(int slot) { return slot == 9 || slot == 10; }
  // The pointer's rotation (clockwise, 0 pointing up) that points `jitter` degrees off the
  // slot's centre; between 95 and 445 for jitters of -10 to 10.
  static double stopAngleFor(int slot, int jitter);

  enum DrawStatus { kReady = 0, kDrawing = 1, kDrawn = 2 };

  struct Slot {
    std::shared_ptr<RZButton> btnItem;
    std::optional<ItemRecord> itemData;
    std::shared_ptr<NetImage> imgItem;
    std::shared_ptr<eng::Label> labCount;
    std::shared_ptr<eng::Label> labItemName;
    std::shared_ptr<eng::Label> labTime;
    std::shared_ptr<eng::Sprite> imgSelected;
    std::shared_ptr<eng::Sprite> imgMask;
    std::shared_ptr<eng::Sprite> imgLock;
  };

  static std::shared_ptr<SignAlertLayer> create() { return makeView<SignAlertLayer>(); }
  const char* getDescription() const override { return "SignAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void zhuanOnClicked() override;
  void itemOnClicked(RZButton& button);
  void getAwardOnClicked(SignAwardCell& cell, const Value& row) override;
  void closeOnClicked(RZButton& button);
  void reloadView();
  void setDrawBtnStatus(DrawStatus status, bool animated);
  void runDrawAnimate(double stopAngle, double startAngle, int slot, const Value& award);

  // A sprite cycling the frames prefix + format(n) + ".png" for n from `first` to `last`.
  static std::shared_ptr<eng::Sprite> createAnimSprite(const std::string& prefix, const std::string& format, int first,
                                                       int last, double frameSeconds);

  DrawStatus getDrawStatus() const { return drawStatus_; }
  bool getDrawAnimsIng() const { return drawAnimsIng_; }
  bool usesNewPlayerArt() const { return newPlayerArt_; }
  const std::array<Slot, kSlots>& getAwardInfos() const { return awardInfos_; }
  const std::shared_ptr<RZButton>& getZhuanButton() const { return btnZhuan_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return btnClose_; }
  const std::shared_ptr<eng::Sprite>& getLampRing() const { return animDeng_; }
  const std::shared_ptr<UiRichLabel>& getTotalTimes() const { return labTotalTime_; }
  const std::shared_ptr<eng::Label>& getClearNotice() const { return labClearNotice_; }
  const std::shared_ptr<eng::Label>& getRemainTime() const { return labRemainTime_; }
  const std::shared_ptr<eng::Node>& getReadyWord() const { return labDrawMf_; }
  const std::shared_ptr<eng::Sprite>& getDrawingWord() const { return labDrawing_; }
  const std::shared_ptr<eng::Sprite>& getDrawnWord() const { return labDrawed_; }
  const Value& getDataSource() const { return dataSource_; }
  void setDataSource(Value rows) { dataSource_ = std::move(rows); }
  const std::shared_ptr<eng::TableView>& getTableView() const { return tableView_; }
  // The spin settings, read from the store when the first wheel is built.
  static const SignSpinSettings& spinSettings();
  // The draw of the pointer's jitter (tests seed it).
  std::mt19937& jitterRandom() { return random_; }

 private:
  void buildWheel(eng::Node& root);
  void buildSlot(eng::Node& root, int slot);
  void buildSidePanel(eng::Node& root);
  void createTableView(eng::Node& root);
  void reloadList();
  void showTotalTimes(const Value& record);
  void showClearNotice(const char* text);
  void reportClick(const char* outcome);
  void enableButtons(bool enabled);
  void finishSpin();

  void handleSign02022Info(const Value& msg);
  void handleGetSign02022DrawAward(const Value& msg);
  void handleGetSign02022Award(const Value& msg);
  void handleOnSign02022Status(const Value& msg);

  DrawStatus drawStatus_ = kReady;
  bool drawAnimsIng_ = false;
  bool newPlayerArt_ = false;
  std::array<Slot, kSlots> awardInfos_{};
  std::shared_ptr<RZButton> btnZhuan_;
  std::shared_ptr<eng::Sprite> zhuanFace_;
  std::shared_ptr<RZButton> btnClose_;
  std::shared_ptr<eng::Sprite> animDeng_;
  std::shared_ptr<UiRichLabel> labTotalTime_;
  std::shared_ptr<eng::Label> labClearNotice_;
  std::shared_ptr<eng::Label> labRemainTime_;
  std::shared_ptr<eng::Node> labDrawMf_;
  std::shared_ptr<eng::Sprite> labDrawing_;
  std::shared_ptr<eng::Sprite> labDrawed_;
  Value dataSource_ = Value::list();
  std::shared_ptr<eng::TableView> tableView_;
  eng::TimerId spinTimer_ = eng::kInvalidTimer;
  // The server books the prize with its answer; the profile bar shows it when the pointer stops.
  ProfileHold profileHold_{};
  std::mt19937 random_{0x516e4u};
};

}  // namespace mj
