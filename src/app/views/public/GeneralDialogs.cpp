/*
 * Builds the tables that tie alert ids and view paths to dialog factories and hands them to
 * AlertRootLayer. The listing functions and registerGeneralDialogs read the same two tables, so
 * what is listed and what is registered cannot drift apart. Registration runs as one start-up
 * step, which also sets the shareScreen callback in sceneServices.
 */
#include "app/views/public/GeneralDialogs.h"

#include <functional>
#include <utility>

#include "app/StartupOrder.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/DebugTrace.h"
#include "app/views/public/award/GainAwardAlertLayer.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"
#include "app/views/public/equip/ItemTimeOverAlertLayer.h"
#include "app/views/public/gift/NewPlayerGiftAlertLayer.h"
#include "app/views/public/levelup/UpdateLevel.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "app/views/public/notice/NoticeAlertLayer.h"
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"
#include "app/views/public/rank/RechargeRankAlertLayer.h"
#include "app/views/public/relief/ReliefAlertLayer.h"

namespace mj {
namespace {

using Factory = AlertRootLayer::DialogFactory;

// The written return type turns the pointer from create into a shared_ptr<AlertLayerBase>, so one
// table can hold factories of different dialogs. Dialog must derive from AlertLayerBase and have a
// static create that takes a Value.
template <class Dialog>
Factory factoryOf() {
  return [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return Dialog::create(args); };
}

// The table is built on the first call and kept for the rest of the run, so the reference stays
// valid. A dialog added here reaches both generalDialogIds and registerGeneralDialogs.
const std::vector<std::pair<int, Factory>>& byId() {
  static const std::vector<std::pair<int, Factory>> dialogs = {
      {AlertId::kNotice, factoryOf<NoticeAlertLayer>()},
      {AlertId::kGainAward, factoryOf<GainAwardAlertLayer>()},
      {AlertId::kLevelUp, factoryOf<UpdateLevel>()},
      {AlertId::kEquipInfo, factoryOf<EquipInfoAlertLayer>()},
  };
  return dialogs;
}

// The two player info rows use openByPath in place of factoryOf, so opening them goes through that
// function.
const std::vector<std::pair<std::string_view, Factory>>& byView() {
  static const std::vector<std::pair<std::string_view, Factory>> views = {
      {kNewPlayerGiftView, factoryOf<NewPlayerGiftAlertLayer>()},
      {kItemTimeOverView, factoryOf<ItemTimeOverAlertLayer>()},
      {kReliefView, factoryOf<ReliefAlertLayer>()},
      {kFeedbackView, factoryOf<FeedbackAlertLayer>()},
      {kRechargeRankView, factoryOf<RechargeRankAlertLayer>()},
      {kPlayerInfoView, &PlayerInfoAlertLayerBase::openByPath<PlayerInfoAlertLayerBase>},
      {kSeatPlayerInfoView, &PlayerInfoAlertLayerBase::openByPath<SeatPlayerInfoAlertLayer>},
  };
  return views;
}

}  // namespace

std::vector<int> generalDialogIds() {
  std::vector<int> ids;
  for (const auto& [id, factory] : byId()) ids.push_back(id);
  return ids;
}

std::vector<std::string_view> generalDialogViews() {
  std::vector<std::string_view> paths;
  for (const auto& [path, factory] : byView()) paths.push_back(path);
  return paths;
}

void registerGeneralDialogs() {
  for (const auto& [id, factory] : byId()) AlertRootLayer::registerDialog(id, factory);
  for (const auto& [path, factory] : byView()) AlertRootLayer::registerView(std::string(path), factory);
}

void installGeneralDialogsStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kGeneralDialogs, [] {
    guardedCall("start-up step generalDialogs", [] {
      registerGeneralDialogs();
      // What the title dialog's share asks of the framework: the running screen's WeChat share.
      sceneServices().shareScreen = [](bool webLink) {
        // Looked up at each share and not at installation, so the share goes to the controller
        // current at that moment; with none, the call does nothing.
        auto controller = ControllerBase::current();
        if (!controller) return;
        if (webLink) {
          controller->shareScreenToWXWeb();
        } else {
          controller->shareScreenToWX();
        }
      };
    });
  });
}

}  // namespace mj
