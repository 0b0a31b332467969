/*
 * Passes recording and playback orders to the native host through the daily links and turns the
 * host's bus events into events of its own. startRecord() raises the recording mark, and the
 * host's finish event lowers it again; stopRecord() starts the cooldown that checkIsCd() measures.
 * The file methods work on paths under the writable folder and do not depend on the recording
 * mark.
 */
#include "app/models/speech/SpeechManager.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/GlobalMgr.h"
#include "app/models/daily/DailyLinks.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleEvents.h"

namespace mj {

MJ_DEFINE_MANAGER(SpeechManager)

namespace {

// The text of a relayed field: texts as they are, numbers in decimal, nothing as "".
std::string textOf(const Value& v) { return v.isAbsent() ? std::string() : v.toString(); }

// The whole text as a number; nothing for any other text.
std::optional<double> numberOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // All three tests are needed: "3.5" gives 3.5, "3s" stops before the end and is refused, and
  // "inf" parses but is not finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void SpeechManager::init() {
  ManagerBase::init();
  // A second init() starts from the same state as a new manager: no recording, no cooldown, first
  // file number.
  recording_ = false;
  lastStopTime_ = 0.0;
  nextFileNumber_ = 1;
  MsgBus& b = bus();
  b.regMsg(
      *this, [this](const MsgEvent& e) { relayRecordStart(e); }, kMiddleSpeechRecordStart);
  b.regMsg(
      *this, [this](const MsgEvent& e) { relayRecordFinish(e); }, kMiddleSpeechRecordFinish);
  b.regMsg(
      *this, [this](const MsgEvent& e) { relayPlayComplete(e); }, kMiddleSpeechPlayRecordComplete);
}

void SpeechManager::startRecord() {
  dailyLinks().speechStartRecord();
  recording_ = true;
}

void SpeechManager::stopRecord(bool isCancel) {
  // Without a running recording the host is not called and the cooldown is not restarted.
  if (!recording_) return;
  const DailyLinks& links = dailyLinks();
  links.speechStopRecord(isCancel);
  // The recording mark stays up here; relayRecordFinish() lowers it when the host reports the end.
  lastStopTime_ = links.deviceSeconds();
}

bool SpeechManager::checkIsCd() const {
  // 0 stands for "never stopped", so the first recording is not held back.
  if (lastStopTime_ <= 0.0) return false;
  // Example: after a stop at 100.0, a check at 104.9 gives true and one at 105.0 gives false.
  return dailyLinks().deviceSeconds() - lastStopTime_ < kCooldownSeconds;
}

std::string SpeechManager::getRecordDir() const { return dailyLinks().writablePath() + std::string(kRecordFolder); }

std::string SpeechManager::getRecordPath() const { return getRecordDir() + std::string(kRecordFile); }

std::string SpeechManager::getRecordName(std::int64_t fileNumber) const {
  return dailyLinks().writablePath() + "voice_" + std::to_string(fileNumber) + ".amr";
}

std::optional<std::string> SpeechManager::getRecordData() const {
  std::ifstream in(getRecordPath(), std::ios::binary);
  // A file that cannot be opened gives nothing, while an existing empty file gives an empty
  // string; callers can tell the two apart.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<std::string> SpeechManager::saveRecord(std::string_view, std::string_view bytes) {
  const std::string path = getRecordName(nextFileNumber_);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because buffered bytes may reach the disk only here. The test below
  // thus covers a failed open, write or flush.
  out.close();
  if (!out) {
    print_manager("SpeechManager: the voice file %s cannot be written", path);
    return std::nullopt;
  }
  // Counted up after success only, so the next try after a failure uses the same path.
  ++nextFileNumber_;
  return path;
}

void SpeechManager::playRecord(const std::string& path, std::optional<double> delaySeconds,
                               std::function<void()> done) {
  const DailyLinks& links = dailyLinks();
  links.playEffect(path);
  // Without a delay nothing is scheduled, and `done` is dropped without being called.
  if (delaySeconds) {
    links.scheduleOnce(*delaySeconds, [done = std::move(done)] {
      if (done) done();
    });
  }
}

void SpeechManager::Speech_callBack(std::optional<std::string_view> text) {
  // Missing text and text that is not a number take the same error path. "2.5" is just logged,
  // while "0" also shows the toast.
  const std::optional<double> seconds = text ? numberOf(*text) : std::nullopt;
  if (!seconds) {
    print_manager(kCallbackArgumentError);
    return;
  }
  print_manager("录音时间:%s", *text);
  if (*seconds <= 0) dailyLinks().showToast(std::string(kTooShortToast) + std::string(*text));
}

void SpeechManager::relayRecordStart(const MsgEvent& event) {
  bus().sendMsg(kEventDidSpeechRecordStart, Value::map({{"msg", event.msg["msg"]}}));
}

void SpeechManager::relayRecordFinish(const MsgEvent& event) {
  recording_ = false;
  const Value& info = event.msg["info"];
  bus().sendMsg(kEventDidSpeechRecordFinish,
                Value::map({{"info", Value::map({{"time", textOf(info["time"])},
                                                 {"result", textOf(info["result"])},
                                                 {"recordPath", textOf(info["recordPath"])}})}}));
}

void SpeechManager::relayPlayComplete(const MsgEvent& event) {
  bus().sendMsg(kEventDidSpeechPlayRecordComplete, Value::map({{"msg", event.msg["msg"]}}));
}

}  // namespace mj
