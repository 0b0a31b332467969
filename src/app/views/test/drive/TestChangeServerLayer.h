#pragma once
// TestChangeServerLayer: points a debug build at another set of servers. Five presets of six
// addresses (login, log, upload, head download, parameters, pay): the build's own servers
// ("线上正式服"), three test presets and a custom one kept in the settings store
// ("kDiyServerList"). Pressing a preset's button shows and applies it at once: the endpoint keys
// of the settings store and the endpoints in use, the launcher's log and parameter endpoints
// (store and in use), the stored account removed (uid, uuid, password) and a registration sent
// to the new login server; the next request of every kind goes to the new servers, and the saved
// keys put them in place again at the next start. "注册新账号" registers a fresh test account
// (test device id = device id + a number from 1 to 1000000), "恢复设备账号" goes back to the
// device's own.
//
// The custom preset's inputs are editable (the others read-only) and each slot has a picker of
// the presets 1 to 4 that have an address for it; edits take effect when its button is pressed
// again. On opening the panel shows the preset last applied ("kLastServerIndex"), else the first
// whose login address is the one in use; with neither, no preset is marked and the inputs show
// the endpoints in use.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

// The hosts of the test presets: settings of the debug build (MJ_DEBUG_TEST_SERVER_HOST,
// MJ_DEBUG_LAN_SERVER_HOST), names under a reserved domain by default.
struct DebugServerHosts {
#ifdef MJ_DEBUG_TEST_SERVER_HOST
  std::string testServer = MJ_DEBUG_TEST_SERVER_HOST;
#else
  std::string testServer = "test.mahjong.invalid";
#endif
#ifdef MJ_DEBUG_LAN_SERVER_HOST
  std::string lanServer = MJ_DEBUG_LAN_SERVER_HOST;
#else
  std::string lanServer = "lan.mahjong.invalid";
#endif
};

class TestChangeServerLayer : public TestLayerBase, public ItemPickerDidChangeValue, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.drive.TestChangeServerLayer";
  static constexpr int kSlots = 6;
  static constexpr int kPresets = 5;
  static constexpr int kCustomPreset = 5;
  static constexpr int kDefaultPort = 8001;

  struct Preset {
    std::string name;
    std::array<std::string, kSlots> urls;
  };

  explicit TestChangeServerLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestChangeServerLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  static const std::array<const char*, kSlots>& slotLabels();
  // The five presets: 1 to 4 from the build's settings, 5 from "kDiyServerList" (missing
  // positions take preset 1's address).
  static std::array<Preset, kPresets> loadPresets();
  // Host and port of a slot 1 to 3 address: the number after the colon, else 8001.
  static std::pair<std::string, int> splitHostPort(const std::string& address);

  // Shows preset n (1 to 5) without applying it.
  void showPreset(int n);
  // A preset button: show, apply, remember (and store the custom list for preset 5).
  void presetOnClicked(int n);
  void registerOnClicked();
  void restoreOnClicked();
  // The info line with the endpoints in use.
  void reloadInfo();
  static std::string infoText();
  void slotTextChanged(int slot, const std::string& text);
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  std::optional<int> getCurrentPreset() const { return current_; }
  const std::array<Preset, kPresets>& getPresets() const { return presets_; }
  const std::shared_ptr<RZButton>& getPresetButton(int n) const { return presetButtons_.at(n - 1); }
  const std::shared_ptr<TestInputNode>& getSlotInput(int slot) const { return inputs_.at(slot - 1); }
  const std::shared_ptr<TestPickerNode>& getSlotPicker(int slot) const { return pickers_.at(slot - 1); }
  std::string getInfoText() const;

 private:
  void apply(const Preset& preset);
  void startLoginAgain();

  std::array<Preset, kPresets> presets_;
  std::optional<int> current_;
  std::array<std::shared_ptr<RZButton>, kPresets> presetButtons_;
  std::shared_ptr<eng::Node> indicator_;
  std::shared_ptr<eng::Label> info_;
  std::array<std::shared_ptr<eng::Label>, kSlots> labels_;
  std::array<std::shared_ptr<TestInputNode>, kSlots> inputs_;
  std::array<std::shared_ptr<TestPickerNode>, kSlots> pickers_;
};

}  // namespace mj
