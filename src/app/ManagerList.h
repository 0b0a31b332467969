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
MJ_MANAGER(HallManager)
MJ_MANAGER(RoomManager)
MJ_MANAGER(RobotManager)
MJ_MANAGER(GameSingleManager)
MJ_MANAGER(GameOnlineManager)
MJ_MANAGER(GameTutorialManager)
MJ_MANAGER(GuideManager)
MJ_MANAGER(RuleManager)
MJ_MANAGER(GameToastManager)
MJ_MANAGER(RankmatchManager)
