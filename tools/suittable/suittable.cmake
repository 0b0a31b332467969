# suittable: the suit table's entries (SuitShapes), worked out at build time by the table's own
# builder.
mj_generated_table(suittable BUILDER src/app/models/seat/mahjongLogic/SuitShapesBuild.cpp
                   OUTPUT SuitShapesEntries.cpp COMMENT "Working out the suit table")
