/*
 * Serves the plug-in's profile commands: listing and showing stored profiles, applying one to
 * named or all stored transcoders, and undoing an apply from its snapshot. Each command returns
 * output lines and an ITranscoderProfiles result. Apply and undo share one path: resolve the
 * stored devices by name, log them in, and set up CCommandLineChanges before any write. The fleet
 * or undo run then works on the pool while the calling thread pumps its events, and afterwards
 * CCommandLineChanges is handed the stream IDs written per device. Results are folded with Worst
 * so the gravest outcome is returned, and output is either tab-separated rows or one compact JSON
 * line.
 */
#include "ProfileService.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>

#include "ProfileFile.h"
#include "ProfileFleetRun.h"
#include "ProfileSnapshot.h"
#include "ProfileUndoRun.h"
#include "logical/NameRule.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Backup/ServiceLogin.h"
#include "service/ServiceContext.h"
#include "service/Versions/CommandLineChanges.h"

namespace TranscoderDevicePlugin {
namespace {

// Each round waits kWaitMs on the run, then processes pending events for at most kPumpMs.
constexpr int kPumpMs = 50;
constexpr int kWaitMs = 5;

// Command-line error texts, translated under the CProfileFile context and returned as std::string
// for the caller's error output.
class CServiceTexts {
  Q_DECLARE_TR_FUNCTIONS(CProfileFile)

 public:
  static std::string NoDevice(const std::string& strDevice) {
    return tr("no transcoder named \"%1\" is stored")
        .arg(QString::fromStdString(strDevice))
        .toStdString();
  }
  static std::string NoSnapshot() { return tr("no apply has been made yet").toStdString(); }
  static std::string BadPattern(const std::string& strGlob) {
    return tr("--streams \"%1\" is no valid pattern")
        .arg(QString::fromStdString(strGlob))
        .toStdString();
  }
  static std::string NoMatch(const std::string& strGlob) {
    return tr("--streams \"%1\" matches no stream ID of the transcoders reached: nothing was "
              "written")
        .arg(QString::fromStdString(strGlob))
        .toStdString();
  }
};

// A fresh copy of the manager's stored devices, taken at each call.
std::vector<CTranscoderDeviceManager::DeviceRef> StoredDevices() {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  return vecDevices;
}

// Pumps the calling thread's events until |run| is finished, sleeping on the run in between
// (not spinning a core away from its workers).
template <class Run>
void PumpUntilFinished(Run& run) {
  while (!run.Wait(kWaitMs)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpMs);
  }
}

QString Escaped(const std::string& strName) { return EscapedName(QString::fromStdString(strName)); }

// One text output row: the outcome word, the escaped device name and the stream ID separated by
// tabs, with the notes as a fourth column only when there are any. For example, Line("set", name,
// "cam1", "") gives "set", the escaped name and "cam1" joined by tabs.
std::string Line(const char* szOutcome, const std::string& strDevice, const std::string& strID,
                 const QString& strNotes) {
  QString strLine =
      QLatin1String(szOutcome) + '\t' + Escaped(strDevice) + '\t' + QString::fromStdString(strID);
  if (!strNotes.isEmpty()) {
    strLine += '\t' + strNotes;
  }
  return strLine.toStdString();
}

// Results other than kDeviceFailed and kSomeRefused rank 0, and on a tie eA is kept. So
// Worst(kDone, kSomeRefused) is kSomeRefused, and Worst(kDeviceFailed, kSomeRefused) stays
// kDeviceFailed.
ITranscoderProfiles::Result Worst(ITranscoderProfiles::Result eA, ITranscoderProfiles::Result eB) {
  // A device failure outranks a refusal, a refusal being done.
  const auto fnRank = [](ITranscoderProfiles::Result e) {
    return e == ITranscoderProfiles::kDeviceFailed  ? 2
           : e == ITranscoderProfiles::kSomeRefused ? 1
                                                    : 0;
  };
  return fnRank(eB) > fnRank(eA) ? eB : eA;
}

// kUnsupported and kRefused count as refusals. A stream ID that was not reached, not read, lost or
// not written counts as a device failure. kSet, kClamped and kUnchanged are done.
ITranscoderProfiles::Result ResultOf(ProfileOutcome eOutcome) {
  switch (eOutcome) {
    case ProfileOutcome::kUnsupported:
    case ProfileOutcome::kRefused:
      return ITranscoderProfiles::kSomeRefused;
    case ProfileOutcome::kOffline:
    case ProfileOutcome::kUnread:
    case ProfileOutcome::kUnknown:
    case ProfileOutcome::kNotWritten:
      return ITranscoderProfiles::kDeviceFailed;
    default:
      return ITranscoderProfiles::kDone;
  }
}

// What an apply wrote (or tried to: a refused or lost write may have changed the record) is
// the plug-in's own change, never drift: those stream IDs per device.
std::vector<std::vector<std::string>> TouchedByApply(
    const std::vector<FleetDeviceResult>& vecResults, size_t nDevices) {
  // One list per chosen device, indexed like the results. Results beyond nDevices are ignored and
  // a device with no result keeps an empty list, so Keep always gets nDevices lists.
  std::vector<std::vector<std::string>> vecTouched(nDevices);
  for (size_t i = 0; i < vecResults.size() && i < nDevices; ++i) {
    for (const StreamPlan& plan : vecResults[i].vecStreams) {
      switch (plan.eOutcome) {
        case ProfileOutcome::kSet:
        case ProfileOutcome::kClamped:
        case ProfileOutcome::kRefused:
        case ProfileOutcome::kUnknown:
          vecTouched[i].push_back(plan.strStreamID);
          break;
        default:
          break;
      }
    }
  }
  return vecTouched;
}

// A version that could not be written outranks every other outcome; one that could not be
// read back from the device is told, the device's outcome standing. Either way the client's
// next check keeps what the device holds.
ITranscoderProfiles::Result WithVersions(
    ITranscoderProfiles::Result eResult,
    const std::vector<CCommandLineChanges::Failure>& vecFailures, std::string& strError) {
  // Each failure text is appended to any earlier error with "; ". Only a version that was not
  // written changes the result, to kVersionNotKept, replacing whatever eResult was.
  if (vecFailures.empty()) {
    return eResult;
  }
  const std::string strText = CCommandLineChanges::FailureText(vecFailures).toStdString();
  strError = strError.empty() ? strText : strError + "; " + strText;
  return CCommandLineChanges::AnyNotWritten(vecFailures) ? ITranscoderProfiles::kVersionNotKept
                                                         : eResult;
}

}  // namespace

// Always returns kDone; the error output is left untouched.
ITranscoderProfiles::Result CProfileService::ListProfiles(std::vector<std::string>& vecLines,
                                                          std::string&) {
  for (const std::string& strName : CProfileFile::List()) {
    vecLines.push_back(strName);
  }
  return kDone;
}

ITranscoderProfiles::Result CProfileService::ShowProfile(const std::string& strName, bool bJson,
                                                         std::vector<std::string>& vecLines,
                                                         std::string& strError) {
  TranscodeProfile profile;
  BackupError error;
  // A profile that cannot be loaded stops here with kBadFile and the load's error text.
  if (!CProfileFile::Load(strName, profile, error)) {
    strError = error.Text().toStdString();
    return kBadFile;
  }
  // The JSON form is the profile file's own encoding, trimmed and pushed as one entry of vecLines.
  if (bJson) {
    vecLines.push_back(CProfileFile::Encode(profile).trimmed().toStdString());
    return kDone;
  }
  // One row per member in ProfileMembers() order, whether the profile sets it or not. A kept
  // member gives "name", "keep" and an empty column; a set one gives "name", the value and its
  // text; "clamp" is appended as a further column when the member may be clamped. No capability is
  // passed, so resolution text is built without one.
  for (const std::string& strMember : ProfileMembers()) {
    const auto it = profile.mapParams.find(strMember);
    QString strLine = QString::fromStdString(strMember) + '\t';
    strLine += it == profile.mapParams.end() ? QStringLiteral("keep\t")
                                             : QString::number(it->second) + '\t' +
                                                   FieldValueText(strMember, it->second, nullptr);
    if (profile.setClamp.count(strMember) != 0) {
      strLine += QStringLiteral("\tclamp");
    }
    vecLines.push_back(strLine.toStdString());
  }
  // The source's members under their path in the file: "streamType" is a parameter too.
  for (const std::string& strMember : ProfileSourceMembers()) {
    const auto it = profile.mapSource.find(strMember);
    QString strLine = QStringLiteral("source.") + QString::fromStdString(strMember) + '\t';
    strLine += it == profile.mapSource.end()
                   ? QStringLiteral("keep\t")
                   : QString::number(it->second) + '\t' + SourceValueText(strMember, it->second);
    vecLines.push_back(strLine.toStdString());
  }
  return kDone;
}

ITranscoderProfiles::Result CProfileService::ApplyProfile(const ApplyRequest& request,
                                                          std::vector<std::string>& vecLines,
                                                          std::string& strSnapshot,
                                                          std::string& strError) {
  TranscodeProfile profile;
  BackupError error;
  if (!CProfileFile::Load(request.strProfile, profile, error)) {
    strError = error.Text().toStdString();
    return kBadFile;
  }
  // The transcoders in the order named (or stored); every name must be a stored one.
  const std::vector<CTranscoderDeviceManager::DeviceRef> vecStored = StoredDevices();
  std::vector<CTranscoderDeviceManager::DeviceRef> vecChosen;
  // With bAllDevices every stored device comes first and each named one is appended after it, so a
  // name given along with it is listed twice. Any unknown name ends the call with kNoDevice before
  // anything is logged in.
  if (request.bAllDevices) {
    vecChosen = vecStored;
  }
  for (const std::string& strName : request.vecDevices) {
    const auto it = std::find_if(vecStored.begin(), vecStored.end(), [&](const auto& srDevice) {
      return srDevice->GetName() == strName;
    });
    if (it == vecStored.end()) {
      strError = CServiceTexts::NoDevice(strName);
      return kNoDevice;
    }
    vecChosen.push_back(*it);
  }
  // An empty pattern is not checked and matches every stream ID. An invalid one returns kNoMatch
  // before any login.
  if (!request.strStreamGlob.empty() &&
      !QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                              QString::fromStdString(request.strStreamGlob)))
           .isValid()) {
    strError = CServiceTexts::BadPattern(request.strStreamGlob);
    return kNoMatch;
  }
  // Logging in comes first because MakeFleetDevice takes each device's current login.
  LogInAll(vecChosen, request.iLoginTimeoutMs);
  std::unique_ptr<CCommandLineChanges> upChanges;
  if (!request.bDryRun) {
    upChanges = std::make_unique<CCommandLineChanges>(vecChosen);  // before the first write
  }
  std::vector<FleetDevice> vecFleet;
  for (const auto& srDevice : vecChosen) {
    FleetDevice device = MakeFleetDevice(srDevice);
    device.strGlob = request.strStreamGlob;
    vecFleet.push_back(std::move(device));
  }
  // Preview for a dry run, apply otherwise. A dry run has no CCommandLineChanges, so no version is
  // kept.
  CProfileFleetRun run(
      profile, std::move(vecFleet),
      request.bDryRun ? CProfileFleetRun::EMode::kPreview : CProfileFleetRun::EMode::kApply);
  run.Start();
  // The run's results, snapshot and counts are read only after this returns, once the run is
  // finished.
  PumpUntilFinished(run);
  strSnapshot = run.SnapshotID();
  std::vector<CCommandLineChanges::Failure> vecVersionFailures;
  if (upChanges) {
    // Versions are kept for every stream ID the apply wrote or tried to write, listed per chosen
    // device.
    vecVersionFailures = upChanges->Keep(TouchedByApply(run.Results(), vecChosen.size()));
  }
  bool bWritten = false;
  Result eResult = kDone;
  QJsonArray arrStreams;
  QJsonArray arrDevices;
  // Every stream ID's outcome updates bWritten and the overall result. In JSON mode its row goes
  // to arrStreams instead of vecLines.
  for (const FleetDeviceResult& result : run.Results()) {
    std::map<std::string, int> mapCounts;
    for (const StreamPlan& plan : result.vecStreams) {
      const char* szOutcome = ProfileOutcomeWord(plan.eOutcome);
      ++mapCounts[szOutcome];
      bWritten = bWritten || IsWrite(plan.eOutcome);
      eResult = Worst(eResult, ResultOf(plan.eOutcome));
      const QString strNotes = StreamNotes(plan, result);
      if (request.bJson) {
        arrStreams.append(QJsonObject{{"outcome", QLatin1String(szOutcome)},
                                      {"device", QString::fromStdString(result.strName)},
                                      {"streamId", QString::fromStdString(plan.strStreamID)},
                                      {"notes", strNotes}});
      } else {
        vecLines.push_back(Line(szOutcome, result.strName, plan.strStreamID, strNotes));
      }
    }
    // An offline device makes the result at least kDeviceFailed, even when none of its stream IDs
    // is listed. In text mode such a device gets one offline row with an empty stream ID and its
    // error as the note; in JSON it shows only in the devices array.
    if (!result.bOnline) {
      eResult = Worst(eResult, kDeviceFailed);
      if (result.vecStreams.empty() && !request.bJson) {
        // None of its stream IDs is known here: the transcoder itself is listed.
        vecLines.push_back(Line(ProfileOutcomeWord(ProfileOutcome::kOffline), result.strName,
                                std::string(), result.strError));
      }
    }
    QJsonObject objCounts;
    for (const auto& [strOutcome, nCount] : mapCounts) {
      objCounts.insert(QString::fromStdString(strOutcome), nCount);
    }
    arrDevices.append(QJsonObject{{"name", QString::fromStdString(result.strName)},
                                  {"online", result.bOnline},
                                  {"error", result.strError},
                                  {"counts", objCounts}});
  }
  // A snapshot ID is reported only when at least one stream ID ended set or clamped. An apply
  // where every write was refused returns no ID, in text and JSON alike.
  if (!bWritten) {
    strSnapshot.clear();
  }
  // A snapshot that could not be made replaces the error text and forces kDeviceFailed.
  if (!run.SnapshotError().isEmpty()) {
    strError = run.SnapshotError().toStdString();
    eResult = kDeviceFailed;
  }
  eResult = WithVersions(eResult, vecVersionFailures, strError);
  // A pattern that took nothing on any transcoder reached is a mistake, not "all done".
  bool bAnyReached = false;
  bool bAnyMatched = false;
  for (const FleetDeviceResult& result : run.Results()) {
    bAnyReached = bAnyReached || result.bOnline;
    bAnyMatched = bAnyMatched || !result.vecStreams.empty();
  }
  // This check runs last, so its text and kNoMatch replace any snapshot or version error set
  // above. It does not apply when no transcoder was reached, so the device failure stands then.
  if (!request.strStreamGlob.empty() && bAnyReached && !bAnyMatched) {
    strError = CServiceTexts::NoMatch(request.strStreamGlob);
    eResult = kNoMatch;
  }
  // JSON mode produces exactly one compact line holding the whole outcome.
  if (request.bJson) {
    QJsonObject objAll{{"profile", QString::fromStdString(profile.strName)},
                       {"dryRun", request.bDryRun},
                       {"snapshot", QString::fromStdString(strSnapshot)},
                       {"devices", arrDevices},
                       {"streams", arrStreams}};
    vecLines.push_back(QJsonDocument(objAll).toJson(QJsonDocument::Compact).toStdString());
  }
  return eResult;
}

ITranscoderProfiles::Result CProfileService::UndoApply(const std::string& strSnapshotID,
                                                       bool bDryRun, bool bJson,
                                                       int iLoginTimeoutMs,
                                                       std::vector<std::string>& vecLines,
                                                       std::string& strError) {
  std::string strID = strSnapshotID;
  // An empty ID means the last ID CProfileSnapshotStore::List returns. With none stored, the call
  // ends with kBadFile.
  if (strID.empty()) {
    const std::vector<std::string> vecIDs = CProfileSnapshotStore::List();
    if (vecIDs.empty()) {
      strError = CServiceTexts::NoSnapshot();
      return kBadFile;
    }
    strID = vecIDs.back();
  }
  ProfileSnapshot snapshot;
  BackupError error;
  if (!CProfileSnapshotStore::Read(strID, snapshot, error)) {
    strError = error.Text().toStdString();
    return kBadFile;
  }
  const std::vector<CTranscoderDeviceManager::DeviceRef> vecStored = StoredDevices();
  std::vector<CTranscoderDeviceManager::DeviceRef> vecFound;
  // Snapshot devices missing from the store are left out, and every stored device sharing a name
  // with a snapshot entry is taken.
  for (const SnapshotDevice& device : snapshot.vecDevices) {
    for (const auto& srDevice : vecStored) {
      if (srDevice->GetName() == device.strName) {
        vecFound.push_back(srDevice);
      }
    }
  }
  LogInAll(vecFound, iLoginTimeoutMs);
  // The stored device of each of the snapshot's, in its order (as the undo finds them).
  std::vector<TranscoderDeviceRef> vecTargets(snapshot.vecDevices.size());
  // vecTargets keeps the snapshot's positions. An entry stays empty when no stored device matches,
  // and when several match, the last one found is kept.
  for (size_t n = 0; n < snapshot.vecDevices.size(); ++n) {
    for (const auto& srDevice : vecFound) {
      if (srDevice->GetName() == snapshot.vecDevices[n].strName) {
        vecTargets[n] = srDevice;
      }
    }
  }
  std::vector<TranscoderDeviceRef> vecChanged;
  std::vector<size_t> vecChangedAt;
  // vecChanged holds only the present targets, and vecChangedAt maps each back to its snapshot
  // position n. Keep takes lists aligned with vecChanged, while the run's results follow the
  // snapshot.
  for (size_t n = 0; n < vecTargets.size(); ++n) {
    if (vecTargets[n]) {
      vecChanged.push_back(vecTargets[n]);
      vecChangedAt.push_back(n);
    }
  }
  std::unique_ptr<CCommandLineChanges> upChanges;
  if (!bDryRun) {
    upChanges = std::make_unique<CCommandLineChanges>(vecChanged);  // before the first write
  }
  // UndoTargets pairs the snapshot with the devices found, and the run is pumped like an apply.
  CProfileUndoRun run(snapshot, UndoTargets(snapshot, vecFound), bDryRun);
  run.Start();
  PumpUntilFinished(run);
  std::vector<CCommandLineChanges::Failure> vecVersionFailures;
  if (upChanges) {
    // What the undo wrote is the plug-in's own change, never drift.
    std::vector<std::vector<std::string>> vecWritten(vecChanged.size());
    // A device whose undo finished gets all its snapshot stream IDs kept, and one that did not
    // finish gets an empty list.
    for (size_t k = 0; k < vecChangedAt.size(); ++k) {
      const size_t n = vecChangedAt[k];
      if (n < run.Results().size() && run.Results()[n].bDone) {
        vecWritten[k] = snapshot.vecDevices[n].vecStreamID;
      }
    }
    vecVersionFailures = upChanges->Keep(vecWritten);
  }
  Result eResult = kDone;
  QJsonArray arrStreams;
  // Results are indexed by snapshot position, so snapshot.vecDevices[n] holds the stream IDs of
  // result n.
  for (size_t n = 0; n < run.Results().size(); ++n) {
    const UndoDeviceResult& result = run.Results()[n];
    if (!result.bDone) {
      // Nothing restored on it: its stream IDs listed with the reason.
      eResult = Worst(eResult, kDeviceFailed);
      for (const std::string& strStreamID : snapshot.vecDevices[n].vecStreamID) {
        if (bJson) {
          arrStreams.append(QJsonObject{{"outcome", "not-restored"},
                                        {"device", QString::fromStdString(result.strName)},
                                        {"streamId", QString::fromStdString(strStreamID)},
                                        {"notes", result.strError}});
        } else {
          vecLines.push_back(Line("not-restored", result.strName, strStreamID, result.strError));
        }
      }
      continue;
    }
    for (const UndoStream& stream : result.vecStreams) {
      const char* szOutcome = UndoOutcomeWord(stream, !bDryRun);
      const UndoFault eFault = UndoFaultOf(stream, !bDryRun);
      // An unknown write answer counts as a device failure and a refused one as a refusal. Only a
      // stream ID with a fault gets the device's error text as its note.
      eResult = Worst(eResult, eFault == UndoFault::kUnknown   ? kDeviceFailed
                               : eFault == UndoFault::kRefused ? kSomeRefused
                                                               : kDone);
      const QString strNotes =
          eFault != UndoFault::kNone ? DeviceErrorText(stream.iStatus) : QString();
      if (bJson) {
        arrStreams.append(QJsonObject{{"outcome", QLatin1String(szOutcome)},
                                      {"device", QString::fromStdString(result.strName)},
                                      {"streamId", QString::fromStdString(stream.strStreamID)},
                                      {"notes", strNotes}});
      } else {
        vecLines.push_back(Line(szOutcome, result.strName, stream.strStreamID, strNotes));
      }
    }
  }
  if (bJson) {
    vecLines.push_back(QJsonDocument(QJsonObject{{"snapshot", QString::fromStdString(strID)},
                                                 {"dryRun", bDryRun},
                                                 {"streams", arrStreams}})
                           .toJson(QJsonDocument::Compact)
                           .toStdString());
  }
  // Version failures are folded in last, so a version that was not written turns any result into
  // kVersionNotKept.
  return WithVersions(eResult, vecVersionFailures, strError);
}

}  // namespace TranscoderDevicePlugin
