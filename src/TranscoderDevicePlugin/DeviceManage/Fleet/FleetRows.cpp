/*
 * Turns fleet-run and undo results into the result table's rows, plus per-device names,
 * outcome-count summaries and lists of written or restored stream IDs. RowsOfFleet makes one row
 * per planned stream ID, or a single offline row for an unreachable device with no known stream
 * IDs. RowsOfUndo makes one row per undo stream, or, for a device the undo did not finish, one
 * not-restored row per stream ID in the snapshot. Both add exactly one name, one count text and
 * one written list per input result, so these vectors stay index for index with the results.
 */
#include "FleetRows.h"

#include <QStringList>
#include <map>

namespace TranscoderDevicePlugin {
namespace {

// Set, clamped and unchanged are the outcomes that went as planned; every other outcome is marked
// as a problem.
bool IsProblem(ProfileOutcome eOutcome) {
  return eOutcome != ProfileOutcome::kSet && eOutcome != ProfileOutcome::kClamped &&
         eOutcome != ProfileOutcome::kUnchanged;
}

// "12 Set, 3 Clamped" in the order the outcomes first came.
class CCounts {
 public:
  void Add(const QString& strOutcome) {
    // The post-increment yields the count before this call, so only the first sighting records the
    // order. For example, Set, Clamped, Set gives the text "2 Set, 1 Clamped".
    if (m_mapCounts[strOutcome]++ == 0) {
      m_lstOrder.append(strOutcome);
    }
  }
  QString Text() const {
    QStringList lstParts;
    for (const QString& strOutcome : m_lstOrder) {
      lstParts.append(QStringLiteral("%1 %2").arg(m_mapCounts.at(strOutcome)).arg(strOutcome));
    }
    return lstParts.join(QStringLiteral(", "));
  }

 private:
  std::map<QString, int> m_mapCounts;
  QStringList m_lstOrder;
};

}  // namespace

QString CFleetRowTexts::Outcome(ProfileOutcome eOutcome) {
  switch (eOutcome) {
    case ProfileOutcome::kSet:
      return tr("Set");
    case ProfileOutcome::kClamped:
      return tr("Clamped");
    case ProfileOutcome::kUnsupported:
      return tr("Unsupported");
    case ProfileOutcome::kUnchanged:
      return tr("Unchanged");
    case ProfileOutcome::kOffline:
      return tr("Offline");
    case ProfileOutcome::kUnread:
      return tr("Not read");
    case ProfileOutcome::kRefused:
      return tr("Refused");
    case ProfileOutcome::kUnknown:
      return tr("Unknown");
    case ProfileOutcome::kNotWritten:
      return tr("Not written");
  }
  // Reached only for a value outside the enumerators listed in the switch.
  return QString();
}

QString CFleetRowTexts::UndoOutcome(const std::string& strWord) {
  // QT_TR_NOOP only marks the texts for translation; tr translates them at each lookup, so the
  // language in use at that moment applies.
  static const std::map<std::string, const char*> s_mapTexts = {
      {"restored", QT_TR_NOOP("Restored")},
      {"created", QT_TR_NOOP("Created")},
      {"unchanged", QT_TR_NOOP("Unchanged")},
      {"refused", QT_TR_NOOP("Refused")},
      {"incomplete", QT_TR_NOOP("Incomplete")},
      {"unknown", QT_TR_NOOP("Unknown")},
      {"skipped", QT_TR_NOOP("Skipped")},
      {"not-restored", QT_TR_NOOP("Not restored")},
      {"restored-planned", QT_TR_NOOP("To be restored")},
      {"created-planned", QT_TR_NOOP("To be created")}};
  const auto it = s_mapTexts.find(strWord);
  // A word missing from the table is shown as it is, untranslated.
  return it != s_mapTexts.end() ? tr(it->second) : QString::fromStdString(strWord);
}

FleetRows RowsOfFleet(const std::vector<FleetDeviceResult>& vecResults, bool bApplied) {
  FleetRows rows;
  size_t nRows = 0;
  for (const FleetDeviceResult& result : vecResults) {
    // Reserves one row per stream ID and at least one per device, which covers the offline row of
    // a device with no stream IDs.
    nRows += std::max<size_t>(result.vecStreams.size(), 1);
  }
  rows.vecRows.reserve(nRows);
  for (const FleetDeviceResult& result : vecResults) {
    const QString strDevice = QString::fromStdString(result.strName);
    rows.vecDeviceNames.push_back(strDevice);
    CCounts counts;
    std::vector<std::string> vecWritten;
    for (const StreamPlan& plan : result.vecStreams) {
      FleetRow row;
      row.strDevice = strDevice;
      row.strStreamID = QString::fromStdString(plan.strStreamID);
      row.strOutcome = CFleetRowTexts::Outcome(plan.eOutcome);
      row.strNotes = StreamNotes(plan, result);
      row.bProblem = IsProblem(plan.eOutcome);
      counts.Add(row.strOutcome);
      // A refused or lost write may have changed the record: it is the plug-in's own change.
      if (bApplied && (IsWrite(plan.eOutcome) || plan.eOutcome == ProfileOutcome::kRefused ||
                       plan.eOutcome == ProfileOutcome::kUnknown)) {
        vecWritten.push_back(plan.strStreamID);
      }
      rows.vecRows.push_back(std::move(row));
    }
    // An online device with no stream IDs gets no row, only its name and an empty count summary.
    if (result.vecStreams.empty() && !result.bOnline) {
      // None of its stream IDs is known: the device itself is listed.
      FleetRow row;
      row.strDevice = strDevice;
      row.strOutcome = CFleetRowTexts::Outcome(ProfileOutcome::kOffline);
      row.strNotes = result.strError;
      row.bProblem = true;
      counts.Add(row.strOutcome);
      rows.vecRows.push_back(std::move(row));
    }
    rows.vecDeviceCounts.push_back(counts.Text());
    rows.vecWritten.push_back(std::move(vecWritten));
  }
  return rows;
}

FleetRows RowsOfUndo(const ProfileSnapshot& snapshot,
                     const std::vector<UndoDeviceResult>& vecResults, bool bWritten) {
  FleetRows rows;
  for (size_t n = 0; n < vecResults.size(); ++n) {
    const UndoDeviceResult& result = vecResults[n];
    const QString strDevice = QString::fromStdString(result.strName);
    rows.vecDeviceNames.push_back(strDevice);
    CCounts counts;
    std::vector<std::string> vecRestored;
    // A device the undo did not finish lists the snapshot's stream IDs at the same index n, each
    // as not restored with the device's error. A device with no snapshot entry gets no rows.
    if (!result.bDone) {
      if (n < snapshot.vecDevices.size()) {
        for (const std::string& strStreamID : snapshot.vecDevices[n].vecStreamID) {
          FleetRow row{strDevice, QString::fromStdString(strStreamID),
                       CFleetRowTexts::UndoOutcome("not-restored"), result.strError, true};
          counts.Add(row.strOutcome);
          rows.vecRows.push_back(std::move(row));
        }
      }
    } else {
      for (const UndoStream& stream : result.vecStreams) {
        const std::string strWord = UndoOutcomeWord(stream, bWritten);
        const bool bProblem = UndoFaultOf(stream, bWritten) != UndoFault::kNone;
        // In a plan (bWritten false), a change or create is shown with the -planned text and
        // counted in nToRestore. For example, "restored" becomes "restored-planned", shown as To
        // be restored.
        const bool bPlanned = !bWritten && (stream.eAction == RestoreAction::kChange ||
                                            stream.eAction == RestoreAction::kCreate);
        rows.nToRestore += bPlanned ? 1 : 0;
        FleetRow row{strDevice, QString::fromStdString(stream.strStreamID),
                     bPlanned ? CFleetRowTexts::UndoOutcome(strWord + "-planned")
                              : CFleetRowTexts::UndoOutcome(strWord),
                     bProblem ? DeviceErrorText(stream.iStatus) : QString(), bProblem};
        counts.Add(row.strOutcome);
        // Only a written undo records stream IDs, and it leaves out those it left unchanged or
        // skipped.
        if (bWritten && strWord != "unchanged" && strWord != "skipped") {
          vecRestored.push_back(stream.strStreamID);
        }
        rows.vecRows.push_back(std::move(row));
      }
    }
    rows.vecDeviceCounts.push_back(counts.Text());
    rows.vecWritten.push_back(std::move(vecRestored));
  }
  return rows;
}

}  // namespace TranscoderDevicePlugin
