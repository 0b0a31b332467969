#pragma once
// GameTimeNode: a small status plate of the table: the time of day (UTC+8, "%H:%M", from the
// device clock), an icon for the kind of network (Wi-Fi, mobile, or the red no-network icon)
// and the icon's tint for the game server connection (green after a heartbeat, red once 12 s
// passed without one, untinted before the first). It refreshes itself once a second from the end
// of its entry transition to the start of its exit transition; a refresh changes a sprite only
// when the kind or the connection state changed and always rewrites the time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class GameTimeNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{65.0f, 23.0f};
  static constexpr eng::Color3B kGood{8, 205, 22};
  static constexpr eng::Color3B kBad{214, 46, 0};
  static constexpr const char* kPlateFrame = "#alert_bg_block_33.png";
  static constexpr const char* kWifiFrame = "#public_icon_network_wifi.png";
  static constexpr const char* kMobileFrame = "#public_icon_network_shouji.png";
  static constexpr const char* kNoNetworkFrame = "#public_icon_network_not.png";

  static std::shared_ptr<GameTimeNode> create() { return makeView<GameTimeNode>(); }
  const char* getDescription() const override { return "GameTimeNode"; }
  void init() override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void tick();
  void startTick();
  void stopTick();
  void setTime(const std::string& text);
  // 0 not reachable, 1 Wi-Fi, 2 mobile.
  void setNetStatus(std::optional<int> kind);
  // The socket's heartbeat state: true after one, false after 12 s without, nothing before.
  void setIsGoodNet(std::optional<bool> good);

  const std::shared_ptr<eng::Sprite>& getNetStatusSprite() const { return netSprite_; }
  void setNetStatusSprite(std::shared_ptr<eng::Sprite> s) { netSprite_ = std::move(s); }
  const std::shared_ptr<eng::Sprite>& getDisableNetSprite() const { return noNetSprite_; }
  void setDisableNetSprite(std::shared_ptr<eng::Sprite> s) { noNetSprite_ = std::move(s); }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  void setTimeLabel(std::shared_ptr<eng::Label> l) { timeLabel_ = std::move(l); }

 private:
  std::shared_ptr<eng::Sprite> netSprite_;
  std::shared_ptr<eng::Sprite> noNetSprite_;
  std::shared_ptr<eng::Label> timeLabel_;
  // What is shown; the outer optional is "nothing shown yet".
  std::optional<std::optional<int>> shownKind_;
  std::optional<std::optional<bool>> shownGood_;
};

}  // namespace mj
