#pragma once
// Seat direction texts, tile sprite drawing states and the GuiYang ZhuoJi tile highlights.

#include <string_view>

namespace mj::MjConfig {

inline constexpr std::string_view kBottomDirection = "BOTTOM";
inline constexpr std::string_view kRightDirection = "RIGHT";
inline constexpr std::string_view kTopDirection = "TOP";
inline constexpr std::string_view kLeftDirection = "LEFT";

// A state is the direction's base (top 0, bottom 16, left 32, right 48) plus its number.
inline constexpr int kTopHandStandHideState = 1;
inline constexpr int kTopHandFallHideState = 2;
inline constexpr int kTopHandFallShowState = 3;
inline constexpr int kTopOutFallShowC1State = 4, kTopOutFallShowC2State = 5, kTopOutFallShowC3State = 6,
                     kTopOutFallShowC4State = 7, kTopOutFallShowC5State = 8, kTopOutFallShowC6State = 9,
                     kTopOutFallShowC7State = 10;
inline constexpr int kBottomHandStandShowState = 17;
inline constexpr int kBottomHandFallHideState = 18;
inline constexpr int kBottomHandFallShowState = 19;
inline constexpr int kBottomOutFallShowC1State = 20, kBottomOutFallShowC2State = 21, kBottomOutFallShowC3State = 22,
                     kBottomOutFallShowC4State = 23, kBottomOutFallShowC5State = 24, kBottomOutFallShowC6State = 25,
                     kBottomOutFallShowC7State = 26;
inline constexpr int kLeftHandStandHideState = 33;
inline constexpr int kLeftHandFallHideState = 34;
inline constexpr int kLeftHandFallShowState = 35;
inline constexpr int kLeftOutFallShowState = 36;
inline constexpr int kRightHandStandHideState = 49;
inline constexpr int kRightHandFallHideState = 50;
inline constexpr int kRightHandFallShowState = 51;
inline constexpr int kRightOutFallShowState = 52;

}  // namespace mj::MjConfig

namespace mj::GYZJCardStatus {

inline constexpr int NORMAL = 0;
inline constexpr int YAOJI = 1;  // bamboo 1 when it is not the hand's chicken tile
inline constexpr int FANJI = 2;  // a tile of the kind of the hand's chicken tile
inline constexpr int JINJI = 3;  // bamboo 1 when it is also the hand's chicken tile

}  // namespace mj::GYZJCardStatus
