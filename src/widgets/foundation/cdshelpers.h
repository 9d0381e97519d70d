#pragma once
// The column set applied to a client dataset: display formats and the sort index.

#include "core/foundation/cols.h"

class ClientDataSet;

// Name of the client-side sort index.
inline constexpr const char16_t* kSortIndexName = u"sortedna";

// For each field that is a column of the set (names without regard to case): decimal columns
// "0." followed by XSWS zeros, date columns "yyyy-mm-dd", date-and-time columns "yyyy-mm-dd hh:nn:ss".
void FormatCds(const TCols_zv& cols, ClientDataSet& cds);
// Makes the set's sort state the dataset's active index "sortedna" (directions without regard to
// case). No sort field means no index. False when the dataset refused the index (a field it lacks).
bool SetCdsSortIndex(ClientDataSet& cds, const TCols_zv& cols);
