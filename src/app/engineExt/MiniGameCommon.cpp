#include "app/engineExt/MiniGameCommon.h"

#include "app/engineExt/ExtLog.h"
#include "app/network/Network.h"
#include "app/network/SocketClient.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

MiniGameCommon::StatisticsHook& statisticsHook() {
  static MiniGameCommon::StatisticsHook hook;
  return hook;
}

MiniGameCommon::ToastHook& toastHook() {
  static MiniGameCommon::ToastHook hook;
  return hook;
}

}  // namespace

void MiniGameCommon::setStatisticsHook(StatisticsHook hook) { statisticsHook() = std::move(hook); }
void MiniGameCommon::setToastHook(ToastHook hook) { toastHook() = std::move(hook); }

void MiniGameCommon::audioPreloadEffect(std::string_view path) { gAudioMgr().preloadEffect(path); }

AudioManager::EffectHandle MiniGameCommon::audioPlayEffect(std::string_view path, bool loop) {
  return gAudioMgr().playEffect(path, loop);
}

void MiniGameCommon::audioStopEffect(AudioManager::EffectHandle handle) { gAudioMgr().stopEffect(handle); }

void MiniGameCommon::statisticsAddEvent(std::string_view id, std::string_view label) {
  if (!statisticsHook()) {
    extLogError("MiniGameCommon - no statistics reporter for event " + std::string(id));
    return;
  }
  statisticsHook()(id, label);
}

void MiniGameCommon::uiCommonAddToast(std::string_view text) {
  if (!toastHook()) {
    extLogError("MiniGameCommon - no toast layer for \"" + std::string(text) + "\"");
    return;
  }
  toastHook()(text);
}

std::shared_ptr<eng::Node> MiniGameCommon::uiCommonGetLayoutView(const std::string& name) {
  return eng::LayoutLoader::load(name).root;
}

std::shared_ptr<eng::TableView> MiniGameCommon::displayNewTableView(const TableViewParams& params) {
  return newTableView(params);
}

std::shared_ptr<eng::Label> MiniGameCommon::displayNewRZLable(const LabelParams& params) {
  return newRZLable(params);
}

bool MiniGameCommon::socketAddProto(const std::map<std::string, std::string>& protos) {
  return gSocketClient().addProto(protos);
}

}  // namespace mj
