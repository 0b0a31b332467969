#pragma once
// GuiYang ZhuoJi scoring-pattern ids: 2005-2012 hand patterns (one per win), 2001-2004 ways of
// winning. The point table also holds chicken, kong and combined rows without constants.

namespace mj::GYZJPointIdConfig {

inline constexpr int GYZJ_TIAN_TING_HU_PAI = 2001;
inline constexpr int GYZJ_SELF_DRAW = 2002;
inline constexpr int GYZJ_QIANG_GANG_WIN = 2003;
inline constexpr int GYZJ_DISCARD_GANG_WIN = 2004;
inline constexpr int GYZJ_ALL_CHOWS = 2005;
inline constexpr int GYZJ_FULL_FLUSH = 2006;
inline constexpr int GYZJ_ALL_KES = 2007;
inline constexpr int GYZJ_FULL_FLUSH_KES = 2008;
inline constexpr int GYZJ_SEVEN_PAIRS = 2009;
inline constexpr int GYZJ_FULL_FLUSH_SEVEN_PAIRS = 2010;
inline constexpr int GYZJ_DRAGON_SEVEN_PAIRS = 2011;
inline constexpr int GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS = 2012;

}  // namespace mj::GYZJPointIdConfig
