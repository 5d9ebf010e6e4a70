#pragma once
// The rows of the fleet dialog's result table and its per-device counts, made from a fleet
// run's or an undo's results. Made off the GUI thread (their number grows with the stream
// IDs) and handed to the table in one swap.
// Thread rules: any thread; no shared state.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "service/Profiles/ProfileFleetRun.h"
#include "service/Profiles/ProfileUndoRun.h"

namespace TranscoderDevicePlugin {

struct FleetRow {
  QString strDevice;
  QString strStreamID;
  QString strOutcome;  // translated
  QString strNotes;
  bool bProblem = false;  // unsupported, refused, offline, ...: shown marked
};

struct FleetRows {
  std::vector<FleetRow> vecRows;
  std::vector<QString> vecDeviceNames;
  std::vector<QString> vecDeviceCounts;  // by device: "12 set, 3 clamped"
  // By device: the stream IDs written, or whose write was sent and refused or lost (the
  // version the plug-in keeps of its own change).
  std::vector<std::vector<std::string>> vecWritten;
  size_t nToRestore = 0;  // an undo's plan: the stream IDs it would put back
};

class CFleetRowTexts {
  Q_DECLARE_TR_FUNCTIONS(CFleetRowTexts)

 public:
  static QString Outcome(ProfileOutcome eOutcome);
  // An undo's outcome word (UndoOutcomeWord, or "not-restored").
  static QString UndoOutcome(const std::string& strWord);
};

// The rows of a preview (bApplied false) or an apply.
FleetRows RowsOfFleet(const std::vector<FleetDeviceResult>& vecResults, bool bApplied);
// The rows of an undo's plan (bWritten false) or of the undo itself; |snapshot| lists the
// stream IDs of a device the undo could not reach.
FleetRows RowsOfUndo(const ProfileSnapshot& snapshot,
                     const std::vector<UndoDeviceResult>& vecResults, bool bWritten);

}  // namespace TranscoderDevicePlugin
