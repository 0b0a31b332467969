#pragma once
// The table's one-shot animations: views made from a layout file (res/layouts/<name>.json)
// whose timeline plays once from its first frame; the view removes itself after the timeline's
// length (frames / 60 s). A layout that cannot be loaded gives an empty view that removes
// itself at once.
//
//   SeatHuPaiAnim            a win, on the winner's drawn tile or last won tile
//   SeatFangPaoAnim          the discard that fed a win, on that discard
//   SeatShangPaiAnim         a meld just made, behind the meld
//   SeatMingGangAnim, SeatAnGangAnim   behind the gang word of an exposed / concealed gang
//   RaVaravGuaFengAnim       the wind of a RaVarav exposed gang, mid-screen
//   RaVaravXiaYuAnim         the rain of a RaVarav concealed gang, mid-screen; every frame it
//                            adds a ripple (RaVaravXiaYuShuiWenAnim) at a random point of its
//                            main image ("rain", 762 x 340)
//   RaVaravXueZhanDaoDiAnim  the duel of XueZhanDaoDi, mid-screen
//
// SeatActionAnimateNode plays the action words ("node_table_peng_fonts", ...) on a seat; words
// started one after another overlap, and the node refuses to hide. SeatRealTimeSettleAnimateNode
// shows a RaVarav real-time payment on a coloured plate beside a player.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;

class LayoutAnimNode : public NodeBase {
 public:
  explicit LayoutAnimNode(std::string layout) : layout_(std::move(layout)) {}
  const char* getDescription() const override { return "LayoutAnimNode"; }
  void init() override;
  const std::string& getLayoutName() const { return layout_; }
  // The root of the loaded layout (an empty node when it could not be loaded).
  const std::shared_ptr<eng::Node>& getLayoutRoot() const { return root_; }
  double getDurationSeconds() const { return duration_; }
  bool isLoaded() const { return loaded_; }

 protected:
  // Called every frame while the animation plays.
  virtual void onFrame() {}

 private:
  std::string layout_;
  std::shared_ptr<eng::Node> root_;
  double duration_ = 0;
  bool loaded_ = false;
};

#define MJ_SEAT_LAYOUT_ANIM(Name, Layout)                              \
  class Name : public LayoutAnimNode {                                 \
   public:                                                             \
    static constexpr const char* kLayout = Layout;                     \
    static std::shared_ptr<Name> create() { return makeView<Name>(); } \
    Name() : LayoutAnimNode(kLayout) {}                                \
    const char* getDescription() const override { return #Name; }      \
  };

MJ_SEAT_LAYOUT_ANIM(SeatHuPaiAnim, "node_table_hupai")
MJ_SEAT_LAYOUT_ANIM(SeatFangPaoAnim, "node_table_fangpao")
MJ_SEAT_LAYOUT_ANIM(SeatShangPaiAnim, "node_table_shangpai")
MJ_SEAT_LAYOUT_ANIM(SeatMingGangAnim, "node_table_minggang")
MJ_SEAT_LAYOUT_ANIM(SeatAnGangAnim, "node_table_angang")
MJ_SEAT_LAYOUT_ANIM(RaVaravGuaFengAnim, "node_table_guafeng")
MJ_SEAT_LAYOUT_ANIM(RaVaravXiaYuShuiWenAnim, "node_table_xiayu_shuiwen")
MJ_SEAT_LAYOUT_ANIM(RaVaravXueZhanDaoDiAnim, "node_table_xuezhandaodi")

#undef MJ_SEAT_LAYOUT_ANIM

class RaVaravXiaYuAnim : public LayoutAnimNode {
 public:
  static constexpr const char* kLayout = "node_table_xiayu";
  static constexpr int kRippleWidth = 762;
  static constexpr int kRippleHeight = 340;
  static std::shared_ptr<RaVaravXiaYuAnim> create() { return makeView<RaVaravXiaYuAnim>(); }
  RaVaravXiaYuAnim() : LayoutAnimNode(kLayout) {}
  const char* getDescription() const override { return "RaVaravXiaYuAnim"; }
  int getRippleCount() const { return ripples_; }

 protected:
  void onFrame() override;

 private:
  int ripples_ = 0;
};

// The action words of a seat.
class SeatActionAnimateNode : public NodeBase {
 public:
  static std::shared_ptr<SeatActionAnimateNode> create() { return makeView<SeatActionAnimateNode>(); }
  const char* getDescription() const override { return "SeatActionAnimateNode"; }
  // Plays the layout animation `name` once, centred on the node; `done` runs when it ends.
  std::shared_ptr<LayoutAnimNode> playAnimWithLayout(const std::string& name, std::function<void()> done = {});
  // Refused: only logs a warning.
  void hide();
};

// A RaVarav real-time payment beside a player: "+N" in yellow digits on the win plate, or "-N"
// in blue digits on the loss plate, rising 30 points in 0.1 s, held 1.3 s, then hidden.
class SeatRealTimeSettleAnimateNode : public NodeBase {
 public:
  static constexpr float kPlateHeight = 56.0f;
  static constexpr float kMinPlateWidth = 226.0f;
  static std::shared_ptr<SeatRealTimeSettleAnimateNode> create() { return makeView<SeatRealTimeSettleAnimateNode>(); }
  const char* getDescription() const override { return "SeatRealTimeSettleAnimateNode"; }
  void init() override;
  void playAnim(int status, std::optional<std::int64_t> amount,
                std::function<void(SeatRealTimeSettleAnimateNode&)> done);
  // Refused: only logs a warning.
  void hide();

  const std::shared_ptr<eng::Node>& getPanel() const { return panel_; }
  const std::shared_ptr<eng::Scale9Sprite>& getWinPlate() const { return winPlate_; }
  const std::shared_ptr<eng::Scale9Sprite>& getLosePlate() const { return losePlate_; }
  const std::shared_ptr<UiRichLabel>& getLabel() const { return label_; }
  // The signed text last shown ("+120", "-0").
  const std::string& getAmountText() const { return amountText_; }

 private:
  std::shared_ptr<eng::Node> panel_;
  std::shared_ptr<eng::Scale9Sprite> winPlate_;
  std::shared_ptr<eng::Scale9Sprite> losePlate_;
  std::shared_ptr<UiRichLabel> label_;
  std::string amountText_;
  int serial_ = 0;
};

// The animation of a newly won title beside a head: a glow that grows and fades, and the title
// badge (the title views' badge, when they provide one through setTitleBadgeFactory).
class SeatTitleAnimateNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{345, 164};
  static constexpr const char* kGlowPlist = "anims/anim_title_glow.plist";
  using BadgeFactory = std::function<std::shared_ptr<eng::Node>(std::int64_t titleId, std::function<void()> played)>;
  static std::shared_ptr<SeatTitleAnimateNode> create() { return makeView<SeatTitleAnimateNode>(); }
  const char* getDescription() const override { return "SeatTitleAnimateNode"; }
  void init() override;
  void playAnim(std::int64_t titleId);
  // The title views bind their badge here; until then only the glow plays.
  static void setTitleBadgeFactory(BadgeFactory factory);
};

}  // namespace mj
