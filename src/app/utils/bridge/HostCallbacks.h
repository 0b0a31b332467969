#pragma once
// The road back from the native host app: the two texts the host calls the app with, read,
// checked and turned into bus events (after kHostEventDelay) or into a payment result for the
// pay manager's didPay (after kHostPayDelay).
//
// Event_callBack text: fields separated by "|", the first the host's event name, the second a
// code (whole number; an empty code counts as 0). The rest by event:
//
//   host event name              fields after the code           bus event
//   "profile.uplaodHead"         path or error text, info        e_middle_image_picker_result
//   "recorder.recordStart"       -                               e_middle_speech_record_start
//   "recorder.recordFinish"      time, result, file path         e_middle_speech_record_finish
//   "recorder.playRecordComplete" msg                            e_middle_speech_play_record_complete
//   "ad.loaded" "ad.showed" "ad.clicked" "ad.closed" "ad.playEnd"
//                                ad kind (1..5), msg             e_middle_ad_loaded ... _play_end
//   "share.pyq" "share.wx" "share.qq"  msg                       e_middle_pyq/wx/qq_share_result
//   "push.getTags" "push.addTags" "push.deleteTags" "push.getWeightedTags"
//   "push.addWeightedTags" "push.deleteWeightedTags"  msg        e_middle_push_..._result
//   "app.goToSocialCenter"       msg                             e_middle_go_to_social_center
//
// Pay_callBack text: ten fields separated by "|": code, message, uid, goods id, price (fen),
// pay type, order id, two further texts, error code.
//
// A text with an unknown event name, too few or too many fields, or a number field that is not
// a whole number is refused: it is logged and nothing is posted or scheduled. A file path the
// host hands back must lie inside the app's writable folders (see BridgeText.h): a picked
// picture elsewhere becomes a failed pick, a recording elsewhere refuses the callback.
//
// Callbacks must arrive on the engine's thread; the native glue hands them over there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class MsgBus;

// The ten fields of a payment result, in the order of the host's text.
struct NativePayResult {
  std::int64_t code = 0;  // 200 submitted, 202 outcome unknown, anything else failed
  std::string message;
  std::int64_t uid = 0;
  std::int64_t goodsId = 0;
  std::int64_t price = 0;  // fen
  std::int64_t payType = 0;
  std::string orderId;
  std::string extra1;  // the two further texts, passed on unread
  std::string extra2;
  std::string errcode;
  bool operator==(const NativePayResult&) const = default;
};

using DidPayHandler = std::function<void(const NativePayResult&)>;

// A host event read into the bus event it becomes.
struct HostEvent {
  std::string_view busEvent;
  Value data;
};

// Reads an Event_callBack text; nothing (logged) when it is refused. `fileRoots` are the
// folders a path handed back may lie in.
std::optional<HostEvent> parseHostEvent(std::string_view text, const std::vector<std::string>& fileRoots);
// Reads a Pay_callBack text; nothing (logged) when it is refused.
std::optional<NativePayResult> parsePayCallback(std::string_view text);

class HostCallbacks {
 public:
  using FileRoots = std::function<std::vector<std::string>()>;

  // `bus` and `scheduler` must outlive the timers this object schedules; the timers themselves
  // do nothing once this object is gone.
  HostCallbacks(MsgBus& bus, eng::Scheduler& scheduler, FileRoots fileRoots);
  HostCallbacks(const HostCallbacks&) = delete;
  HostCallbacks& operator=(const HostCallbacks&) = delete;

  // One host text each; true when accepted (its event or result is then on its way).
  bool onEvent(std::string_view text);
  bool onPay(std::string_view text);

  // Receives every payment result (the pay manager's didPay). A result that arrives while no
  // handler is set is logged and dropped.
  void setDidPayHandler(DidPayHandler handler);

 private:
  // What the delayed deliveries reach; they hold it weakly.
  struct Outlet {
    MsgBus* bus = nullptr;
    DidPayHandler didPay;
  };

  std::shared_ptr<Outlet> outlet_;
  eng::Scheduler* scheduler_ = nullptr;
  FileRoots fileRoots_;
};

// The target of the two entry points below (the bridge's init registers its own); held weakly.
void registerHostCallbacks(const std::shared_ptr<HostCallbacks>& callbacks);

// The entry points the native host calls, by these names. False (logged) when the text is
// refused or no bridge has registered its handler yet.
bool Event_callBack(std::string_view text);
bool Pay_callBack(std::string_view text);

}  // namespace mj
