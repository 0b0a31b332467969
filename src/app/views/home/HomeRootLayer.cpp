/*
 * Builds the home screen from its pieces and then relays between them and the scene's controller.
 * The menu and the profile bar must both be in place before the marquee is added, because its
 * height is worked out from the two. Refresh requests look their piece up at call time and do
 * nothing while it is absent. The package board and the banner are added later, on demand; banner_
 * remembers the added advertisement view. Reports from the board travel the other way, to the
 * controller if it implements the matching report interface.
 */
#include "app/views/home/HomeRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomePackageBoard.h"
#include "app/views/home/HomeServices.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// Starts from the default profile services and replaces those the home screen answers itself. The
// functions capture nothing and look their source up when called, so a table installed later by
// setHomeServices also reaches a bar that is already built. The three money values come straight
// from the user manager and do not pass through homeServices().
ProfileServices homeProfileServices() {
  ProfileServices s = defaultProfileServices();
  s.gold = [] { return gMgr().getUserManager().getGold(); };
  s.diamond = [] { return gMgr().getUserManager().getDiamond(); };
  s.beans = [] { return gMgr().getUserManager().getBean(); };
  s.isTeQuanOpen = [] { return homeServices().isTeQuanOpen(); };
  s.homeMenuClicked = [](std::string_view label, bool flag, std::string_view text) {
    homeServices().homeMenuClicked(std::string(label), flag, std::string(text));
  };
  s.backAction = [] {
    if (auto controller = ControllerBase::current()) controller->backOnClicked();
  };
  s.enterScene = [](std::string_view scene, const Value& params) { sceneServices().enterScene(scene, params, false); };
  s.singleHallIds = [] { return homeServices().singleHallIds(); };
  return s;
}

// ---- HomeBackgroundLayer

void HomeBackgroundLayer::init() {
  SceneBackgroundLayer::init();
  // The home picture keeps its own size, centred.
  if (getPicture()) getPicture()->setScale(1.0f);
}

// ---- HomeRootLayer

void HomeRootLayer::init() {
  SceneRootLayer::init();
  for (const char* sheet :
       {"texture/public.plist", "texture/home.plist", "texture/menu_icon.plist", "texture/btn_online_wf.plist"})
    addPlist(sheet);
  const eng::Size screen = screenSize();
  auto controller = getController();
  std::shared_ptr<ViewTarget> target = controller;

  auto background = HomeBackgroundLayer::create();
  addChild(background, 1);
  setBackgroundLayer(background);

  auto menu = HomeMenuNode::create();
  menu->setTarget(target);
  addChild(menu, 3);
  setMenuNode(menu);

  ProfileParams profile;
  profile.showSettingNode = true;
  profile.showSingleBtn = true;
  profile.width = screen.width;
  profile.services = homeProfileServices();
  auto bar = ProfileNode::create(std::move(profile));
  bar->setAnchorPoint({0.0f, 1.0f});
  bar->setPosition(-10.0f, screen.height);
  bar->setTarget(target);
  addChild(bar, 6);
  setProfileNode(bar);

  // Between the competition top and the bar's bottom, lowered by 20 when that is too close.
  const float barBottom = screen.height - bar->getBottomY();
  // With the competition top at 500 and the bar's bottom at 560 the middle is 530, only 30 above
  // the button, so the marquee drops to 510. With the bottom at 600 the middle is 550, a distance
  // of 50, and it stays there.
  float y = (menu->getCompetitionBtnTopY() + barBottom) / 2.0f;
  if (y - menu->getCompetitionBtnTopY() < 40.0f) y -= 20.0f;
  addMarqueeBox(0.0f, y, 5);
}

std::shared_ptr<HomeMenuNode> HomeRootLayer::getHomeMenu() const {
  return std::dynamic_pointer_cast<HomeMenuNode>(getMenuNode());
}

// A board that is playing its hide still carries the tag, so it is filtered out here: it gets no
// reloads, and a back key pressed meanwhile is not consumed by it.
std::shared_ptr<HomePackageBoardLayer> HomeRootLayer::getPackageBoard() const {
  auto board = std::dynamic_pointer_cast<HomePackageBoardLayer>(getChildByTag(kBoardTag));
  return board && !board->isHiding() ? board : nullptr;
}

void HomeRootLayer::reloadProfile() {
  if (auto bar = getProfileNode()) bar->resetData(sceneServices().playerProfile());
}

void HomeRootLayer::updateRankmatchButton() {
  auto menu = getHomeMenu();
  if (!menu) return;
  HomeServices& s = homeServices();
  if (s.showsHomeRankmatchButton()) {
    menu->showRankmatchButton(s.rankmatchButtonUrl().value_or(std::string()));
  } else {
    menu->removeRankmatchButton();
  }
}

void HomeRootLayer::reloadAdvertisement(int) {
  // An existing banner re-tests its position itself (the advertising views' own rule); a second
  // view is never made.
  if (banner_) return;
  HomeServices& s = homeServices();
  if (!s.adAllowed(kBannerPosition)) return;
  const eng::Size screen = screenSize();
  // The lower left corner of a banner centred at the top edge: a 1280 x 720 screen gives (370,
  // 630). The advertisement service receives this point in world coordinates, while the returned
  // view is placed with the layer's own, as it becomes a child of this layer.
  const eng::Vec2 corner{screen.width / 2.0f - kBannerWidth / 2.0f, screen.height - kBannerHeight};
  const eng::Vec2 world = convertToWorldSpace(corner);
  const Value panel = Value::map({{"adPos", Value::map({{"x", world.x}, {"y", world.y}})},
                                  {"adSize", Value::map({{"width", kBannerWidth}, {"height", kBannerHeight}})}});
  HomeServices::AdShown shown = s.showAdvertisement(kBannerPosition, false, panel);
  // banner_ is set only after a view was really added, so a refused or failed attempt leaves the
  // way open for the next call.
  if (!shown.shown || !shown.view) return;
  shown.view->setAnchorPoint({0.0f, 0.0f});
  shown.view->setPosition(corner);
  addChild(shown.view, 1000);
  banner_ = shown.view;
}

void HomeRootLayer::reloadCustomizedBtnUnread(bool visible) {
  if (auto bar = getProfileNode()) bar->setCustomizedRedPointVisible(visible);
}

void HomeRootLayer::showPackageBoardLayer(Value params) {
  auto board = HomePackageBoardLayer::create(params, selfAs<HomeRootLayer>());
  addChild(board, 100, kBoardTag);
}

void HomeRootLayer::reloadPackageBtn(const Value& params) {
  if (auto menu = getHomeMenu()) menu->reloadPackageBtn(params);
  // The menu takes the whole parameter map, the open board just the package rows under "info".
  if (auto board = getPackageBoard()) board->reloadView(params["info"]);
}

void HomeRootLayer::showPackageUI(bool flag, const Value& params) {
  if (auto menu = getHomeMenu()) menu->showPackageUI(flag, params);
}

bool HomeRootLayer::backOnClicked() {
  auto board = getPackageBoard();
  if (!board) return false;
  // The controller hears of the closing before the hide starts; the local pointer keeps the board
  // alive through both calls.
  homePackageBoardLayerDidClosed(*board);
  board->hide(false);
  return true;
}

void HomeRootLayer::homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) {
  auto controller = getController();
  homeServices().showPackageAlertById(icon.getData(), false);
  // A missing controller needs no test of its own: dynamic_cast of a null pointer gives null, and
  // the report is then dropped.
  if (auto* c = dynamic_cast<HomePackageBoardOnClickd*>(controller.get())) c->homePackageBoardOnClickd(board, icon);
}

void HomeRootLayer::homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) {
  auto controller = getController();
  if (auto* c = dynamic_cast<HomePackageBoardLayerDidClosed*>(controller.get()))
    c->homePackageBoardLayerDidClosed(board);
}

void HomeRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  HomeServices& s = homeServices();
  // A banner closed or clicked on an earlier visit may show again.
  s.setAdClicked(kBannerPosition, false);
  s.setAdClosed(kBannerPosition, false);
  reloadAdvertisement(kBannerPosition);
}

void HomeRootLayer::onExitTransitionStart() {
  stopAllActions();
  homeServices().clearAd(kBannerPosition);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
