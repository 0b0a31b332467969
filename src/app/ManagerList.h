// The managers with a getter on the registry, one line each:
//
//     MJ_MANAGER(SeatManager)
//
// The class lives in namespace mj, declares `static constexpr std::string_view kModulePath`
// (from ManagerPaths.h) and its .cpp file holds the line `MJ_DEFINE_MANAGER(SeatManager)`, which
// defines the getter gMgr().getSeatManager() and the factory the registry creates it with.
// A line here without its definition fails at link time, never at run time.
//
// This file is included several times with different definitions of MJ_MANAGER: no include
// guard, nothing but MJ_MANAGER lines.

MJ_MANAGER(UserDefaultManager)
MJ_MANAGER(TodayManager)
MJ_MANAGER(MessageRecordManager)
MJ_MANAGER(OnlineParamManager)
MJ_MANAGER(AiKParamsManager)
MJ_MANAGER(STManager)
MJ_MANAGER(LoginManager)
MJ_MANAGER(LoginHelpManager)
MJ_MANAGER(UserManager)
MJ_MANAGER(AuthorizeManager)
MJ_MANAGER(GuestManager)
MJ_MANAGER(CustomizedManager)
MJ_MANAGER(VipManager)
MJ_MANAGER(TitleManager)
MJ_MANAGER(SeatManager)
MJ_MANAGER(MiniGamesManager)
MJ_MANAGER(SurpassManager)
MJ_MANAGER(TreasureManager)
MJ_MANAGER(SignManager)
MJ_MANAGER(TaskManager)
MJ_MANAGER(AchievementManager)
MJ_MANAGER(SpeechManager)
MJ_MANAGER(ToastManager)
MJ_MANAGER(TipManager)
MJ_MANAGER(SettingManager)
MJ_MANAGER(SensitiveWordManager)
MJ_MANAGER(ItemManager)
MJ_MANAGER(BagManager)
MJ_MANAGER(GoodsManager)
MJ_MANAGER(PayManager)
MJ_MANAGER(StoreManager)
MJ_MANAGER(SeatPropsManager)
MJ_MANAGER(PackageManager)
