#pragma once
// One device's stream ID has one row: a unique index on (device, stream ID) keeps it so. A
// file from before the index may hold duplicates (two programs on one data directory each
// added the rows); they are merged once, when the index is made.

#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

struct StreamIDRowRef {
  int iID = -1;
  int iDeviceID = -1;
  int iCameraID = -1;
  std::string strStreamID;
};

// 1 when the unique index exists, 0 when not, -1 when that could not be read.
int HasUniqueStreamIDIndex();
// Every row whose device holds its stream ID more than once, ordered by device, stream ID
// and ID; false when they could not be read whole.
bool QueryDuplicateStreamIDRows(std::vector<StreamIDRowRef>& vecOut);
// Deletes the rows |vecDeleteIDs| and makes the unique index, in one transaction; false (and
// nothing changed) when a statement failed.
bool DeleteRowsAndMakeUniqueStreamIDIndex(const std::vector<int>& vecDeleteIDs);

}  // namespace TranscoderDevicePlugin
