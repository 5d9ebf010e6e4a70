/*
 * Answers the windowless version commands (list, diff, restore, accept) for a transcoder looked up
 * by its stored name. Listing reads only the stored serial number. Diff and accept log the device
 * in first. Restore logs in unless it is a dry run on an offline device. Every call opens the
 * version store in the executable's directory and hands the device work to the drift and restore
 * helpers. Each call fills vecLines with its output and strError on failure, and returns an
 * interface Result code.
 */
#include "ConfigVersionsService.h"

#include <Corelib/Error.h>
#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DriftCheck.h"
#include "VersionFile.h"
#include "VersionService.h"
#include "VersionSettings.h"
#include "logical/DatabaseSession/SessionLog.h"
#include "logical/TranscoderDevice.h"
#include "service/Backup/ConfigBackupService.h"
#include "service/Backup/ServiceLogin.h"
#include "service/ServiceContext.h"

namespace TranscoderDevicePlugin {
namespace {

// Translated messages for strError, returned as std::string so the interface's callers need no Qt.
class CVersionsTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // %1 is the serial the device now reports, %3 the serial stored for the name %2.
  static std::string Replaced(const TranscoderDeviceRef& srDevice) {
    return tr("replaced: another device (serial %1) answers at the address of \"%2\" (serial "
              "%3); it is not compared with %2's versions and none is kept of it (accept --force "
              "takes it over as %2)")
        .arg(QString::fromStdString(srDevice->GetReportedSerialNo()),
             QString::fromStdString(srDevice->GetName()),
             QString::fromStdString(srDevice->GetSerialNo()))
        .toStdString();
  }
  static std::string NoSerial(const std::string& strDevice) {
    return tr("the serial number of \"%1\" is not known yet: it was never logged in")
        .arg(QString::fromStdString(strDevice))
        .toStdString();
  }
};

// The version store and its settings live in the executable's directory, so each call opens them
// afresh from here.
QString DataDir() { return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()); }

VersionTarget TargetOf(const TranscoderDeviceRef& srDevice) { return TargetOfDevice(srDevice); }

// Builds one JSON object, for example
// {"device":"enc1","drift":true,"differences":[{"kind":...,"streamId":"cam1","field":...,"version":...,"device":...}],"version":3}.
// Only changed streams carry field and the two values; added or removed ones have kind and
// streamId alone.
std::string DiffJson(const std::string& strDevice, int iVersion, const std::string& strFile,
                     const DriftReport& report) {
  QJsonArray differences;
  for (const ConfigDifference& difference : report.vecDifferences) {
    QJsonObject entry{{"kind", QLatin1String(DifferenceWord(difference.eKind))},
                      {"streamId", QString::fromStdString(difference.strStreamID)}};
    if (difference.eKind == ConfigDifference::kChanged) {
      entry.insert(QLatin1String("field"), QString::fromStdString(difference.strField));
      entry.insert(QLatin1String("version"), QString::fromStdString(difference.strVersionValue));
      entry.insert(QLatin1String("device"), QString::fromStdString(difference.strDeviceValue));
    }
    differences.append(entry);
  }
  QJsonObject result{{"device", QString::fromStdString(strDevice)},
                     {"drift", !report.vecDifferences.empty()},
                     {"differences", differences}};
  // A diff against a file names the file; a diff against a stored version names its number
  // instead.
  if (strFile.empty()) {
    result.insert(QLatin1String("version"), iVersion);
  } else {
    result.insert(QLatin1String("file"), QFile::decodeName(strFile.c_str()));
  }
  // Compact output stays on one line, so the whole report is a single vecLines entry.
  return QJsonDocument(result).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

// Writes one "number<TAB>created<TAB>path" line per stored version of the device's serial, without
// logging in. A serial with no versions gives kDone and no lines.
ITranscoderConfigVersions::Result CConfigVersionsService::ListVersions(
    const std::string& strDevice, std::vector<std::string>& vecLines, std::string& strError) {
  const TranscoderDeviceRef srDevice = StoredDevice(strDevice, strError);
  if (!srDevice) {
    return kNoDevice;
  }
  const std::string strSerial = srDevice->GetSerialNo();
  // A device that was never logged in has no serial, and versions are kept per serial, so there is
  // nothing to list.
  if (strSerial.empty()) {
    strError = CVersionsTexts::NoSerial(strDevice);
    return kNoDevice;
  }
  for (const VersionInfo& info : OpenVersionStore(DataDir())->List(strSerial)) {
    vecLines.push_back(
        (QString::number(info.iNumber) + '\t' + info.strCreated + '\t' + info.strPath)
            .toStdString());
  }
  return kDone;
}

// Reads the reference (a file, or a stored version of the device's serial), reads the device, and
// returns kDrift when they differ and kDone when they match. In text mode a match leaves vecLines
// empty.
ITranscoderConfigVersions::Result CConfigVersionsService::DiffDevice(
    const std::string& strDevice, int iVersion, const std::string& strFile,
    const std::string& strPassphrase, bool bJson, int iLoginTimeoutMs,
    std::vector<std::string>& vecLines, std::string& strError) {
  const TranscoderDeviceRef srDevice = LoggedInDevice(strDevice, iLoginTimeoutMs, strError);
  if (!srDevice) {
    return kNoDevice;
  }
  // A replaced device answers for another unit, so comparing it with this name's versions would
  // report the other unit's configuration as drift.
  if (srDevice->IsReplaced()) {
    strError = CVersionsTexts::Replaced(srDevice);
    return kReplaced;
  }
  DeviceBackup reference;
  BackupError error;
  int iCompared = iVersion;
  // The empty serial passed below skips the serial check, so a file of another device is accepted
  // as the reference.
  if (!strFile.empty()) {
    // A backup file, or any version file (a listed version's path), of this device or not.
    if (!ReadBackupOrVersionFile(QFile::decodeName(strFile.c_str()), strPassphrase, std::string(),
                                 reference, error)) {
      strError = error.Text().toStdString();
      return kBadFile;
    }
  } else {
    const std::shared_ptr<CVersionStore> spStore = OpenVersionStore(DataDir());
    if (!spStore->Read(srDevice->GetSerialNo(), iVersion, reference, error)) {
      strError = error.Text().toStdString();
      return kBadFile;
    }
    // With version 0 the JSON reports the number of the last listed version, or 0 when the list is
    // empty.
    if (iCompared == 0) {
      const std::vector<VersionInfo> vecVersions = spStore->List(srDevice->GetSerialNo());
      iCompared = vecVersions.empty() ? 0 : vecVersions.back().iNumber;
    }
  }
  const DriftReport report = CompareWithDevice(TargetOf(srDevice), reference);
  // bRead is false only when the device itself could not be read whole; that error takes
  // precedence over any comparison.
  if (!report.bRead) {
    strError = report.strError.toStdString();
    return kDeviceFailed;
  }
  if (bJson) {
    vecLines.push_back(DiffJson(strDevice, iCompared, strFile, report));
  } else {
    for (const ConfigDifference& difference : report.vecDifferences) {
      vecLines.push_back(DifferenceLine(difference));
    }
  }
  return report.vecDifferences.empty() ? kDone : kDrift;
}

// Finds the file of the asked version and hands it to the restore with the store's passphrase and
// the stored serial. A dry run on an offline device skips the login done here.
ITranscoderConfigVersions::Result CConfigVersionsService::RestoreVersion(
    const std::string& strDevice, int iVersion, bool bDryRun, int iLoginTimeoutMs,
    std::vector<std::string>& vecLines, std::string& strError) {
  const TranscoderDeviceRef srDevice = StoredDevice(strDevice, strError);
  if (!srDevice) {
    return kNoDevice;
  }
  if (!bDryRun || srDevice->IsOnline()) {
    // The restore logs in; a replaced device is known only after that.
    std::string strLoginError;
    const TranscoderDeviceRef srLoggedIn =
        LoggedInDevice(strDevice, iLoginTimeoutMs, strLoginError);
    // A failed login is not reported here (its text stays in strLoginError); only a device found
    // to be replaced stops the call.
    if (srLoggedIn && srLoggedIn->IsReplaced()) {
      strError = CVersionsTexts::Replaced(srLoggedIn);
      return kReplaced;
    }
  }
  const std::string strSerial = srDevice->GetSerialNo();
  const std::shared_ptr<CVersionStore> spStore = OpenVersionStore(DataDir());
  std::string strFile;
  // With version 0 every entry matches, so the last listed one wins. An unlisted number leaves
  // strFile empty.
  for (const VersionInfo& info : spStore->List(strSerial)) {
    if (iVersion == 0 || info.iNumber == iVersion) {
      strFile = QFile::encodeName(info.strPath).toStdString();
    }
  }
  // The read is made only for the error text the store gives for the missing version.
  if (strFile.empty()) {
    DeviceBackup none;
    BackupError error;
    spStore->Read(strSerial, iVersion, none, error);
    strError = error.Text().toStdString();
    return kBadFile;
  }
  // The version is read in the restore (a delta with its full version), and must be of this
  // device's serial number. The restore keeps a version of its outcome itself.
  return static_cast<Result>(RestoreDeviceFile(strDevice, strFile, spStore->Passphrase(), strSerial,
                                               bDryRun, iLoginTimeoutMs, vecLines, strError));
}

// Keeps what the device holds now as a new version. With bForce, a replaced device is first taken
// over under this name. Outputs "number<TAB>kept", or "number<TAB>unchanged" when nothing new was
// written.
ITranscoderConfigVersions::Result CConfigVersionsService::AcceptDevice(
    const std::string& strDevice, bool bForce, int iLoginTimeoutMs,
    std::vector<std::string>& vecLines, std::string& strError) {
  const TranscoderDeviceRef srDevice = LoggedInDevice(strDevice, iLoginTimeoutMs, strError);
  if (!srDevice) {
    return kNoDevice;
  }
  if (srDevice->IsReplaced()) {
    if (!bForce) {
      strError = CVersionsTexts::Replaced(srDevice);
      return kReplaced;
    }
    // The operator takes the unit that answers as this transcoder (as a Modify that keeps
    // the login settings does): its serial becomes the stored one, its versions its own.
    if (!srDevice->Modify(srDevice->GetName(), srDevice->GetLoginParam())) {
      // Modify reports failure only as a boolean, so the reason comes from the last Corelib error,
      // turned into text by the service context.
      const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
      strError = GetServiceContext()
                     ->GetErrorText(static_cast<int>(struError.dwModule),
                                    static_cast<int>(struError.dwCode))
                     .toStdString();
      return kDeviceFailed;
    }
  }
  const QString strDir = DataDir();
  // iKeep comes from the version settings in the same directory and is passed to the store with
  // the record.
  const VersionRecordResult result = RecordDeviceVersion(
      TargetOf(srDevice), *OpenVersionStore(strDir), LoadVersionSettings(strDir).iKeep);
  if (!result.bOk) {
    strError = result.error.Text().toStdString();
    return kDeviceFailed;
  }
  vecLines.push_back(std::to_string(result.iNumber) + '\t' +
                     (result.bWritten ? "kept" : "unchanged"));
  return kDone;
}

}  // namespace TranscoderDevicePlugin
