#pragma once
// Rounds of an operation timed against its floor in the same iteration, and the summary a
// benchmark program prints at its end: per operation and size the median time with its
// spread, the median floor, the ratio, and the growth from the smallest size to the largest.
// Thread rules: the benchmark thread only.

#include <cstdint>
#include <string>

namespace benchsupport {

// One round (a benchmark repetition) of |strOperation| at |nSize| stream IDs: the mean times
// of the operation and of its floor over the round's iterations.
void RecordRound(const std::string& strOperation, int64_t nSize, double dOperationMs,
                 double dFloorMs);

// The summary of every round recorded, one line per operation and size.
void PrintFloorReport();

}  // namespace benchsupport
