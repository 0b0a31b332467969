#pragma once
// The start-up registration of the six variant tables: each game type's table class for the table
// model's factory (tables built from seat tables) and for the table manager's class-level
// operations (new local hands, the deal). Called once at start-up, before the first table is made;
// calling it again changes nothing.
//
//   1 ErRenSeatData, 2 DaZhongSeatData, 3 XueLiuChengHeSeatData, 4 FengKuangXueZhanSeatData,
//   5 GuiYangZhuoJiSeatData, 6 XueZhanDaoDiSeatData

namespace mj {

void registerVariantTables();

}  // namespace mj
