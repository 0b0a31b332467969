#pragma once
// SignCellBase: one day of a day-by-day sign-in calendar (the red-packet sign-in days).
//
// The cell shows the day's backdrop (its own picture, or the default; the "today" picture while
// today is not signed), one or two reward buttons, the day's name (shrunk to fit 150 points), the
// VIP badge of a double day, and for a signed or expired day its stamp over a veil. Today's
// rewards turn in a glow, and an unsigned today sends up yellow sparks; both are made on first
// use and kept until the stamp animation of a signing removes them.
//
// A tap on a reward calls the listener with the cell and that reward.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/hongbao/HongBaoData.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class ClippingRectangleNode;
class Label;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;

class SignCellBase : public NodeBase {
 public:
  using Listener = std::function<void(SignCellBase&, const ItemRecord&)>;

  static constexpr const char* kSheet = "texture/sign_cell.plist";
  static constexpr const char* kDefaultBg = "#alert_bg_sign_01.png";
  static constexpr const char* kTodayBg = "#alert_bg_sign_02.png";
  static constexpr const char* kVipBadge = "#public_icon_vip3.png";
  static constexpr const char* kVeil = "#alert_bg_block_27.png";
  static constexpr const char* kGlow = "#public_glow_01.png";
  static constexpr const char* kSignedStamp = "#public_icon_status_1_ylq.png";
  static constexpr const char* kExpiredStamp = "#public_icon_status_1_ygq.png";
  static constexpr const char* kParticle = "particle/particle_yellow.png";
  static constexpr const char* kSignSound = "sound/sign_kiss";
  // The backdrop's stretch insets.
  static constexpr eng::Rect kBgInsets{69, 78, 1, 1};
  static constexpr eng::Color3B kSignedGrey{200, 200, 200};
  static constexpr float kNameFontSize = 23.0f;
  static constexpr float kNameMaxWidth = 150.0f;
  // A name wider than kNameMaxWidth is set at kNameFitSize * kNameMaxWidth / width.
  static constexpr float kNameFitSize = 26.0f;
  static constexpr float kItemButtonSide = 100.0f;
  static constexpr float kItemScale = 0.69f;
  static constexpr double kStampSeconds = 0.2;
  static constexpr std::uint8_t kVeilOpacity = 100;

  // itemCount 1 or 2; any other count gives no reward buttons.
  static std::shared_ptr<SignCellBase> create(eng::Size size, int itemCount = 1) {
    return makeView<SignCellBase>(size, itemCount);
  }
  SignCellBase(eng::Size size, int itemCount) : size_(size), itemCount_(itemCount) {}
  const char* getDescription() const override { return "SignCellBase"; }
  void init() override;

  void resetData(const HongBaoData& data, bool isSigned, bool isExpired, bool isToday);
  // The stamp of a day being signed: veil and stamp come in, then the day's normal backdrop
  // returns and the glow and the sparks go.
  void showSignAnimate();

  SignCellBase& setClickedListener(Listener listener) {
    listener_ = std::move(listener);
    return *this;
  }
  void itemOnClicked(SignItemNode& itemNode);

  // Builders.
  std::shared_ptr<RZButton> newItemButton();
  std::shared_ptr<eng::Sprite> createGrowSprite();
  std::shared_ptr<eng::ParticleSystem> createEmitter();

  const std::optional<HongBaoData>& getData() const { return data_; }
  void setData(std::optional<HongBaoData> data) { data_ = std::move(data); }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }
  void setRootNode(std::shared_ptr<eng::Node> node) { rootNode_ = std::move(node); }
  const std::shared_ptr<eng::Scale9Sprite>& getBgNode() const { return bgNode_; }
  void setBgNode(std::shared_ptr<eng::Scale9Sprite> node) { bgNode_ = std::move(node); }
  const std::shared_ptr<eng::Sprite>& getVipNode() const { return vipNode_; }
  void setVipNode(std::shared_ptr<eng::Sprite> node) { vipNode_ = std::move(node); }
  const std::shared_ptr<eng::Sprite>& getSignNode() const { return signNode_; }
  void setSignNode(std::shared_ptr<eng::Sprite> node) { signNode_ = std::move(node); }
  const std::shared_ptr<eng::Scale9Sprite>& getSignMark() const { return signMark_; }
  void setSignMark(std::shared_ptr<eng::Scale9Sprite> node) { signMark_ = std::move(node); }
  const std::shared_ptr<eng::ClippingRectangleNode>& getClippingNode() const { return clippingNode_; }
  void setClippingNode(std::shared_ptr<eng::ClippingRectangleNode> node) { clippingNode_ = std::move(node); }
  const std::vector<std::shared_ptr<RZButton>>& getItemNodeArr() const { return itemNodeArr_; }
  void setItemNodeArr(std::vector<std::shared_ptr<RZButton>> nodes) { itemNodeArr_ = std::move(nodes); }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return nameLabel_; }
  void setNameLabel(std::shared_ptr<eng::Label> label) { nameLabel_ = std::move(label); }
  // One glow per reward, made on the first today.
  const std::vector<std::shared_ptr<eng::Sprite>>& getGrowNode() const { return growNode_; }
  void setGrowNode(std::vector<std::shared_ptr<eng::Sprite>> nodes) { growNode_ = std::move(nodes); }
  const std::shared_ptr<eng::ParticleSystem>& getEmitterNode() const { return emitterNode_; }
  void setEmitterNode(std::shared_ptr<eng::ParticleSystem> node) { emitterNode_ = std::move(node); }
  // The day's normal backdrop, the one a signing goes back to.
  const std::string& getBgName() const { return bgName_; }
  void setBgName(std::string name) { bgName_ = std::move(name); }
  // The reward the button shows (its SignItemNode's record).
  static std::optional<ItemRecord> itemOf(const RZButton& button);

 private:
  void showBackdrop(const std::string& name);
  // The centre of reward `index` (from 0) of `count`.
  eng::Vec2 itemCentre(std::size_t index, std::size_t count) const;
  void fitName();
  void removeGlowAndSparks();

  eng::Size size_{};
  int itemCount_ = 1;
  std::optional<HongBaoData> data_{};
  Listener listener_{};
  std::shared_ptr<eng::Node> rootNode_{};
  std::shared_ptr<eng::Scale9Sprite> bgNode_{};
  std::shared_ptr<eng::Sprite> vipNode_{};
  std::shared_ptr<eng::Sprite> signNode_{};
  std::shared_ptr<eng::Scale9Sprite> signMark_{};
  std::shared_ptr<eng::ClippingRectangleNode> clippingNode_{};
  std::vector<std::shared_ptr<RZButton>> itemNodeArr_{};
  std::shared_ptr<eng::Label> nameLabel_{};
  std::vector<std::shared_ptr<eng::Sprite>> growNode_{};
  std::shared_ptr<eng::ParticleSystem> emitterNode_{};
  std::string bgName_{kDefaultBg};
};

}  // namespace mj
