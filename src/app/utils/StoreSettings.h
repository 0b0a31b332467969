#pragma once
// Settings of the local stores: the key material every state file of the app is enciphered and
// signed with, the file names of the stores, the fixed fields the stores keep beside the settings,
// and the store defaults per key (DefaultValueMap).
//
// The cipher key and the store secret are build settings: a build may replace them with
// -DMJ_DATA_XXTEA_KEY="..." / -DMJ_DATA_SECRET_KEY="...". Changing either makes every existing
// state file unreadable (it then counts as damaged and is kept aside). They are never logged:
// the logging module scrubs both texts from every line it writes.

#include <array>
#include <string_view>

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/StoreKind.h"
#include "platform/value/Value.h"

namespace mj::store {

#ifdef MJ_DATA_XXTEA_KEY
inline constexpr std::string_view kDataXXTEAKey = MJ_DATA_XXTEA_KEY;
#else
inline constexpr std::string_view kDataXXTEAKey = "mjStore#8kQ2vT5x";
#endif
#ifdef MJ_DATA_SECRET_KEY
inline constexpr std::string_view kDataSecretKey = MJ_DATA_SECRET_KEY;
#else
inline constexpr std::string_view kDataSecretKey = "5f0c9a1e7b2d4c68a3e1f7092b6d8c4e";
#endif

// The default sign prefix of a signed state file.
inline constexpr std::string_view kDefaultSign = "rz_sign";

// File names, all directly in the user-data folder.
inline constexpr std::string_view kUserDefaultFileName = "userdefault.data";
inline constexpr std::string_view kTodayDataFileName = "today.data";
inline constexpr std::string_view kOnlineConfigFileName = "onlineconfig.data";
// One file per pair of players; the one "%s" receives "<own uid>_<other uid>".
inline constexpr std::string_view kMessageRecordFileName = "msgrecord_%s.data";
inline constexpr std::string_view kQianyiConfigFileName = "qianyi.data";
inline constexpr std::string_view kCadenceFileName = "cadence.data";
inline constexpr std::string_view kSeatDataFileName = "seat.data";
// The offline hand the player is in (GameSingleManager): what leaving it would cost.
inline constexpr std::string_view kSingleGameFileName = "singlegame.data";
inline constexpr std::string_view kRoomConfigFileName = "roomconfig.data";
inline constexpr std::string_view kRobotDataFileName = "robot.data";
inline constexpr std::string_view kGameTypeGuideDataFileName = "gametypeguide.data";
inline constexpr std::string_view kBagDataFileName = "bag.data";
inline constexpr std::string_view kItemConfigFileName = "itemconfig.data";
inline constexpr std::string_view kPackageDataFileName = "package.data";
inline constexpr std::string_view kReliefDataFileName = "relief.data";
// The mail file of one player; the one "%s" receives the uid.
inline constexpr std::string_view kMessageDataFileNameFormat = "message_%s.data";
inline constexpr std::string_view kMiniGamesFileName = "minigames.data";
// The payment manager's open orders (PayOrderBook.h).
inline constexpr std::string_view kPayOrdersFileName = "payorders.data";

// What a damaged state file is renamed to (its name followed by this), so that the defaults
// written afterwards never destroy what may still be recovered by hand.
inline constexpr std::string_view kDamagedSuffix = ".damaged";
// The last good copy of a state file (its name followed by this), written after every save and
// read when the file itself is missing or damaged.
inline constexpr std::string_view kBackupSuffix = ".bak";
// What a directory found in a state file's place is renamed to (its name followed by this, and
// a number when that name is taken), so that the file can be written there.
inline constexpr std::string_view kMovedAsideSuffix = ".aside";

// The file names of each kind of state file (StoreKind.h); a name of neither list is the
// player's data.
inline constexpr std::array kCacheFileNames = {kItemConfigFileName, kRoomConfigFileName, kOnlineConfigFileName,
                                               kBagDataFileName, kGameTypeGuideDataFileName};
inline constexpr std::array kLastingPlayerDataFileNames = {kUserDefaultFileName, kRobotDataFileName,
                                                           kMiniGamesFileName};

}  // namespace mj::store

// The settings keys themselves are the catalogue's (`mj::kUid`, `mj::kSoundState`, ... in
// SettingKeyConfig.h, included here): one source for every key text. What stays here are the
// fields the stores keep beside the settings under fixed names that are no settings key.
namespace mj::storekey {

// The clock's learned server offset and its debug shift, in the player store.
inline constexpr std::string_view kJtDeltaTime = "jtdeltatime";
inline constexpr std::string_view kTestDeltaTime = "testDeltaTime";
// The day store's time of its last write.
inline constexpr std::string_view kLastTime = "lastTime";
// The state files of lasting player data written on this device (a list of file names), kept in
// the player store and, as the account's second copy, in the launcher's store.
inline constexpr std::string_view kStoreRoster = "storeRoster";
inline constexpr std::string_view kLuanchStoreRoster = "kLuanchStoreRoster";
// The launcher store's copy of the offline new player's gift mark (the player store keeps it as
// kTutorialIds.singlereward).
inline constexpr std::string_view kLuanchSingleReward = "kLuanchSingleReward";

}  // namespace mj::storekey

namespace mj {

// The store defaults per settings key, consulted when a key is missing and the caller gave no
// default. Features add their keys' defaults to the table in StoreSettings.cpp.
const Value& DefaultValueMap();

}  // namespace mj
