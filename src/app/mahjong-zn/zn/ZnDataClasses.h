#pragma once
// The decision classes of the game types: for game type t (1-6) and level file L the class of
// folder "wf%02d" over its family and the level class:
//   1 ErRen           wf01 over wf_gb   (wins whenever it can; its own doubling)
//   2 DaZhong         wf_gb
//   3 XueLiuChengHe   wf_sc
//   4 FengKuang       wf04 over wf_sc   (wins whenever it can)
//   5 GuiYang ZhuoJi  wf_gz
//   6 XueZhanDaoDi    wf_sc
// registerZnDataClasses registers all 24 with util_zn (the engine does it when it is made).

namespace mj::zn {

void registerZnDataClasses();

}  // namespace mj::zn
