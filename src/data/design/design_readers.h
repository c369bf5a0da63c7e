#pragma once
// The reader of each design file: it fills its tables from the file's root or throws TableError at the first
// fault. Shared kinds and records are read by the helpers below.

#include "data/boost_type.h"
#include "data/design/design_tables.h"
#include "data/design/table_field.h"

namespace gb {

void ReadBoosters(const TableField& root, DesignTables& tables);
void ReadRaces(const TableField& root, DesignTables& tables);
void ReadDuels(const TableField& root, DesignTables& tables);
void ReadGifts(const TableField& root, DesignTables& tables);
void ReadDailyChallenges(const TableField& root, DesignTables& tables);
void ReadRecruitGifts(const TableField& root, DesignTables& tables);
void ReadIsland(const TableField& root, DesignTables& tables);

BoostType ReadBoostType(const TableField& field);
// {"Type": "Dragon", "Number": 2}, a number of 1 or more; the record's two members by reference.
void ReadTypeAndNumber(const TableField& field, BoostType& type, int& number);

}  // namespace gb
