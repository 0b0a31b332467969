#pragma once
// Named colours: red, green, blue and alpha on 0 to 255. Alpha may be fractional (the dimmer is
// 70 % opaque), so the components are kept as floats and rounded by the drawing code.

namespace mj {

struct ConfigColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 255;
};

inline constexpr ConfigColor kWhiteColor{255, 255, 255, 255};
inline constexpr ConfigColor kNormalColor{255, 255, 255, 255};  // tile views
inline constexpr ConfigColor kRedColor{255, 3, 3, 255};         // warning texts
inline constexpr ConfigColor kYellowColor{255, 255, 0, 255};    // debug panels
inline constexpr ConfigColor kBlackColor{0, 0, 0, 255};
inline constexpr ConfigColor kAlertBgColor{0, 0, 0, 178.5f};  // the dimmer behind dialogs

}  // namespace mj
