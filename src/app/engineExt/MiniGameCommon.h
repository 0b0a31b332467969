#pragma once
// The app services offered to mini-game modules, one direct call each: sound effects,
// statistics, toasts, layout views, table views, labels and extra message schemas on the game
// socket.
//
// Statistics and toasts belong to subsystems that bind themselves here at start-up
// (setStatisticsHook, setToastHook): two named seams; until then those calls are dropped with
// the seam's warning.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/engineExt/DisplayFactories.h"
#include "app/utils/AudioManager.h"

namespace eng {
class Label;
class Node;
class TableView;
}  // namespace eng

namespace mj {

class MiniGameCommon {
 public:
  using StatisticsHook = std::function<void(std::string_view id, std::string_view label)>;
  using ToastHook = std::function<void(std::string_view text)>;

  // The statistics reporter's addEvent and the current controller's toast layer.
  static void setStatisticsHook(StatisticsHook hook);
  static void setToastHook(ToastHook hook);
  // Makes both hooks (so the wiring check sees them even before the first call).
  static void makeHooks();

  static void audioPreloadEffect(std::string_view path);
  static AudioManager::EffectHandle audioPlayEffect(std::string_view path, bool loop = false);
  static void audioStopEffect(AudioManager::EffectHandle handle);
  static void statisticsAddEvent(std::string_view id, std::string_view label = {});
  // With the toast layer's default show time.
  static void uiCommonAddToast(std::string_view text);
  // The view built from the layout of that name (an empty node when it cannot be read).
  static std::shared_ptr<eng::Node> uiCommonGetLayoutView(const std::string& name);
  static std::shared_ptr<eng::TableView> displayNewTableView(const TableViewParams& params);
  static std::shared_ptr<eng::Label> displayNewRZLable(const LabelParams& params = {});
  // Adds the schemas to the game socket's; false when they do not parse.
  static bool socketAddProto(const std::map<std::string, std::string>& protos);
};

}  // namespace mj
