#pragma once
// Ids of the jumps that server-driven content (notices, picture activities, ads, marquee entries)
// may ask the current controller to perform, each with an optional parameter table. A controller
// performs an action only when its id is one of these; any other id is ignored.

#include <algorithm>
#include <array>

namespace mj::EventActionId {

inline constexpr int kShowHomeScene = 1;
inline constexpr int kQuickStart = 2;      // params: hallId, roomId
inline constexpr int kShowSingleHall = 6;  // params: hallId
inline constexpr int kShowBagScene = 10;
inline constexpr int kShowStoreScene = 11;  // params: tabId, subTabId
inline constexpr int kShowDetailedInfoAlertLayer = 12;
inline constexpr int kShowFeedbackAlertLayer = 14;
inline constexpr int kShowContactAlertLayer = 15;
inline constexpr int kCheckUpdate = 17;
inline constexpr int kShowMessageAlertLayer = 19;
inline constexpr int kShowNoticeAlertLayer = 20;
inline constexpr int kShowQuickPayAlertLayer = 21;       // params: gid, onlyPayType
inline constexpr int kShowPackagePayAlertLayer = 22;     // params: gid, onlyPayType
inline constexpr int kShowADPayAlertLayer = 23;          // params: gid, onlyPayType
inline constexpr int kShowHomeOnlineRoomListScene = 26;  // params: hallId, enterRoomData
inline constexpr int kShowChooseMjModeScene = 29;
inline constexpr int kShowVipAlertLayer = 30;
inline constexpr int kShowTitleAlertLayer = 31;  // params: tabId
inline constexpr int kShowTaskAlertLayer = 32;
inline constexpr int kShowActivityAlertLayer = 33;   // params: tabId
inline constexpr int kShowMatchrankAlertLayer = 34;  // params: tabId
inline constexpr int kOpenWebLink = 35;              // params: link
inline constexpr int kShowMiniGameScene = 36;        // params: gameId

inline constexpr std::array<int, 23> kAllIds = {
    kShowHomeScene,
    kQuickStart,
    kShowSingleHall,
    kShowBagScene,
    kShowStoreScene,
    kShowDetailedInfoAlertLayer,
    kShowFeedbackAlertLayer,
    kShowContactAlertLayer,
    kCheckUpdate,
    kShowMessageAlertLayer,
    kShowNoticeAlertLayer,
    kShowQuickPayAlertLayer,
    kShowPackagePayAlertLayer,
    kShowADPayAlertLayer,
    kShowHomeOnlineRoomListScene,
    kShowChooseMjModeScene,
    kShowVipAlertLayer,
    kShowTitleAlertLayer,
    kShowTaskAlertLayer,
    kShowActivityAlertLayer,
    kShowMatchrankAlertLayer,
    kOpenWebLink,
    kShowMiniGameScene,
};

// Whether `id` names one of the actions above.
constexpr bool isKnownId(long long id) { return std::find(kAllIds.begin(), kAllIds.end(), id) != kAllIds.end(); }

}  // namespace mj::EventActionId
