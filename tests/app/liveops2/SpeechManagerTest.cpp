/*
 * Runs the speech manager with the host replaced by the fixture's links, so no server connection
 * is needed. Calls to the host are only counted, its events are sent by hand as messages, and the
 * manager's own events are recorded. startRecord opens a recording, the host's finish event closes
 * it, and a stop of a running recording starts a cooldown measured on deviceSeconds_. Recordings
 * and saved voices are real files below the writable path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DailyTestSupport.h"
#include "app/models/speech/SpeechManager.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;

class SpeechManagerTest : public DailyTest {
 protected:
  // Asks the registry at each call, so it reaches the new manager after the old one has been
  // cleared.
  SpeechManager& speech() { return gMgr().getSpeechManager(); }
  std::string writable() const { return eng::FileUtils::instance().getWritablePath(); }
  EventRecorder events_{SpeechManager::kEventDidSpeechRecordStart, SpeechManager::kEventDidSpeechRecordFinish,
                        SpeechManager::kEventDidSpeechPlayRecordComplete};
};

TEST_F(SpeechManagerTest, StoppingWithoutARecordingNeitherAsksTheHostNorStartsTheCooldown) {
  speech().stopRecord(false);
  EXPECT_TRUE(stopCalls_.empty());
  EXPECT_FALSE(speech().checkIsCd());
  EXPECT_FALSE(speech().isRecording());
}

TEST_F(SpeechManagerTest, ARecordingStopsIntoAFiveSecondCooldown) {
  speech().startRecord();
  speech().startRecord();  // asks the host again
  EXPECT_EQ(startCalls_, 2);
  // The fixture's start link answers false, yet the manager counts as recording: its state follows
  // the call and not the host's answer.
  EXPECT_TRUE(speech().isRecording());
  EXPECT_FALSE(speech().checkIsCd());

  // The clock moves on before the stop, which shows that the cooldown counts from the stop at 2000
  // and not from the start at 1000.
  deviceSeconds_ = 2000.0;
  speech().stopRecord(true);
  EXPECT_EQ(stopCalls_, std::vector<bool>{true});
  struct Case {
    double later;
    bool cooling;
  };
  // The limit itself is free: 4.9 seconds after the stop still cools, exactly 5.0 no longer does.
  const Case cases[] = {{0.0, true}, {4.9, true}, {5.0, false}, {60.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.later);
    deviceSeconds_ = 2000.0 + c.later;
    EXPECT_EQ(speech().checkIsCd(), c.cooling);
  }
}

TEST_F(SpeechManagerTest, TheHostsEventsAreRelayedUnderTheManagersNames) {
  speech().startRecord();
  sendMsg(kMiddleSpeechRecordStart, Value::map({{"code", 200}, {"msg", "started"}}));
  ASSERT_EQ(events_.count(SpeechManager::kEventDidSpeechRecordStart), 1u);
  // Only the text is passed on; the host's code is left out of the manager's event.
  EXPECT_EQ(events_.events.back().msg, Value::map({{"msg", "started"}}));
  EXPECT_TRUE(speech().isRecording());

  sendMsg(kMiddleSpeechRecordFinish,
          Value::map(
              {{"code", 200},
               {"info", Value::map({{"time", 3}, {"result", "ok"}, {"recordPath", writable() + "record/temp.amr"}})}}));
  ASSERT_EQ(events_.count(SpeechManager::kEventDidSpeechRecordFinish), 1u);
  EXPECT_FALSE(speech().isRecording());
  // The length arrives as the number 3 and leaves as the text "3", while the result and the path
  // pass unchanged.
  EXPECT_EQ(events_.events.back().msg["info"],
            Value::map({{"time", "3"}, {"result", "ok"}, {"recordPath", writable() + "record/temp.amr"}}));

  sendMsg(kMiddleSpeechPlayRecordComplete, Value::map({{"code", 200}, {"msg", "done"}}));
  ASSERT_EQ(events_.count(SpeechManager::kEventDidSpeechPlayRecordComplete), 1u);
  EXPECT_EQ(events_.events.back().msg, Value::map({{"msg", "done"}}));
}

TEST_F(SpeechManagerTest, RecordingsAreReadFromTheHostsFileAndVoiceDataIsSavedNumbered) {
  EXPECT_EQ(speech().getRecordDir(), writable() + "record/");
  EXPECT_EQ(speech().getRecordPath(), writable() + "record/temp.amr");
  EXPECT_EQ(speech().getRecordName(7), writable() + "voice_7.amr");
  // Asked before the host's file exists: the answer is "no data".
  EXPECT_FALSE(speech().getRecordData());
  std::filesystem::create_directories(speech().getRecordDir());
  // The length is given because the content is binary: six characters of header and two bytes make
  // 8.
  testing::writeFile(speech().getRecordPath(), std::string("#!AMR\n\x01\x02", 8));
  EXPECT_EQ(speech().getRecordData(), std::string("#!AMR\n\x01\x02", 8));

  // A voice file of an earlier run is overwritten: numbering starts at 1 in every run.
  testing::writeFile(writable() + "voice_1.amr", "old voice");
  EXPECT_EQ(speech().saveRecord("ignored", "first"), writable() + "voice_1.amr");
  EXPECT_EQ(speech().saveRecord("ignored", "second"), writable() + "voice_2.amr");
  EXPECT_EQ(testing::readFile(writable() + "voice_1.amr"), "first");
  EXPECT_EQ(testing::readFile(writable() + "voice_2.amr"), "second");

  // The numbering lives in the manager, so clearing it starts again at 1 and the next save
  // replaces the file that held "first".
  gMgr().clearManager(SpeechManager::kModulePath);
  EXPECT_EQ(speech().saveRecord("ignored", "new run"), writable() + "voice_1.amr");
}

TEST_F(SpeechManagerTest, PlayingCallsBackAfterTheDelayOnlyWhenOneIsGiven) {
  int called = 0;
  speech().playRecord("/tmp/voice_1.amr");
  speech().playRecord("/tmp/voice_2.amr", 1.5, [&called] { ++called; });
  speech().playRecord("/tmp/voice_3.amr", 0.5);
  EXPECT_EQ(effects_, (std::vector<std::string>{"/tmp/voice_1.amr", "/tmp/voice_2.amr", "/tmp/voice_3.amr"}));
  // The delay decides whether a task is scheduled: the second and third call each schedule one,
  // the first none. The third has no callback, and its task has to run without one.
  EXPECT_EQ(delayedCalls_, 2);
  env_->scheduler->advance(1.4);
  EXPECT_EQ(called, 0);
  // 1.4 + 0.2 = 1.6 seconds passes the 1.5 of the only callback.
  env_->scheduler->advance(0.2);
  EXPECT_EQ(called, 1);
}

TEST_F(SpeechManagerTest, TheHostsRecordingLengthWarnsAboutTooShortRecordings) {
  struct Case {
    std::optional<std::string_view> text;
    const char* toast;  // nullptr: none
  };
  // Only text that is a number as a whole can warn, so "3x" stays silent. The limit is zero: 0.5
  // passes, 0 and below warn, and the toast ends with the value as given.
  const Case cases[] = {{std::nullopt, nullptr}, {"", nullptr},    {"abc", nullptr},      {"3x", nullptr},
                        {"3", nullptr},          {"0.5", nullptr}, {"0", "语音太短了~0"}, {"-1", "语音太短了~-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    toasts_.clear();
    speech().Speech_callBack(c.text);
    if (c.toast) {
      EXPECT_EQ(toasts_, std::vector<std::string>{c.toast});
    } else {
      EXPECT_TRUE(toasts_.empty());
    }
  }
}

TEST_F(SpeechManagerTest, TheDesktopBridgeRecordsNothing) {
  // Puts the default links back in place of the fixture's, so the two calls below reach the
  // defaults.
  resetDailyLinks();
  EXPECT_FALSE(dailyLinks().speechStartRecord());
  EXPECT_FALSE(dailyLinks().speechStopRecord(false));
}

}  // namespace
}  // namespace mj
