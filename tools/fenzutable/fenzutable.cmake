# fenzutable: the split table's tables (MjFenZu), worked out at build time by the table's own
# builder.
mj_generated_table(fenzutable BUILDER src/app/models/seat/mahjongLogic/MjFenZuBuild.cpp
                   OUTPUT MjFenZuTables.cpp COMMENT "Working out the split table")
