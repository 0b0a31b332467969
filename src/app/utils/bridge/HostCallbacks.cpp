/*
 * Turns the host's two kinds of text into delayed deliveries on the engine's scheduler.
 * Event_callBack and Pay_callBack find the registered HostCallbacks, whose onEvent and onPay parse
 * the text at once and schedule the result, so the returned bool tells of the parsing and not of
 * the delivery. The event road is driven by kEventRoutes, which gives the bus event and the field
 * layout for a host name. The timers share an Outlet with the object and hold it weakly, which
 * lets them find out that the object is gone.
 */
#include "app/utils/bridge/HostCallbacks.h"

#include <array>
#include <utility>

#include "app/utils/MsgBus.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/BridgeLog.h"
#include "app/utils/bridge/BridgeText.h"
#include "engine/base/Scheduler.h"

namespace mj {

namespace {

// How the fields after the name and the code are read.
enum class EventLayout {
  kCodeOnly,      // name|code
  kCodeMsg,       // name|code|msg
  kAd,            // name|code|adType|msg
  kImagePicker,   // name|code|path or error|info
  kRecordFinish,  // name|code|time|result|path
};

struct EventRoute {
  std::string_view hostName;
  std::string_view busEvent;
  EventLayout layout = EventLayout::kCodeMsg;
};

// Host names are matched letter for letter, so "profile.uplaodHead" must keep its spelling to
// match what the host sends. The array size has to equal the number of rows: a larger one would
// add routes with an empty host name, which an empty text would match.
constexpr std::array<EventRoute, 19> kEventRoutes = {{
    {"profile.uplaodHead", kMiddleImagePickerResult, EventLayout::kImagePicker},
    {"recorder.recordStart", kMiddleSpeechRecordStart, EventLayout::kCodeOnly},
    {"recorder.recordFinish", kMiddleSpeechRecordFinish, EventLayout::kRecordFinish},
    {"recorder.playRecordComplete", kMiddleSpeechPlayRecordComplete, EventLayout::kCodeMsg},
    {"ad.loaded", kMiddleAdLoaded, EventLayout::kAd},
    {"ad.showed", kMiddleAdShowed, EventLayout::kAd},
    {"ad.clicked", kMiddleAdClicked, EventLayout::kAd},
    {"ad.closed", kMiddleAdClosed, EventLayout::kAd},
    {"ad.playEnd", kMiddleAdPlayEnd, EventLayout::kAd},
    {"share.pyq", kMiddlePyqShareResult, EventLayout::kCodeMsg},
    {"share.wx", kMiddleWxShareResult, EventLayout::kCodeMsg},
    {"share.qq", kMiddleQqShareResult, EventLayout::kCodeMsg},
    {"push.getTags", kMiddlePushGetTagsResult, EventLayout::kCodeMsg},
    {"push.addTags", kMiddlePushAddTagsResult, EventLayout::kCodeMsg},
    {"push.deleteTags", kMiddlePushDeleteTagsResult, EventLayout::kCodeMsg},
    {"push.getWeightedTags", kMiddlePushGetWeightedTagsResult, EventLayout::kCodeMsg},
    {"push.addWeightedTags", kMiddlePushAddWeightedTagsResult, EventLayout::kCodeMsg},
    {"push.deleteWeightedTags", kMiddlePushDeleteWeightedTagsResult, EventLayout::kCodeMsg},
    {"app.goToSocialCenter", kMiddleGoToSocialCenter, EventLayout::kCodeMsg},
}};

// Fields of each layout, the name and the code included.
constexpr std::size_t fieldCount(EventLayout layout) {
  switch (layout) {
    case EventLayout::kCodeOnly: return 2;
    case EventLayout::kCodeMsg: return 3;
    case EventLayout::kAd: return 4;
    case EventLayout::kImagePicker: return 4;
    case EventLayout::kRecordFinish: return 5;
  }
  // Reached only for a value outside the enum. splitFields gives at least one piece, so a count of
  // 0 refuses the text.
  return 0;
}

// A payment text has no event name in front, so its code is field 0 and not field 1.
constexpr std::size_t kPayFieldCount = 10;

const EventRoute* findRoute(std::string_view hostName) {
  for (const EventRoute& route : kEventRoutes) {
    if (route.hostName == hostName) return &route;
  }
  return nullptr;
}

void refuse(std::string_view what, std::string_view why, std::string_view text) {
  std::string line(what);
  line.append(" refused (").append(why).append("): ").append(text);
  bridgeError(line);
}

// Held in a function so that it is set up on first use. Being weak, it does not keep a bridge's
// handler alive after its owner lets go.
std::weak_ptr<HostCallbacks>& registeredCallbacks() {
  static std::weak_ptr<HostCallbacks> callbacks;
  return callbacks;
}

}  // namespace

std::optional<HostEvent> parseHostEvent(std::string_view text, const std::vector<std::string>& fileRoots) {
  const std::vector<std::string_view> fields = splitFields(text, "|");
  // fields[0] exists even for an empty text, which then finds no route and is refused.
  const EventRoute* route = findRoute(fields[0]);
  if (!route) {
    refuse("Event_callBack", "unknown event", text);
    return std::nullopt;
  }
  // The count must match exactly. "ad.loaded|200|5|7##ok##-##305##" has the four fields of kAd; a
  // "|" inside the message would make a fifth and refuse the whole text.
  if (fields.size() != fieldCount(route->layout)) {
    refuse("Event_callBack", "wrong number of fields", text);
    return std::nullopt;
  }
  const std::optional<std::int64_t> code = parseNumericField(fields[1]);
  if (!code) {
    refuse("Event_callBack", "code is not a number", text);
    return std::nullopt;
  }

  HostEvent event{route->busEvent, Value::map({{"code", *code}})};
  switch (route->layout) {
    case EventLayout::kCodeOnly: break;
    case EventLayout::kCodeMsg: event.data.set("msg", fields[2]); break;
    case EventLayout::kAd: {
      // An empty ad kind is refused here, unlike an empty code, because parseWholeNumber gives
      // nothing for an empty text.
      const std::optional<std::int64_t> adType = parseWholeNumber(fields[2]);
      if (!adType || *adType < AdType::kNative || *adType > AdType::kVideo) {
        refuse("Event_callBack", "unknown ad kind", text);
        return std::nullopt;
      }
      // The message is passed on whole, and the position id inside it is also read out for the
      // listeners; an unreadable one becomes 0 and does not refuse the event.
      event.data.set("adType", *adType);
      event.data.set("msg", fields[3]);
      event.data.set("positionId", adPositionIdFromMsg(fields[3]));
      break;
    }
    case EventLayout::kImagePicker: {
      // The picker's answer carries no code of its own: a file path on success, an error text
      // otherwise. A path outside the app's folders is not handed to the upload.
      event.data = Value::map({{"info", fields[3]}});
      const std::string_view pathOrError = fields[2];
      // The code is not in the data any more, so a listener tells success from failure by which
      // key is present, filePath or errorMsg. An empty path with a success code still counts as a
      // success.
      if (*code != kMiddleCodeSuccess) {
        event.data.set("errorMsg", pathOrError);
      } else if (pathOrError.empty() || acceptHostFile(pathOrError, fileRoots)) {
        event.data.set("filePath", pathOrError);
      } else {
        refuse("Event_callBack", "picture outside the app's folders", text);
        event.data.set("errorMsg", "图片路径无效");
      }
      break;
    }
    case EventLayout::kRecordFinish: {
      const std::string_view recordPath = fields[4];
      // An empty path is let through, so a recording result without a file still reaches the bus.
      if (!recordPath.empty() && !acceptHostFile(recordPath, fileRoots)) {
        refuse("Event_callBack", "recording outside the app's folders", text);
        return std::nullopt;
      }
      event.data.set("info", Value::map({{"time", fields[2]}, {"result", fields[3]}, {"recordPath", recordPath}}));
      break;
    }
  }
  return event;
}

std::optional<NativePayResult> parsePayCallback(std::string_view text) {
  const std::vector<std::string_view> fields = splitFields(text, "|");
  if (fields.size() != kPayFieldCount) {
    refuse("Pay_callBack", "wrong number of fields", text);
    return std::nullopt;
  }
  const std::optional<std::int64_t> code = parseNumericField(fields[0]);
  const std::optional<std::int64_t> uid = parseNumericField(fields[2]);
  const std::optional<std::int64_t> goodsId = parseNumericField(fields[3]);
  const std::optional<std::int64_t> price = parseNumericField(fields[4]);
  const std::optional<std::int64_t> payType = parseNumericField(fields[5]);
  // Empty number fields have already become 0, so this refuses texts such as "12a" or "1.5" but
  // not fields left out.
  if (!code || !uid || !goodsId || !price || !payType) {
    refuse("Pay_callBack", "a number field is not a whole number", text);
    return std::nullopt;
  }
  // The result owns copies of its texts, since the host's text may be gone when the delayed
  // delivery runs.
  NativePayResult result;
  result.code = *code;
  result.message = std::string(fields[1]);
  result.uid = *uid;
  result.goodsId = *goodsId;
  result.price = *price;
  result.payType = *payType;
  result.orderId = std::string(fields[6]);
  result.extra1 = std::string(fields[7]);
  result.extra2 = std::string(fields[8]);
  result.errcode = std::string(fields[9]);
  return result;
}

HostCallbacks::HostCallbacks(MsgBus& bus, eng::Scheduler& scheduler, FileRoots fileRoots)
    : outlet_(std::make_shared<Outlet>()), scheduler_(&scheduler), fileRoots_(std::move(fileRoots)) {
  // The bus sits in the shared Outlet and not in the object itself, so a timer can check with one
  // lock whether it may still use it.
  outlet_->bus = &bus;
}

bool HostCallbacks::onEvent(std::string_view text) {
  // The roots are asked for at each event, so a changed folder counts at once. Without a provider
  // the list is empty and a path that is not empty is refused.
  std::optional<HostEvent> event = parseHostEvent(text, fileRoots_ ? fileRoots_() : std::vector<std::string>{});
  if (!event) return false;
  // The event name is a view into the constant route table, so it stays valid through the delay;
  // the data moves into the timer.
  scheduler_->scheduleOnce(
      [outlet = std::weak_ptr<Outlet>(outlet_), name = event->busEvent, data = std::move(event->data)] {
        if (const std::shared_ptr<Outlet> live = outlet.lock()) live->bus->sendMsg(name, data);
      },
      kHostEventDelay);
  return true;
}

bool HostCallbacks::onPay(std::string_view text) {
  std::optional<NativePayResult> result = parsePayCallback(text);
  if (!result) return false;
  scheduler_->scheduleOnce(
      [outlet = std::weak_ptr<Outlet>(outlet_), paid = std::move(*result)] {
        const std::shared_ptr<Outlet> live = outlet.lock();
        if (!live) return;
        // The handler is looked up at delivery, so one set during the delay still receives the
        // result.
        if (!live->didPay) {
          bridgeError("Pay_callBack: no pay manager receives the result of order " + paid.orderId);
          return;
        }
        live->didPay(paid);
      },
      kHostPayDelay);
  return true;
}

// Also affects results already on their way, because the timers read the handler from the Outlet
// when they fire. An empty handler makes them log and drop.
void HostCallbacks::setDidPayHandler(DidPayHandler handler) { outlet_->didPay = std::move(handler); }

// A later registration replaces the earlier one; there is one target at a time.
void registerHostCallbacks(const std::shared_ptr<HostCallbacks>& callbacks) { registeredCallbacks() = callbacks; }

bool Event_callBack(std::string_view text) {
  // The strong reference keeps the handler alive until the call returns, even if its owner
  // releases it meanwhile.
  const std::shared_ptr<HostCallbacks> callbacks = registeredCallbacks().lock();
  if (!callbacks) {
    refuse("Event_callBack", "no bridge handler registered", text);
    return false;
  }
  return callbacks->onEvent(text);
}

bool Pay_callBack(std::string_view text) {
  const std::shared_ptr<HostCallbacks> callbacks = registeredCallbacks().lock();
  if (!callbacks) {
    refuse("Pay_callBack", "no bridge handler registered", text);
    return false;
  }
  return callbacks->onPay(text);
}

}  // namespace mj
