/*
 * Passes calls from mini-games on to the app's audio manager, display factories, layout loader and
 * game socket. Statistics and toasts go through two hooks instead, each a static inside a function
 * and shared by the whole program; other subsystems fill them through the setters, which should
 * happen before the first event or toast.
 */
#include "app/engineExt/MiniGameCommon.h"

#include "app/engineExt/ExtLog.h"
#include "app/network/Network.h"
#include "app/network/SocketClient.h"
#include "app/utils/Seam.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

// The static is made on the first call from any of the setter, the event call or makeHooks, so it
// does not depend on the initialization order of other globals.
Seam<void(std::string_view id, std::string_view label)>& statisticsHook() {
  static Seam<void(std::string_view, std::string_view)> hook{"MiniGameCommon.statisticsAddEvent",
                                                             SeamOwner::kStatistics};
  return hook;
}

Seam<void(std::string_view text)>& toastHook() {
  static Seam<void(std::string_view)> hook{"MiniGameCommon.uiCommonAddToast", SeamOwner::kScenes};
  return hook;
}

}  // namespace

void MiniGameCommon::setStatisticsHook(StatisticsHook hook) { statisticsHook() = std::move(hook); }
void MiniGameCommon::setToastHook(ToastHook hook) { toastHook() = std::move(hook); }

void MiniGameCommon::audioPreloadEffect(std::string_view path) { gAudioMgr().preloadEffect(path); }

// The returned handle is what audioStopEffect takes, so a caller that starts a looping effect
// should keep it.
AudioManager::EffectHandle MiniGameCommon::audioPlayEffect(std::string_view path, bool loop) {
  return gAudioMgr().playEffect(path, loop);
}

void MiniGameCommon::audioStopEffect(AudioManager::EffectHandle handle) { gAudioMgr().stopEffect(handle); }

void MiniGameCommon::statisticsAddEvent(std::string_view id, std::string_view label) { statisticsHook()(id, label); }

void MiniGameCommon::uiCommonAddToast(std::string_view text) { toastHook()(text); }

// Calling the accessors is enough, since that constructs their statics; nothing is bound or
// invoked.
void MiniGameCommon::makeHooks() {
  statisticsHook();
  toastHook();
}

std::shared_ptr<eng::Node> MiniGameCommon::uiCommonGetLayoutView(const std::string& name) {
  return eng::LayoutLoader::load(name).root;
}

std::shared_ptr<eng::TableView> MiniGameCommon::displayNewTableView(const TableViewParams& params) {
  return newTableView(params);
}

std::shared_ptr<eng::Label> MiniGameCommon::displayNewRZLable(const LabelParams& params) { return newRZLable(params); }

bool MiniGameCommon::socketAddProto(const std::map<std::string, std::string>& protos) {
  return gSocketClient().addProto(protos);
}

}  // namespace mj
