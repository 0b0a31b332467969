#pragma once
// GameHeadNode: one player's head at the table, a 90 x 90 button (HeadButtonNode). It shows the
// player's picture clipped to a rounded square of 83, the nickname on a dark strip across the
// picture's foot (cut with "..." when wider than 80), the gold (beans at a local table) on a strip
// just under the box, the VIP level at the top-right corner, a glow that breathes while it is
// the player's turn, a looping fire behind the head in the last stage of a blood-battle hand and
// a buff count above the head. A click goes to the listener the heads layer sets.
//
// Setters that drive a picture do nothing when given the value they show. resetData(nothing)
// and clear() empty the head: only the backing and the frame stay.
//
// GameReadyNode: the ready word beside a head between hands. The node stays visible; show and
// hide switch its sprite, which is anchored by its bottom-left corner at the node's origin, so
// the heads layer can anchor the node (its size is the sprite's) by its left or right centre.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatPlayerData.h"
#include "app/uikit/TableWidgets.h"
#include "app/views/game/online/GameBuffInfoNode.h"

namespace eng {
class Label;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;

class GameHeadNode : public HeadButtonNode {
 public:
  static constexpr float kBox = 90.0f;
  static constexpr float kPicture = 83.0f;
  static constexpr float kNicknameRoom = 80.0f;  // the box width less 10
  static constexpr int kNicknameSize = 18;
  // The gold strip, just under the box: its centre's height and its height, in the box's points
  // (origin at the box's bottom left), and so its foot, which marks laid under a head keep below.
  static constexpr float kGoldStripY = -10.0f;
  static constexpr float kGoldStripHeight = 24.0f;
  static constexpr float kGoldStripFoot = kGoldStripY - kGoldStripHeight / 2;
  static constexpr const char* kBackingFrame = "#public_head_table_bg.png";
  static constexpr const char* kGlowFrame = "#public_head_table_glow.png";
  static constexpr const char* kFrameFrame = "#public_head_table_frame.png";
  static constexpr const char* kGoldBgFrame = "#public_head_table_gold_bg.png";
  static constexpr const char* kVipBgFrame = "#public_head_table_vip_bg.png";
  static constexpr const char* kFireAnimation = "anim_head_fire";
  static constexpr const char* kFirePlist = "anims/anim_head_fire.plist";
  static constexpr const char* kBeanIcon = "icon_item_small_b_901.png";
  static constexpr const char* kGoldIcon = "icon_item_small_b_101.png";

  static std::shared_ptr<GameHeadNode> create() { return HeadButtonNode::create<GameHeadNode>(); }
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "GameHeadNode"; }
  void init() override;

  // ---- the base's hooks
  eng::Size getSize() const override { return {kBox, kBox}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getClippingDecorateNode() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;

  void resetData(const std::shared_ptr<SeatPlayerData>& data);
  const std::shared_ptr<SeatPlayerData>& getData() const { return data_; }
  void setData(std::shared_ptr<SeatPlayerData> data) { data_ = std::move(data); }
  bool getIsSingle() const { return isSingle_; }
  void setIsSingle(bool single) { isSingle_ = single; }

  void setNickname(const std::optional<std::string>& nickname);
  const std::optional<std::string>& getNickname() const { return nickname_; }
  void setNicknameColor(eng::Color3B color);
  eng::Color3B getNicknameColor() const { return nicknameColor_; }
  void setGold(std::optional<std::int64_t> gold);
  std::optional<std::int64_t> getGold() const { return gold_; }
  void setIsShowVip(bool show) { isShowVip_ = show; }
  bool getIsShowVip() const { return isShowVip_; }
  void setVipLv(std::optional<std::int64_t> level);
  std::optional<std::int64_t> getVipLv() const { return vipLv_; }

  void startBreathe();
  void stopBreathe();
  bool isBreathing() const { return breathing_; }
  void addFireEffect();
  void removeFireEffect();
  void resetBuffInfo(const std::optional<BuffCountList>& list);
  // Takes the picture of a sprite of `name` into the frame; false for the name set last or a
  // name no sprite can be made of.
  bool setHeadFrame(const std::string& name);
  void setHeadFrameOffset(float dx, float dy);
  void clear();

  // ---- parts
  const std::shared_ptr<eng::Sprite>& getBacking() const { return backing_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  const std::shared_ptr<eng::Sprite>& getFramePicture() const { return framePicture_; }
  const std::shared_ptr<eng::Node>& getNicknameStrip() const { return nicknameStrip_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nicknameLabel_; }
  const std::shared_ptr<eng::Node>& getGoldStrip() const { return goldStrip_; }
  const std::shared_ptr<UiRichLabel>& getGoldLabel() const { return goldLabel_; }
  const std::shared_ptr<eng::Node>& getVipBadge() const { return vipBadge_; }
  const std::shared_ptr<UiRichLabel>& getVipLabel() const { return vipLabel_; }
  const std::shared_ptr<GameBuffInfoNode>& getBuffInfoNode() const { return buffNode_; }
  const std::shared_ptr<eng::Sprite>& getFireSprite() const { return fire_; }

 protected:
  // The small icon before the amount: beans for a player of a local table, else gold.
  virtual const char* moneyIcon() const;

 private:
  std::shared_ptr<SeatPlayerData> data_;
  bool isSingle_ = false;
  std::optional<std::string> nickname_;
  eng::Color3B nicknameColor_{255, 255, 255};
  std::optional<std::int64_t> gold_;
  std::optional<std::int64_t> vipLv_;
  bool isShowVip_ = true;
  bool breathing_ = false;
  std::string frameName_;

  std::shared_ptr<eng::Sprite> backing_;
  std::shared_ptr<eng::Sprite> glow_;
  std::shared_ptr<eng::Node> frameNode_;
  std::shared_ptr<eng::Sprite> framePicture_;
  std::shared_ptr<eng::Node> nicknameStrip_;
  std::shared_ptr<eng::Label> nicknameLabel_;
  std::shared_ptr<eng::Node> goldStrip_;
  std::shared_ptr<eng::Scale9Sprite> goldBacking_;
  std::shared_ptr<UiRichLabel> goldLabel_;
  std::shared_ptr<eng::Node> vipBadge_;
  std::shared_ptr<UiRichLabel> vipLabel_;
  std::shared_ptr<GameBuffInfoNode> buffNode_;
  std::shared_ptr<eng::Sprite> fire_;
};

class GameReadyNode : public NodeBase {
 public:
  static constexpr const char* kReadyFrame = "#table_public_status_word_zhunbei.png";
  static std::shared_ptr<GameReadyNode> create() { return makeView<GameReadyNode>(); }
  const char* getDescription() const override { return "GameReadyNode"; }
  void init() override;
  void show();
  void hide();
  void clear() { hide(); }
  bool isShowing() const;
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }

 private:
  std::shared_ptr<eng::Sprite> sprite_;
};

}  // namespace mj
