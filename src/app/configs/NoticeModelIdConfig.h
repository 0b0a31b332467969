#pragma once
// When the notice of the day is shown.

namespace mj::NoticeModel {

inline constexpr int kEveryLaunch = 1;  // at every launch (also when the notice has no model)
inline constexpr int kEveryDay = 2;     // when its id differs from the last shown, or none was shown today
inline constexpr int kEveryId = 3;      // only when its id differs from the last notice shown

}  // namespace mj::NoticeModel
