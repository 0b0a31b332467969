/*
 * Turns a numbered action into a scene change, a dialog or a web link. doEventAction filters the
 * id through isExistActionById, then reduces the parameters to a map so that the cases can look up
 * keys freely. Scene changes go through the scene services; dialogs need the alert layer of the
 * current controller and are dropped silently when there is none.
 */
#include "app/controllers/protocals/ActionProtocal.h"

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"

namespace mj {

// Only whole numbers can be ids: 12.5 is cast to 12, no longer equals itself and is refused, while
// 12.0 goes on to the table check.
bool ActionProtocal::isExistActionById(const Value& value) {
  if (!value.isNumber()) return false;
  const double number = value.asDouble();
  const auto id = static_cast<long long>(number);
  return static_cast<double>(id) == number && EventActionId::isKnownId(id);
}

void ActionProtocal::doEventAction(const Value& actionId, const Value& given) const {
  if (actionId.isAbsent()) return;
  if (!isExistActionById(actionId)) {
    print_app("Warning: unkown actionId " + actionId.toString());
    return;
  }
  // Anything but a map, such as the default absent value, becomes an empty map.
  const Value params = given.isMap() ? given : Value::map();
  const SceneServices& s = sceneServices();
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  auto dialog = [&alerts](std::int64_t id, const Value& args) {
    if (alerts) alerts->showRegisteredDialog(id, args);
  };
  namespace A = EventActionId;
  switch (actionId.asInt()) {
    case A::kShowHomeScene: s.enterScene("HomeScene", Value(), false); break;
    case A::kQuickStart: {
      // A hall that is not a number or does not exist ends in a toast instead of a scene change.
      const Value& hall = params["hallId"];
      if (!hall.isNumber() || !s.hallExists(hall.asInt())) {
        if (controller && controller->getToastRootLayer())
          controller->getToastRootLayer()->addToast(std::string(kUnknownHallToast));
        break;
      }
      s.quickEnterRoom(hall.asInt());
      break;
    }
    case A::kShowSingleHall:
      s.enterScene("RoomScene",
                   Value::map({{"isSingle", true}, {"hallIdList", s.singleHallIds()}, {"hallId", params["hallId"]}}),
                   false);
      break;
    case A::kShowBagScene: s.enterScene("BagScene", Value(), false); break;
    case A::kShowStoreScene:
      s.enterScene("StoreScene", Value::map({{"tabId", params["tabId"]}, {"subTabId", params["subTabId"]}}), false);
      break;
    case A::kShowDetailedInfoAlertLayer: dialog(AlertId::kDetailedInfoAlertLayer, Value::map()); break;
    case A::kShowHomeOnlineRoomListScene:
      s.enterScene(
          "ChooseMjModeScene",
          Value::map({{"isRoomPick", true}, {"hallId", params["hallId"]}, {"enterRoomData", params["enterRoomData"]}}),
          false);
      break;
    case A::kShowChooseMjModeScene: s.enterScene("ChooseMjModeScene", Value(), false); break;
    case A::kShowVipAlertLayer: dialog(AlertId::kVipAlertLayer, Value::map()); break;
    case A::kShowTitleAlertLayer: dialog(AlertId::kTitleAlertLayer, Value::map({{"tabId", params["tabId"]}})); break;
    case A::kShowTaskAlertLayer: dialog(AlertId::kTaskAlertLayer, Value::map()); break;
    case A::kShowActivityAlertLayer: {
      // A centre already open is switched to the tab and reloaded. A dialog open under this id
      // that is no ActivityTabReceiver is left as it is, and only with none open is a new one
      // shown.
      auto open = alerts ? alerts->getAlertLayerWithId(AlertId::kActivity) : nullptr;
      if (auto* centre = dynamic_cast<ActivityTabReceiver*>(open.get())) {
        centre->setSelectedTabId(params["tabId"]);
        centre->reloadView();
      } else if (!open) {
        dialog(AlertId::kActivity, Value::map({{"animate", false}, {"isAuto", true}, {"tabId", params["tabId"]}}));
      }
      break;
    }
    case A::kShowMatchrankAlertLayer: {
      // While the home screen hides its rankmatch button this action does nothing, even with a tab
      // given.
      if (!s.showsHomeRankmatchButton()) break;
      const Value tab = params["tabId"].isAbsent() ? s.rankmatchModelId() : params["tabId"];
      dialog(AlertId::kRank, Value::map({{"entrance", kRankmatchEntrance}, {"tabId", tab}}));
      break;
    }
    case A::kOpenWebLink:
      // The type is checked before the text is read, and an empty link opens nothing.
      if (params["link"].isString() && !params["link"].str().empty()) s.openUrl(params["link"].str());
      break;
    case A::kShowFeedbackAlertLayer:
      if (alerts) alerts->showFeedbackAlert();
      break;
    case A::kShowContactAlertLayer:
      if (alerts) alerts->showCallService();
      break;
    case A::kShowMiniGameScene: {
      const Value& game = params["gameId"];
      const bool known = game.isNumber() && s.miniGameExists(game.asInt());
      // Asked in every case, so a hand in progress offers the way back even without a game id.
      const bool handRunning = controller && controller->isExistGame(true);
      if (!known || handRunning) break;
      // Stored before the entry, because the scene gets no parameters that would tell it which
      // game to open.
      s.setCurMiniGame(game.asInt());
      s.enterScene("MiniGameScene", Value(), false);
      break;
    }
    default:
      // kCheckUpdate, the message, notice and pay actions do nothing.
      break;
  }
}

}  // namespace mj
