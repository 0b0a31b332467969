/*
 * Gives each manager one string that serves as its registry key, and groups the keys into two
 * arrays. A registration and a later lookup meet only when both pass the same path, as the store
 * step does with UserDefaultManager::kModulePath. kAll repeats the constants in the order they are
 * declared, while kPublishManagers picks 23 of the 53 in an order of its own. Both arrays spell
 * out their size, so a new key needs its constant, its entry and a raised count: an entry too many
 * fails to compile, and a count too high leaves empty paths at the end.
 */
#pragma once
// Module paths of the managers: the keys under which the registry keeps each one. Each feature
// manager declares its own as `static constexpr std::string_view kModulePath = ManagerPath::kX;`.

#include <array>
#include <string_view>

namespace mj::ManagerPath {

// First in both arrays. The views point at string literals, which live as long as the program, so
// a path can be kept without copying its text.
inline constexpr std::string_view kAchievementManager = "app/models/achievement/AchievementManager";
// Has no line in ManagerList.h, so the list yields no typed getter for it, yet it is ninth in
// kPublishManagers: receiving pushes does not depend on having a getter.
inline constexpr std::string_view kActivityManager = "app/models/activity/ActivityManager";
inline constexpr std::string_view kAlertManager = "app/models/alert/AlertManager";
inline constexpr std::string_view kAuthorizeManager = "app/models/authorize/AuthorizeManager";
inline constexpr std::string_view kBagManager = "app/models/bag/BagManager";
// A key need not match the place of the code: ManagerBase.h counts the equip manager among the
// configs, while its path lies under app/models.
inline constexpr std::string_view kEquipManager = "app/models/equip/EquipManager";
inline constexpr std::string_view kGoodsManager = "app/models/goods/GoodsManager";
inline constexpr std::string_view kGuideManager = "app/models/guide/GuideManager";
inline constexpr std::string_view kHallManager = "app/models/hall/HallManager";
inline constexpr std::string_view kItemManager = "app/models/item/ItemManager";
inline constexpr std::string_view kLoginManager = "app/models/login/LoginManager";
// Twelfth in kAll but second in kPublishManagers. Start-up follows the second array, so reordering
// kAll does not change when push listeners are registered.
inline constexpr std::string_view kMarqueeManager = "app/models/marquee/MarqueeManager";
inline constexpr std::string_view kMessageManager = "app/models/message/MessageManager";
inline constexpr std::string_view kNoticeManager = "app/models/notice/NoticeManager";
inline constexpr std::string_view kPackageManager = "app/models/package/PackageManager";
inline constexpr std::string_view kPayManager = "app/models/pay/PayManager";
inline constexpr std::string_view kReliefManager = "app/models/relief/ReliefManager";
inline constexpr std::string_view kRobotManager = "app/models/robot/RobotManager";
inline constexpr std::string_view kRoomManager = "app/models/room/RoomManager";
inline constexpr std::string_view kSeatManager = "app/models/seat/SeatManager";
// The folder part is shorter than the class name, so a path cannot be worked out from the class;
// use the constant.
inline constexpr std::string_view kSensitiveWordManager = "app/models/sensitive/SensitiveWordManager";
inline constexpr std::string_view kSettingManager = "app/models/setting/SettingManager";
inline constexpr std::string_view kSignManager = "app/models/sign/SignManager";
inline constexpr std::string_view kSTManager = "app/models/st/STManager";
inline constexpr std::string_view kStoreManager = "app/models/store/StoreManager";
inline constexpr std::string_view kTaskManager = "app/models/task/TaskManager";
inline constexpr std::string_view kTipManager = "app/models/tip/TipManager";
inline constexpr std::string_view kTitleManager = "app/models/title/TitleManager";
// The store step casts what it finds under this key to TodayManager; an object of another type
// would turn into a null pointer there.
inline constexpr std::string_view kTodayManager = "app/utils/TodayManager";
inline constexpr std::string_view kTreasureManager = "app/models/treasure/TreasureManager";
// Sixteenth in the push order, right after kBagManager, so the bag's push listeners are registered
// before the user's.
inline constexpr std::string_view kUserManager = "app/models/user/UserManager";
inline constexpr std::string_view kVipManager = "app/models/vip/VipManager";
inline constexpr std::string_view kPushManager = "app/models/push/PushManager";
// The store step registers a factory carrying its hooks under this key and only then looks the
// manager up; the reverse order would ask for it before that factory is in place.
inline constexpr std::string_view kUserDefaultManager = "app/utils/UserDefaultManager";
inline constexpr std::string_view kCustomizedManager = "app/models/customized/CustomizedManager";
inline constexpr std::string_view kSpeechManager = "app/models/speech/SpeechManager";
inline constexpr std::string_view kGameSingleManager = "app/models/gameSingle/GameSingleManager";
// Unlike kGameSingleManager above, this one is also in kPublishManagers, at the eleventh place.
inline constexpr std::string_view kGameOnlineManager = "app/models/gameOnline/GameOnlineManager";
inline constexpr std::string_view kMessageRecordManager = "app/utils/MessageRecordManager";
inline constexpr std::string_view kToastManager = "app/models/toast/ToastManager";
inline constexpr std::string_view kRankmatchManager = "app/models/rankmatch/RankmatchManager";
// Differs from kRankmatchManager in folder and class name, and the two stand side by side in the
// push order, thirteenth and fourteenth.
inline constexpr std::string_view kRankManager = "app/models/rank/RankManager";
inline constexpr std::string_view kOnlineParamManager = "app/utils/OnlineParamManager";
inline constexpr std::string_view kRuleManager = "app/models/gameRules/RuleManager";
inline constexpr std::string_view kHongBaoManager = "app/models/hongbao/HongBaoManager";
inline constexpr std::string_view kGameTutorialManager = "app/models/gameTutorial/GameTutorialManager";
// Shares its folder with kLoginManager; the whole string is the key, so the two remain separate
// entries.
inline constexpr std::string_view kLoginHelpManager = "app/models/login/LoginHelpManager";
inline constexpr std::string_view kSurpassManager = "app/models/surpass/SurpassManager";
inline constexpr std::string_view kMiniGamesManager = "app/models/minigame/MiniGamesManager";
inline constexpr std::string_view kGameToastManager = "app/models/gameToast/GameToastManager";
inline constexpr std::string_view kGuestManager = "app/models/guest/GuestManager";
inline constexpr std::string_view kAdvertisementManager = "app/models/advertisement/AdvertisementManager";
// Last in both arrays. A key added after it takes kAll from 53 to 54, and kPublishManagers from 23
// to 24 if the manager receives pushes.
inline constexpr std::string_view kSeatPropsManager = "app/models/seatProps/SeatPropsManager";

// Every manager path, in the order of the registry's getters.
inline constexpr std::array<std::string_view, 53> kAll = {
    kAchievementManager,   kActivityManager,     kAlertManager,         kAuthorizeManager,
    kBagManager,           kEquipManager,        kGoodsManager,         kGuideManager,
    kHallManager,          kItemManager,         kLoginManager,         kMarqueeManager,
    kMessageManager,       kNoticeManager,       kPackageManager,       kPayManager,
    kReliefManager,        kRobotManager,        kRoomManager,          kSeatManager,
    kSensitiveWordManager, kSettingManager,      kSignManager,          kSTManager,
    kStoreManager,         kTaskManager,         kTipManager,           kTitleManager,
    kTodayManager,         kTreasureManager,     kUserManager,          kVipManager,
    kPushManager,          kUserDefaultManager,  kCustomizedManager,    kSpeechManager,
    kGameSingleManager,    kGameOnlineManager,   kMessageRecordManager, kToastManager,
    kRankmatchManager,     kRankManager,         kOnlineParamManager,   kRuleManager,
    kHongBaoManager,       kGameTutorialManager, kLoginHelpManager,     kSurpassManager,
    kMiniGamesManager,     kGameToastManager,    kGuestManager,         kAdvertisementManager,
    kSeatPropsManager,
};

// The managers that receive server pushes, in the fixed order in which start-up creates them
// and registers their push listeners.
inline constexpr std::array<std::string_view, 23> kPublishManagers = {
    kAchievementManager, kMarqueeManager, kPackageManager,  kPayManager,           kSeatManager,       kTaskManager,
    kTitleManager,       kVipManager,     kActivityManager, kReliefManager,        kGameOnlineManager, kSpeechManager,
    kRankmatchManager,   kRankManager,    kBagManager,      kUserManager,          kHongBaoManager,    kPushManager,
    kSurpassManager,     kSignManager,    kTreasureManager, kAdvertisementManager, kSeatPropsManager,
};

}  // namespace mj::ManagerPath
