#pragma once
// The shared frame of the screens outside the table: the profile bar (ProfileNode) with the
// round head button (SceneHeadNode), the top menu with its back button (SceneMenuNode) and the
// full-width background picture (SceneBackgroundLayer). The bar and the menu report to their
// target (the screen's controller).
//
// The bar reads stores, online switches and managers through ProfileServices; the defaults
// read the player store and the online parameters, and leave what belongs to managers that do
// not exist yet (money, the privilege centre, statistics, the back action and scene entry) to
// be bound by them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/GoldButtonNode.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/TableWidgets.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class ProfileNode;
class RedPointNode;
class SceneMenuNode;
class VipIconNode;

// Reports of the bar and the menu to their target.

class ProfileDidClickedHead {
 public:
  virtual ~ProfileDidClickedHead() = default;
  virtual void profileDidClickedHead(ProfileNode& bar) = 0;
};
class ProfileDidClickedKefu {
 public:
  virtual ~ProfileDidClickedKefu() = default;
  virtual void profileDidClickedKefu(ProfileNode& bar) = 0;
};
class ProfileDidClickedCustomized {
 public:
  virtual ~ProfileDidClickedCustomized() = default;
  virtual void profileDidClickedCustomized(ProfileNode& bar) = 0;
};
class ProfileDidClickedSocialCenter {
 public:
  virtual ~ProfileDidClickedSocialCenter() = default;
  virtual void profileDidClickedSocialCenter(ProfileNode& bar) = 0;
};
class ProfileDidClickedSetting {
 public:
  virtual ~ProfileDidClickedSetting() = default;
  virtual void profileDidClickedSetting(ProfileNode& bar) = 0;
};
class ProfileDidClickedAddGold {
 public:
  virtual ~ProfileDidClickedAddGold() = default;
  virtual void profileDidClickedAddGold(ProfileNode& bar) = 0;
};
class ProfileDidClickedAddDiamond {
 public:
  virtual ~ProfileDidClickedAddDiamond() = default;
  virtual void profileDidClickedAddDiamond(ProfileNode& bar) = 0;
};
class ProfileDidClickedAddBean {
 public:
  virtual ~ProfileDidClickedAddBean() = default;
  virtual void profileDidClickedAddBean(ProfileNode& bar) = 0;
};
class SceneMenuDidClickedBack {
 public:
  virtual ~SceneMenuDidClickedBack() = default;
  virtual void sceneMenuDidClickedBack(SceneMenuNode& menu) = 0;
};

// What the bar shows of a player (the user record's answers).
struct ProfileRecord {
  std::string iconUrl{};
  std::string defaultIconImage = kDefaultHeadFemale;
  std::optional<std::string> nickname{};
  std::optional<std::int64_t> level{};
  bool isFullLevel = false;
  std::int64_t vipLevel = 0;
  std::string vipIcon{};
  std::optional<std::string> vipNicknameColor{};
};

struct ProfileServices {
  // Player store.
  Seam<bool()> isGuest{"ProfileServices.isGuest", SeamOwner::kStores};
  Seam<std::string()> storedNickname{"ProfileServices.storedNickname", SeamOwner::kStores};
  // the stored icon as a head-picture address
  Seam<std::string()> storedIconUrl{"ProfileServices.storedIconUrl", SeamOwner::kStores};
  Seam<int()> storedSex{"ProfileServices.storedSex", SeamOwner::kStores};
  // Online switches.
  Seam<bool(std::string_view key)> onlineSwitch{"ProfileServices.onlineSwitch", SeamOwner::kParams};
  // The privilege centre of the channel (the customized manager).
  Seam<bool()> isTeQuanOpen{"ProfileServices.isTeQuanOpen", SeamOwner::kAccount};
  // Money of the user manager; nothing while it is not known.
  Seam<std::optional<std::int64_t>()> gold{"ProfileServices.gold", SeamOwner::kAccount};
  Seam<std::optional<std::int64_t>()> diamond{"ProfileServices.diamond", SeamOwner::kAccount};
  Seam<std::int64_t()> beans{"ProfileServices.beans", SeamOwner::kAccount};
  // The statistic stLEHomeMenuClicked (label, flag, text).
  Seam<void(std::string_view label, bool flag, std::string_view text)> homeMenuClicked{
      "ProfileServices.homeMenuClicked", SeamOwner::kStatistics};
  // The current controller's back action.
  Seam<void()> backAction{"ProfileServices.backAction", SeamOwner::kScenes};
  // Enters a scene by name with its parameters; the offline halls to show.
  Seam<void(std::string_view scene, const Value& params)> enterScene{"ProfileServices.enterScene",
                                                                     SeamOwner::kApplication};
  Seam<std::vector<std::int64_t>()> singleHallIds{"ProfileServices.singleHallIds", SeamOwner::kGameModes};
};
// The services every profile bar starts with (a copy of those in force).
ProfileServices defaultProfileServices();
// The services in force: the player store and the parameters bound here, the account, scene and
// statistics answers bound by their start-up steps.
ProfileServices& profileServicesInForce();

struct ProfileParams {
  bool isSingle = false;  // the bean counter replaces gold and diamonds
  bool hideHeadNode = false;
  bool showSingleBtn = false;  // also needs the switch kConfigSingleOpen
  bool showSettingNode = false;
  std::optional<float> width{};  // default: the screen's width - 90
  float rightGap = 0.0f;         // the least room kept between the last counter and the bar's end
  ProfileServices services = defaultProfileServices();
};

// The bar's round head: 82 x 82, clipped to a circle of radius 38, framed, with the VIP badge
// at 0.28 scale 35 points below the head's centre.
class SceneHeadNode : public HeadButtonNode {
 public:
  static constexpr const char* kFrame = "#public_head_frame_3.png";
  static std::shared_ptr<SceneHeadNode> create() { return HeadButtonNode::create<SceneHeadNode>(); }
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "SceneHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {82, 82}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;
  // Above 0: the level's digit pictures over "#<icon>", shown; otherwise hidden.
  void setVipInfo(std::int64_t level, const std::string& icon);
  void setVipIconVisible(bool visible);
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vip_; }
  void setVipIconNode(std::shared_ptr<VipIconNode> node) { vip_ = std::move(node); }

 private:
  std::shared_ptr<VipIconNode> vip_;
};

class ProfileNode : public NodeBase, public GoldDidClickedAdd, public GoldDidUpdatePosition {
 public:
  static constexpr float kHeight = 155.0f;
  static constexpr float kBottomY = 50.0f;
  static constexpr float kPressScale = 1.03f;

  static std::shared_ptr<ProfileNode> create(ProfileParams params = {}) {
    return makeView<ProfileNode>(std::move(params));
  }
  explicit ProfileNode(ProfileParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ProfileNode"; }
  void init() override;

  // Refreshes the money, and with a record the head group.
  void resetData(const std::optional<ProfileRecord>& record);
  void setHead(const std::string& url, const std::string& defaultPicture);
  void setNickname(const std::string& text, eng::Color3B colour);
  void setLevel(std::optional<std::int64_t> level, bool isFull);
  void setVipInfo(std::int64_t level, const std::string& icon);
  void setVipIconVisible(bool visible);
  void setGold(std::optional<std::string> text, double delay = 0.0, bool animate = false);
  void setDiamond(std::optional<std::string> text, double delay = 0.0, bool animate = false);
  void setBean(std::optional<std::string> text, double delay = 0.0, bool animate = false);
  void setCustomizedRedPointVisible(bool visible);
  // The gold counter's right edge 10 points left of the diamond counter, or at the right
  // group's origin without one.
  void updateGoldPosition();

  void goldDidUpdatePosition(GoldButtonNode& counter) override;
  void goldDidClickedAdd(GoldButtonNode& counter) override;

  float getBottomY() const { return bottomY_; }
  void setBottomY(float y) { bottomY_ = y; }
  float getRightMargin() const { return rightMargin_; }
  const std::shared_ptr<SceneHeadNode>& getHeadButton() const { return head_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nickname_; }
  const std::shared_ptr<eng::Label>& getLevelLabel() const { return level_; }
  const std::shared_ptr<eng::Label>& getGuestMark() const { return guest_; }
  const std::shared_ptr<RZButton>& getExitButton() const { return exit_; }
  const std::shared_ptr<RZButton>& getKefuButton() const { return kefu_; }
  const std::shared_ptr<RZButton>& getCustomizedButton() const { return customized_; }
  const std::shared_ptr<RZButton>& getSocialButton() const { return social_; }
  const std::shared_ptr<RZButton>& getSettingButton() const { return setting_; }
  const std::shared_ptr<RZButton>& getSingleButton() const { return single_; }
  const std::shared_ptr<GoldButtonNode>& getGoldNode() const { return gold_; }
  const std::shared_ptr<GoldButtonNode>& getDiamondNode() const { return diamond_; }
  const std::shared_ptr<GoldButtonNode>& getBeanNode() const { return bean_; }
  const std::shared_ptr<eng::Node>& getRightGroup() const { return right_; }

 private:
  std::shared_ptr<RZButton> imageButton(const char* picture, std::function<void(ProfileNode&)> action);
  void buildHeadGroup();
  void buildRightGroup();
  void placeShortcuts();
  template <class Report, class Call>
  void report(Call call);

  ProfileParams params_;
  float width_ = 0.0f;
  float bottomY_ = kBottomY;
  float rightMargin_ = 0.0f;
  bool guestState_ = false;
  std::optional<ProfileRecord> lastRecord_;
  std::shared_ptr<SceneHeadNode> head_;
  std::shared_ptr<eng::Label> nickname_;
  std::shared_ptr<eng::Label> level_;
  std::shared_ptr<eng::Label> guest_;
  std::shared_ptr<RZButton> exit_;
  std::shared_ptr<RZButton> kefu_;
  std::shared_ptr<RZButton> customized_;
  std::shared_ptr<RedPointNode> customizedPoint_;
  std::shared_ptr<RZButton> social_;
  std::shared_ptr<RZButton> setting_;
  std::shared_ptr<RZButton> single_;
  std::shared_ptr<eng::Node> right_;
  std::shared_ptr<GoldButtonNode> gold_;
  std::shared_ptr<GoldButtonNode> diamond_;
  std::shared_ptr<GoldButtonNode> bean_;
};

struct SceneMenuParams {
  bool hideTopBar = false;
  std::string topBarBg = "#alert_bg_gradual_44.png";
  float topBarWidth = 78.0f;  // the bar's height; it always spans the screen's width
  bool isNotBack = false;
  bool isNotBackBg = false;
  std::string titleUrl{};
};

class SceneMenuNode : public NodeBase {
 public:
  static constexpr const char* kReturn = "#public_topbar_return.png";
  static constexpr const char* kBackBacking = "#public_topbar_back_bg.png";
  static std::shared_ptr<SceneMenuNode> create(SceneMenuParams params = {}) {
    return makeView<SceneMenuNode>(std::move(params));
  }
  explicit SceneMenuNode(SceneMenuParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SceneMenuNode"; }
  void init() override;
  void backOnClicked();
  const std::shared_ptr<RZButton>& getReturnBtn() const { return back_; }
  void setReturnBtn(std::shared_ptr<RZButton> b) { back_ = std::move(b); }
  const std::shared_ptr<eng::Scale9Sprite>& getTopBar() const { return bar_; }
  void setTopBar(std::shared_ptr<eng::Scale9Sprite> bar) { bar_ = std::move(bar); }
  const std::shared_ptr<eng::Sprite>& getTitle() const { return title_; }

 private:
  SceneMenuParams params_;
  std::shared_ptr<RZButton> back_;
  std::shared_ptr<eng::Scale9Sprite> bar_;
  std::shared_ptr<eng::Sprite> title_;
};

class SceneBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kDefaultImage = "image/scene_bg/scene_bg_03.jpg";
  static std::shared_ptr<SceneBackgroundLayer> create(std::string bgImage = kDefaultImage) {
    return makeView<SceneBackgroundLayer>(std::move(bgImage));
  }
  explicit SceneBackgroundLayer(std::string bgImage) : image_(std::move(bgImage)) {}
  const char* getDescription() const override { return "SceneBackgroundLayer"; }
  void init() override;
  const std::shared_ptr<eng::Sprite>& getPicture() const { return picture_; }

 private:
  std::string image_;
  std::shared_ptr<eng::Sprite> picture_;
};

}  // namespace mj
