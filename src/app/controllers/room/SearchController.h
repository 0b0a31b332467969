#pragma once
// SearchController: the controller of "SearchScene", shown while the game server seats the
// player at an online table. Once the scene has entered it starts the online game (the enter or
// ready request of the room chosen before) and gives up after 15 s: the table model keeps the
// search-failed mark (the room list tells the player), the scene history is emptied and the
// home screen entered. The start push of the new hand, or a restore answer that carries a table,
// lets the root layer fly the found players in and go on to the online table; a restore answer
// without a table goes home. Network failures go home with a failure code (socket closed 4,
// connection failed 5, HTTP failed 6, network changed 7). The back key does nothing: the player
// cannot cancel the search. No automatic reconnect.
//
// Whatever way the screen is left without its table having started (the give-up, a network
// failure, anything else that changes the scene), the search is called off at the server
// (`cancelSearch` of the online game manager), which would otherwise seat the player later and
// take the room's fee for a hand he never sees. A start that crossed the call-off is kept by the
// table model, and the lobby's room entry leads back to it.

#include <string_view>

#include "app/controllers/ControllerBase.h"

namespace mj {

class SearchRootLayer;

class SearchController : public ControllerBase {
 public:
  static constexpr double kGiveUpSeconds = 15.0;
  static constexpr int kSocketClosedCode = 4;
  static constexpr int kConnectFailedCode = 5;
  static constexpr int kHttpFailedCode = 6;
  static constexpr int kNetworkChangedCode = 7;

  explicit SearchController(Value params);
  const char* getDescription() const override { return "SearchController"; }
  std::string getClassName() const override { return "SearchController"; }

  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void backOnClicked() override {}

  void handleOnReloadData(const Value& msg);
  void handleOnRestore(const Value& msg);
  // "HomeScene" with {failedCode}.
  void didLoginFailed(int code);
  // The 15 s give-up.
  void searchTimedOut();

 private:
  void onSocketClose(const Value& msg);
  void onSocketConnectFail(const Value& msg);
  void onHttpRequestFail(const Value& msg);
  void onNetworkChange(const Value& msg);
};

}  // namespace mj
