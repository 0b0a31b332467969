#pragma once
// The reports of the home screen's menu, buttons and package board to their delegate (the home
// controller, or the menu or the root layer where said), one small interface per operation
// (ViewTarget.h). Every call is made only when the delegate has the operation. The first
// argument is the reporting view.

#include <memory>
#include <optional>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/hall/HallData.h"
#include "platform/value/Value.h"

namespace mj {

class HomeMenuNode;
class HomePackageNode;
class HomePackage20Node;
class HomePackageBoardLayer;
class HomePackageBoardNode;
class HomePackageIconNode;
class GoldenEggsIconNode;
class RZButton;

#define MJ_HOME_MENU_REPORT(Name, method)                          \
  class Name {                                                     \
   public:                                                         \
    virtual ~Name() = default;                                     \
    virtual void method(HomeMenuNode& menu, RZButton& button) = 0; \
  };

// The bottom bar, the side columns and the hall area (the controller).
MJ_HOME_MENU_REPORT(HomeMenuDidClickedStore, homeMenuDidClickedStore)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedVip, homeMenuDidClickedVip)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedNews, homeMenuDidClickedNews)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedTitle, homeMenuDidClickedTitle)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedTask, homeMenuDidClickedTask)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedBag, homeMenuDidClickedBag)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedMiniGames, homeMenuDidClickedMiniGames)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedRankmatch, homeMenuDidClickedRankmatch)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedActivity, homeMenuDidClickedActivity)
MJ_HOME_MENU_REPORT(HomeMenuPackageOnClicked, homeMenuPackageOnClicked)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedPackage20, homeMenuDidClickedPackage20)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedAdNative, homeMenuDidClickedAdNative)
MJ_HOME_MENU_REPORT(HomeMenuDidClickedQuickStart, homeMenuDidClickedQuickStart)
MJ_HOME_MENU_REPORT(HandleMenuDidClickedMoreMode, handleMenuDidClickedMoreMode)

#undef MJ_HOME_MENU_REPORT

class HomeMenuDidClickedGameHall {
 public:
  virtual ~HomeMenuDidClickedGameHall() = default;
  virtual void homeMenuDidClickedGameHall(HomeMenuNode* menu, const std::shared_ptr<HallData>& hall) = 0;
};
class HomeMenuDidClickedMore {
 public:
  virtual ~HomeMenuDidClickedMore() = default;
  virtual void homeMenuDidClickedMore(HomeMenuNode& menu) = 0;
};
// The menu runs the home start-up chain (StartAlertChain of the alert routing) when its guide
// step ends.

// The golden-egg icon of the left column (the controller).
class GoldenEggsIconNodeOnClick {
 public:
  virtual ~GoldenEggsIconNodeOnClick() = default;
  virtual void goldenEggsIconNodeOnClick(GoldenEggsIconNode& icon, bool expired) = 0;
};

// The stored-packages button's countdown ended (the controller).
class HomePackageCountDownFinish {
 public:
  virtual ~HomePackageCountDownFinish() = default;
  virtual void homePackageCountDownFinish(HomePackageNode& button) = 0;
};
// The first-recharge button's offer ended (the menu).
class RemovePackage20Node {
 public:
  virtual ~RemovePackage20Node() = default;
  virtual void removePackage20Node() = 0;
};
// The super-ATM button's package ended (the online table).
class RemovePackage37Node {
 public:
  virtual ~RemovePackage37Node() = default;
  virtual void removePackage37Node() = 0;
};

// The package board to the root layer, and the root layer to the controller.
class HomePackageBoardOnClickd {
 public:
  virtual ~HomePackageBoardOnClickd() = default;
  virtual void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) = 0;
};
class HomePackageBoardLayerDidClosed {
 public:
  virtual ~HomePackageBoardLayerDidClosed() = default;
  virtual void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) = 0;
};

}  // namespace mj
