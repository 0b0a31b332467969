#pragma once
// SpeechManager: short voice messages (AMR files) that the native host records and plays
// through the device bridge. It starts and stops a recording, keeps a 5-second cooldown between
// recordings, reads the host's recording file, saves received voice data as numbered files,
// plays a file, and relays the host's recording events on the bus under names of its own.
// No screen records or plays voice messages at present: the relayed events have no listener.
//
// Files, all in the writable folder: the host's recording "record/temp.amr"; saved voice data
// "voice_%d.amr", numbered from 1 on every start of the app (older files are overwritten).
//
// Relays: "e_middle_speech_record_start" -> "DidSpeechRecordStart" {msg},
// "e_middle_speech_record_finish" -> "DidSpeechRecordFinish" {info = {time, result, recordPath}
// as texts} (the recording mark is cleared first), "e_middle_speech_play_record_complete" ->
// "DidSpeechPlayRecordComplete" {msg}.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"

namespace mj {

class SpeechManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSpeechManager;

  static constexpr double kCooldownSeconds = 5.0;
  // Held for the recording controls; the manager never stops a recording by itself.
  static constexpr double kLongestRecordSeconds = 10.0;
  static constexpr std::string_view kRecordFolder = "record/";
  static constexpr std::string_view kRecordFile = "temp.amr";

  static constexpr std::string_view kEventDidSpeechRecordStart = "DidSpeechRecordStart";
  static constexpr std::string_view kEventDidSpeechRecordFinish = "DidSpeechRecordFinish";
  static constexpr std::string_view kEventDidSpeechPlayRecordComplete = "DidSpeechPlayRecordComplete";

  static constexpr std::string_view kCallbackArgumentError = "录音回调参数错误";
  static constexpr std::string_view kTooShortToast = "语音太短了~";

  // Registers the base's bus hooks and the three relays; the file numbering starts at 1.
  void init() override;

  // Asks the host to record and raises the recording mark.
  void startRecord();
  // While the mark is raised: asks the host to stop (true: cancel) and starts the cooldown.
  void stopRecord(bool isCancel);
  void cancelRecord() {}
  // Fewer than 5 seconds since the last stop.
  bool checkIsCd() const;
  bool isRecording() const { return recording_; }

  std::string getRecordDir() const;
  std::string getRecordPath() const;
  std::string getRecordName(std::int64_t fileNumber) const;
  // The bytes of the host's recording, nothing when there is none.
  std::optional<std::string> getRecordData() const;
  // Writes `bytes` to the next numbered voice file and gives its path (the first argument is not
  // read). Nothing when the file cannot be written (the number is not used up then).
  std::optional<std::string> saveRecord(std::string_view unused, std::string_view bytes);
  // Plays the file once as a sound effect; with a delay, calls `done` (if any) after it.
  void playRecord(const std::string& path, std::optional<double> delaySeconds = std::nullopt,
                  std::function<void()> done = {});

  // The host's report of a finished recording's length in seconds, as text.
  void Speech_callBack(std::optional<std::string_view> text);

 private:
  void relayRecordStart(const MsgEvent& event);
  void relayRecordFinish(const MsgEvent& event);
  void relayPlayComplete(const MsgEvent& event);

  bool recording_ = false;
  double lastStopTime_ = 0.0;
  std::int64_t nextFileNumber_ = 1;
};

}  // namespace mj
