#pragma once
// What the table editors and the test panels of debug builds need beside the reader: the tables
// an editor starts from when none exists yet, and the stored test values that put any skin and
// adornment on any seat.
//
//   HandTable t = newHandTable("default/h_default_bottom_1.plist", "h_default_bottom_1_%02d.png", 1, 9, 380, 346);
//   FrameConfigStore::shared().save(frameConfigModule(path, 1, kBottomIndex, kHandPart), t, resFolder);

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/BuildFlags.h"
#include "app/configs/equip/FrameConfig.h"
#include "app/configs/equip/HandSkinPlan.h"
#include "platform/value/Value.h"

namespace mj::equip {

inline constexpr double kNewTableDelay = 0.125;

// The stored test values of the hand panel (numbers; absent by default).
inline constexpr std::string_view kTestSeatHandIdKey = "testSeatHandId";
inline constexpr std::string_view kTestSeatHandJZKey = "testSeatHandJZ";
inline constexpr std::string_view kTestSeatHandWSKey = "testSeatHandWS";

// `pattern` with its one "%d" / "%0Nd" filled with `number`; nothing for another pattern.
std::optional<std::string> frameNameOf(std::string_view pattern, int number);

// New tables for the frames first..last of an entry, every frame at (0, 0), rotation 0, scale 1,
// named by `pattern`. Nothing when the range is empty or the pattern has no single number.
std::optional<HandTable> newHandTable(std::string_view sheet, std::string_view pattern, int first, int last,
                                      double width, double height);
std::optional<AdornTable> newAdornTable(std::string_view sheet, std::string_view pattern, int first, int last);
// A card table of `frameCount` frames: at (0, 0), "BOTTOM", standing face up (17), column 4,
// landing and resting in the first frame. Nothing for no frames.
std::optional<CardTable> newCardTable(int frameCount);

// Outside release builds, a stored "testSeatHandId" replaces the hand id, and a stored ring
// and/or tattoo ("testSeatHandJZ", "testSeatHandWS", in that order) replace the adornment list:
// the rule every seat's hand node follows. `stored` answers the player store's value of a key
// (absent when none); values that are not whole numbers above 0 are ignored.
HandSkinRequest withTestOverrides(HandSkinRequest request, const std::function<Value(std::string_view key)>& stored,
                                  bool isRelease = kIsRelease);

}  // namespace mj::equip
