#pragma once
// HomeRootLayer: the content of the home scene. It assembles the home screen: the background
// (depth 1), the home menu (3: halls, quick start, side columns, bottom bar), the marquee (5),
// the profile bar (6), the stored-packages board while it is open (100, tag 100) and the top
// banner advertisement (1000). It passes the controller's refresh requests on to those pieces
// and the board's reports back to the controller.
//
// HomeBackgroundLayer: the home screen's picture ("image/scene_bg/scene_bg_04.jpg" unless
// given), centred at its own size (not scaled to the screen as the shared background is).

#include <memory>
#include <optional>
#include <string>

#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/views/home/HomeMenuReports.h"

namespace mj {

class HomeMenuNode;
class HomePackageBoardLayer;

class HomeBackgroundLayer : public SceneBackgroundLayer {
 public:
  static constexpr const char* kDefaultHomeImage = "image/scene_bg/scene_bg_04.jpg";
  static std::shared_ptr<HomeBackgroundLayer> create(std::optional<std::string> bgImage = std::nullopt) {
    return makeView<HomeBackgroundLayer>(bgImage.value_or(kDefaultHomeImage));
  }
  explicit HomeBackgroundLayer(std::string bgImage) : SceneBackgroundLayer(std::move(bgImage)) {}
  const char* getDescription() const override { return "HomeBackgroundLayer"; }
  void init() override;
  // The picture that the screen's transition shows.
  const std::shared_ptr<eng::Sprite>& getTransitionBackground() const { return getPicture(); }
};

class HomeRootLayer : public SceneRootLayer, public HomePackageBoardOnClickd, public HomePackageBoardLayerDidClosed {
 public:
  static constexpr int kBoardTag = 100;
  static constexpr int kBannerPosition = 5;
  static constexpr float kBannerWidth = 540.0f;
  static constexpr float kBannerHeight = 90.0f;

  static std::shared_ptr<HomeRootLayer> create(const RootLayerParams& params) {
    return makeView<HomeRootLayer>(params);
  }
  explicit HomeRootLayer(const RootLayerParams& params) : SceneRootLayer(params) {}
  const char* getDescription() const override { return "HomeRootLayer"; }
  void init() override;

  std::shared_ptr<HomeMenuNode> getHomeMenu() const;
  const std::shared_ptr<eng::Node>& getBannerView() const { return banner_; }
  std::shared_ptr<HomePackageBoardLayer> getPackageBoard() const;

  // ---- what the home controller calls
  void reloadProfile() override;
  void updateRankmatchButton();
  void reloadAdvertisement(int positionId = kBannerPosition);
  void reloadCustomizedBtnUnread(bool visible);
  void showPackageBoardLayer(Value params);
  void reloadPackageBtn(const Value& params);
  void showPackageUI(bool flag, const Value& params);
  // True when it closed the open board (the back key is then consumed).
  bool backOnClicked();

  // ---- the board's reports, passed on to the controller
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) override;
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  std::shared_ptr<eng::Node> banner_;
};

// The profile bar's services on the home screen: the player's money, the offline entry and the
// menu statistic.
ProfileServices homeProfileServices();

}  // namespace mj
