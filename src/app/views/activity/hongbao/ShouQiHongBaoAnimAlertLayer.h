#pragma once
// ShouQiHongBaoAnimAlertLayer (view "ShouQiHongBaoAnimAlertLayer"): the full-screen reveal of a
// lucky red packet just taken. Made with {money (fen of the claim), isDouble, flyPos {x, y}} and,
// in code, the call to make when the packet lands at flyPos.
//
// The packet comes up ("animation0"); at its "event_show_finish" the ring of light turns, the
// amount shows as "%.2f元" (money, halved on a double day, in yuan) and the packet opens
// ("animation3"); at 0.8 s and 1.5 s the flying-goods sound plays, at 1.5 s the ring fades, outside
// taps close and the close tip counts 3, 2, 1 away. At the open timeline's "event_open_finish", or
// on a tap once outside taps are on, the packet flies into flyPos ("animation4", "event_start_fly")
// or, without one, the dialog closes. The back key never closes it.
//
// The claim was granted before the dialog opened, so a tap on the packet (or the dimmer) before
// the reveal only brings the reveal forward; it never claims a second time.
//
// Timelines of the double-day layout are the same with a "x2" badge on the packet.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

class ShouQiHongBaoAnimAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewPath = "ShouQiHongBaoAnimAlertLayer";
  static constexpr const char* kSheet = "texture/hongbao_anim.plist";
  static constexpr const char* kTapFaceText = "获得一个<div fontColor=#FDFD12>拼手气红包</div>";
  static constexpr double kShowSeconds = 0.5;
  static constexpr double kOpenSeconds = 4.6;
  static constexpr double kOutsideOnAt = 1.5;

  static std::shared_ptr<ShouQiHongBaoAnimAlertLayer> create(const Value& data,
                                                             std::function<void()> closeCallBack = {}) {
    return makeView<ShouQiHongBaoAnimAlertLayer>(data, std::move(closeCallBack));
  }
  ShouQiHongBaoAnimAlertLayer(const Value& data, std::function<void()> closeCallBack);
  const char* getDescription() const override { return "ShouQiHongBaoAnimAlertLayer"; }
  void init() override;
  // The timelines scale nothing: the packet comes up by its own show timeline.
  void rootNodeShow(double, double) override {}

  // The amount text of a claim: "%.2f元" of the fen (halved on a double day) in yuan.
  static std::string amountText(std::int64_t money, bool isDouble);

  void playShowAnim();
  void playOpeningAnim();
  void playOpenAnim();
  void playStartFly();
  // The layout's frame events by name; an empty name does nothing.
  void timelineEnd(std::string_view event);
  void showCloseTip();
  void hideCloseTip();
  void addXuanWoAnim();
  void blockLayerDidClicked(BlockLayer& layer) override;
  void touchOpen();

  const std::string& getLayoutName() const { return layout_; }
  const std::string& getTimeline() const { return timeline_; }
  bool isRevealed() const { return revealed_; }
  const std::string& getAmountText() const { return amountText_; }
  const std::optional<eng::Vec2>& getFlyPos() const { return flyPos_; }
  const std::shared_ptr<eng::Node>& getAnimRoot() const { return animRoot_; }
  const std::shared_ptr<eng::Sprite>& getRing() const { return ring_; }
  const std::shared_ptr<RZButton>& getTapFace() const { return tapFace_; }
  const std::shared_ptr<eng::Node>& getOpenedFace() const { return openedFace_; }
  const std::shared_ptr<eng::Label>& getResultLabel() const { return result_; }
  const std::shared_ptr<eng::Node>& getCloseTip() const { return closeTip_; }
  std::shared_ptr<eng::Label> getCloseTipLabel() const;
  const std::shared_ptr<eng::Node>& getWhirl() const { return whirl_; }

 private:
  void playTimelineOfName(const std::string& name);
  void startFlyOrClose();
  void reveal();

  std::string amountText_;
  std::optional<eng::Vec2> flyPos_;
  std::function<void()> closeCallBack_;
  bool isDouble_ = false;
  std::string layout_;
  std::string timeline_;
  bool revealed_ = false;
  bool flying_ = false;
  std::shared_ptr<eng::Node> animRoot_;
  std::shared_ptr<eng::Sprite> ring_;
  std::shared_ptr<RZButton> tapFace_;
  std::shared_ptr<eng::Node> openedFace_;
  std::shared_ptr<eng::Label> result_;
  std::shared_ptr<eng::Node> closeTip_;
  std::shared_ptr<eng::Label> closeTipLabel_;
  std::shared_ptr<eng::Node> whirl_;
};

}  // namespace mj
