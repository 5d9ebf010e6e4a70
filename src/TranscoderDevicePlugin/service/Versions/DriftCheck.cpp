/*
 * Reads a transcoder's whole stream configuration and turns it into versions and drift reports. A
 * VersionTarget copies what the worker needs from the device: login user, name, serial and the
 * plug-in's stream entities. ReadDeviceConfiguration fills a DeviceBackup from it, and that backup
 * is compared with a reference or the store's last version, or recorded in the store.
 * RecordChangedStreams instead patches the last version with a few freshly read stream IDs.
 */
#include "DriftCheck.h"

#include <DevNetKit/DevNetKit.h>

#include <QCoreApplication>
#include <QDateTime>
#include <unordered_map>

#include "logical/TranscoderDevice.h"
#include "service/Backup/BackupEntities.h"
#include "service/Backup/BackupExchange.h"
#include "service/Backup/BackupJobs.h"
#include "service/ServiceContext.h"
#include "service/StreamIDExchange.h"

namespace TranscoderDevicePlugin {
namespace {

class CDriftTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString Unread(int nStreams) {
    return tr("the device did not answer for %n stream ID(s)", nullptr, nStreams);
  }
};

}  // namespace

// A snapshot: later changes to the device do not reach the target, so it can be passed to a
// worker.
VersionTarget TargetOfDevice(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice) {
  VersionTarget target;
  target.lUserID = srDevice->GetUserID();
  target.strName = srDevice->GetName();
  target.strSerial = srDevice->GetSerialNo();
  target.mapEntities = PrepareBackup(srDevice).mapEntities;
  return target;
}

// Fails both when the exchange itself fails and when any stream ID went unread. Otherwise it moves
// the read backup out and stamps it with the target's name, serial and the current UTC time in ISO
// form.
bool ReadDeviceConfiguration(const VersionTarget& target, DeviceBackup& backup, QString& strError) {
  BackupExchange exchange;
  exchange.mapEntities = target.mapEntities;
  ExchangeBackup(target.lUserID, exchange);
  if (!exchange.bDone) {
    strError = DeviceCallFailure(exchange);
    return false;
  }
  // A configuration with holes would show the missing stream IDs as removed.
  if (!exchange.vecUnread.empty()) {
    strError = CDriftTexts::Unread(static_cast<int>(exchange.vecUnread.size()));
    return false;
  }
  backup = std::move(exchange.backup);
  backup.strDeviceName = target.strName;
  backup.strSerialNo = target.strSerial;
  backup.strCreated = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  return true;
}

// Leaves iVersion at 0 and bBaseline false; only bRead, the differences and their fingerprint are
// set.
DriftReport CompareWithDevice(const VersionTarget& target, const DeviceBackup& reference) {
  DriftReport report;
  DeviceBackup device;
  if (!ReadDeviceConfiguration(target, device, report.strError)) {
    return report;
  }
  report.bRead = true;
  report.vecDifferences = CompareConfigurations(reference, device);
  report.nFingerprint = DifferencesFingerprint(report.vecDifferences);
  return report;
}

// Depending on the store, either records the read as the first version or compares it with the
// last one. iVersion names the version compared with, or the number just recorded.
DriftReport CheckDrift(const VersionTarget& target, CVersionStore& store, int iKeep) {
  DriftReport report;
  DeviceBackup device;
  if (!ReadDeviceConfiguration(target, device, report.strError)) {
    return report;
  }
  int iNumber = 0;
  BackupError error;
  // On the store's hashes; the last version is decoded only when the device differs from it.
  std::vector<ConfigDifference> vecDifferences;
  switch (store.CompareWithLast(target.strSerial, device, iNumber, vecDifferences, error)) {
    case CVersionStore::ELastComparison::kNoVersion: {
      // For a baseline, bRead reports whether the record succeeded, and strError takes the
      // record's error text.
      const VersionRecordResult result = store.Record(device, iKeep);
      report.bRead = result.bOk;
      report.strError = result.error.Text();
      report.bBaseline = true;
      report.iVersion = result.iNumber;
      return report;
    }
    case CVersionStore::ELastComparison::kFailed:
      report.strError = error.Text();
      return report;
    case CVersionStore::ELastComparison::kCompared:
      break;
  }
  report.bRead = true;
  report.iVersion = iNumber;
  report.vecDifferences = std::move(vecDifferences);
  report.nFingerprint = DifferencesFingerprint(report.vecDifferences);
  return report;
}

// Example: last version [a, b, c] and vecStreamIDs [b, d], where the device no longer has b and
// reads d. The result is [a, c, d], with a and c copied unchanged from the last version.
VersionRecordResult RecordChangedStreams(const VersionTarget& target, CVersionStore& store,
                                         int iKeep, const std::vector<std::string>& vecStreamIDs) {
  int iNumber = 0;
  BackupError error;
  const std::shared_ptr<const DeviceBackup> spLast = store.Last(target.strSerial, iNumber, error);
  // A null last version, whether none exists or it could not be read, falls back to reading the
  // whole device.
  if (!spLast) {
    return RecordDeviceVersion(target, store, iKeep);
  }
  VersionRecordResult result;
  StreamConfigRead struRead;
  if (!ReadStreamConfigs(target.lUserID, vecStreamIDs, struRead)) {
    ExchangeOutcome outcome;
    outcome.struError = FailureOf(target.lUserID);
    result.error = BackupError{QString(), DeviceCallFailure(outcome)};
    result.bDeviceFailed = true;
    return result;
  }
  DeviceBackup next = *spLast;
  next.strDeviceName = target.strName;
  std::unordered_map<std::string, size_t> mapAt;
  for (size_t i = 0; i < next.vecStreams.size(); ++i) {
    mapAt.emplace(next.vecStreams[i].strStreamID, i);
  }
  std::vector<bool> vecGone(next.vecStreams.size(), false);
  for (size_t i = 0; i < struRead.vecStreamID.size(); ++i) {
    const std::string& strID = struRead.vecStreamID[i];
    const auto it = mapAt.find(strID);
    // A stream ID the device does not hold is dropped only if the last version had it; an unknown
    // one is ignored.
    if (struRead.vecStatus[i] == DNK_STREAMID_NOT_FOUND) {
      if (it != mapAt.end()) {
        vecGone[it->second] = true;
      }
      continue;
    }
    // Any other non-zero status fails the whole call and nothing is recorded, so no half-updated
    // version is written.
    if (struRead.vecStatus[i] != 0) {
      result.error = BackupError{QString(), CDriftTexts::Unread(1)};
      result.bDeviceFailed = true;
      return result;
    }
    StreamBackup stream;
    stream.strStreamID = strID;
    stream.struParams = struRead.vecParams[i];
    stream.struSource = struRead.vecSources[i];
    // The stream is marked as holding credentials, since its source was just read from the device.
    stream.bCredentials = true;
    // Named and bound as the plug-in holds it, else as the last version had it.
    const auto itEntity = target.mapEntities.find(strID);
    if (itEntity != target.mapEntities.end()) {
      stream.strName = itEntity->second.strName;
      stream.iCameraID = itEntity->second.iCameraID;
      stream.iIndex = itEntity->second.iIndex;
    } else if (it != mapAt.end()) {
      stream.strName = next.vecStreams[it->second].strName;
      stream.iCameraID = next.vecStreams[it->second].iCameraID;
      stream.iIndex = next.vecStreams[it->second].iIndex;
    }
    // A known stream ID is replaced at its old position and unmarked as gone, in case an earlier
    // entry in the list marked it. A new one is appended and indexed.
    if (it != mapAt.end()) {
      next.vecStreams[it->second] = stream;
      vecGone[it->second] = false;
    } else {
      mapAt.emplace(strID, next.vecStreams.size());
      next.vecStreams.push_back(stream);
      vecGone.push_back(false);
    }
  }
  // Dropping the gone entries only after the loop keeps the positions in mapAt valid during it.
  std::vector<StreamBackup> vecKept;
  vecKept.reserve(next.vecStreams.size());
  for (size_t i = 0; i < next.vecStreams.size(); ++i) {
    if (!vecGone[i]) {
      vecKept.push_back(std::move(next.vecStreams[i]));
    }
  }
  next.vecStreams = std::move(vecKept);
  return store.Record(next, iKeep);
}

VersionRecordResult RecordDeviceVersion(const VersionTarget& target, CVersionStore& store,
                                        int iKeep) {
  DeviceBackup device;
  QString strError;
  if (!ReadDeviceConfiguration(target, device, strError)) {
    VersionRecordResult result;
    result.error = BackupError{QString(), strError};
    result.bDeviceFailed = true;
    return result;
  }
  return store.Record(device, iKeep);
}

}  // namespace TranscoderDevicePlugin
