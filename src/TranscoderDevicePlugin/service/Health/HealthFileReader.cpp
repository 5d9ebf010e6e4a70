/*
 * Reads a health status file written as JSON. Read loads it as a regular file of bounded size, and
 * Parse checks the root members and then each device. CMemberReader reads one object's members and
 * keeps only the first error, prefixed with its path, such as "devices[2].port". Reading continues
 * after an error using fallback values, but nothing reaches the caller's content unless the whole
 * file passed.
 */
#include "HealthFileReader.h"

#include <Corelib/FileUtil.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace TranscoderDevicePlugin {

namespace {

// Reads the members of one object, keeping the first fault with its path.
class CMemberReader {
 public:
  // The reader holds the object by reference, so the object must outlive the reader.
  CMemberReader(const QJsonObject& obj, const QString& strPath) : m_obj(obj), m_strPath(strPath) {}

  bool Failed() const { return !m_strError.isEmpty(); }
  const QString& Error() const { return m_strError; }

  QString Text(const char* szName) {
    const QJsonValue value = m_obj.value(QLatin1String(szName));
    if (!value.isString()) {
      Fail(szName, CHealthFileReader::tr("missing or not a text"));
    }
    // For a value that is not text this returns an empty text, and the error already recorded
    // stands for it.
    return value.toString();
  }
  // |iAbsent| when the member is not there at all.
  qint64 OptionalWhole(const char* szName, qint64 iMin, qint64 iMax, qint64 iAbsent) {
    // A member that is present but null or of another type fails like a required member. Example:
    // a missing staleAfterSeconds gives 0.
    return m_obj.contains(QLatin1String(szName)) ? Whole(szName, iMin, iMax) : iAbsent;
  }
  qint64 Whole(const char* szName, qint64 iMin, qint64 iMax) {
    const QJsonValue value = m_obj.value(QLatin1String(szName));
    const double dValue = value.toDouble();
    // JSON numbers arrive as doubles. A value of 1.5 fails the floor test, and a port of 70000
    // fails the range check with "from 0 to 65535" and yields iMin.
    if (!value.isDouble() || std::floor(dValue) != dValue || dValue < static_cast<double>(iMin) ||
        dValue > static_cast<double>(iMax)) {
      Fail(
          szName,
          CHealthFileReader::tr("missing or not a whole number from %1 to %2").arg(iMin).arg(iMax));
      return iMin;
    }
    return static_cast<qint64>(dValue);
  }
  bool Flag(const char* szName) {
    const QJsonValue value = m_obj.value(QLatin1String(szName));
    if (!value.isBool()) {
      Fail(szName, CHealthFileReader::tr("missing or not true or false"));
    }
    return value.toBool();
  }
  // A time with its offset from UTC; null gives an invalid time when |bNullable|.
  QDateTime Time(const char* szName, bool bNullable) {
    const QJsonValue value = m_obj.value(QLatin1String(szName));
    // Only an explicit null passes here: a missing member reads as undefined, not null, and so it
    // fails.
    if (bNullable && value.isNull()) {
      return QDateTime();
    }
    const QDateTime dtTime = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // A time written without Z or an offset parses as local time and is refused. A time with an
    // offset is accepted and converted to UTC.
    if (!value.isString() || !dtTime.isValid() || dtTime.timeSpec() == Qt::LocalTime) {
      Fail(szName, bNullable ? CHealthFileReader::tr("missing, or neither null nor an ISO 8601 "
                                                     "time with Z or an offset")
                             : CHealthFileReader::tr("missing or not an ISO 8601 time with Z or "
                                                     "an offset"));
      return QDateTime();
    }
    return dtTime.toUTC();
  }
  void ObjectOrNull(const char* szName) {
    const QJsonValue value = m_obj.value(QLatin1String(szName));
    if (!value.isObject() && !value.isNull()) {
      Fail(szName, CHealthFileReader::tr("missing or neither an object nor null"));
    }
  }
  void Fail(const char* szName, const QString& strReason) {
    // Only the first error is kept; later calls still run but leave it unchanged.
    if (m_strError.isEmpty()) {
      m_strError = m_strPath + QLatin1String(szName) + QLatin1String(": ") + strReason;
    }
  }

 private:
  const QJsonObject& m_obj;
  QString m_strPath;
  QString m_strError;
};

bool ParseDevice(const QJsonObject& obj, const QString& strPath, HealthFileDevice& device,
                 QString& strError) {
  CMemberReader reader(obj, strPath);
  device.strName = reader.Text("name");
  device.strAddress = reader.Text("address");
  device.iPort = static_cast<int>(reader.Whole("port", 0, 65535));
  device.strSerial = reader.Text("serial");
  device.strState = reader.Text("state");
  // This check is skipped once an error is recorded, since Fail would keep the earlier one anyway.
  if (!reader.Failed() && !CHealthFileReader::States().contains(device.strState)) {
    reader.Fail("state", CHealthFileReader::tr("\"%1\" is not one of %2")
                             .arg(device.strState, CHealthFileReader::States().join(", ")));
  }
  device.strReason = reader.Text("reason");
  device.dtSince = reader.Time("since", true);
  device.iFailures = static_cast<int>(reader.Whole("failures", 0, INT32_MAX));
  device.dtNextTry = reader.Time("nextTry", true);
  device.bArmed = reader.Flag("armed");
  device.bMaintenance = reader.Flag("maintenance");
  device.iStreamIds = static_cast<int>(reader.Whole("streamIds", 0, INT32_MAX));
  reader.ObjectOrNull("lastRefusedWrite");
  device.dtLastBackup = reader.Time("lastBackup", true);
  // The whole object is kept, including lastRefusedWrite, which is only checked above.
  device.objDevice = obj;
  strError = reader.Error();
  return !reader.Failed();
}

}  // namespace

const QStringList& CHealthFileReader::States() {
  // Built once, on the first call, as the list of values a device's "state" may take.
  static const QStringList s_lstStates = {
      QStringLiteral("online"),  QStringLiteral("connecting"),  QStringLiteral("offline"),
      QStringLiteral("refused"), QStringLiteral("unreachable"), QStringLiteral("wrong-mode"),
      QStringLiteral("replaced")};
  return s_lstStates;
}

bool CHealthFileReader::Read(const QString& strPath, HealthFileContent& content, QString& strError,
                             bool& bMissing) {
  bMissing = false;
  // Never blocks: a FIFO put in the file's place is refused without being opened for reading.
  std::string strText;
  Corelib::FileUtil::FileFailure failure;
  if (!Corelib::FileUtil::ReadRegularFile(QFile::encodeName(strPath).toStdString(),
                                          static_cast<size_t>(kMaxFileBytes), strText, failure)) {
    using Corelib::FileUtil::FileFailure;
    // Only a file that could not be opened because it does not exist counts as missing; every
    // other failure is an error to report.
    bMissing = failure.eStep == FileFailure::kOpen && failure.iErrno == ENOENT;
    if (failure.eStep == FileFailure::kNotRegularFile) {
      strError = tr("%1 is not a regular file").arg(strPath);
    } else if (failure.eStep == FileFailure::kTooLarge) {
      strError = tr("%1 is larger than %2 bytes").arg(strPath).arg(kMaxFileBytes);
    } else {
      strError = tr("cannot read %1: %2")
                     .arg(strPath, QString::fromLocal8Bit(std::strerror(failure.iErrno)));
    }
    return false;
  }
  const QByteArray baText = QByteArray::fromStdString(strText);
  if (!Parse(baText, content, strError)) {
    // Parse errors are prefixed with the file's path, giving messages such as "<path>:
    // devices[0].name: ...".
    strError = strPath + QLatin1String(": ") + strError;
    return false;
  }
  return true;
}

bool CHealthFileReader::Parse(const QByteArray& baText, HealthFileContent& content,
                              QString& strError) {
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(baText, &parseError);
  if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
    strError =
        parseError.error != QJsonParseError::NoError
            ? tr("not JSON (%1 at byte %2)").arg(parseError.errorString()).arg(parseError.offset)
            : tr("not a JSON object");
    return false;
  }
  const QJsonObject objRoot = doc.object();
  CMemberReader reader(objRoot, QString());
  // The content is read into a local and moved in at the end, so any failure leaves the caller's
  // content unchanged.
  HealthFileContent read;
  read.dtWritten = reader.Time("written", false);
  read.iPid = reader.Whole("pid", 1, INT32_MAX);
  read.iStaleAfterSeconds = reader.OptionalWhole("staleAfterSeconds", 1, 86400, 0);
  const QJsonValue devices = objRoot.value(QLatin1String("devices"));
  if (!devices.isArray()) {
    reader.Fail("devices", tr("missing or not a list"));
  }
  // Root errors are reported before any device is looked at.
  if (reader.Failed()) {
    strError = reader.Error();
    return false;
  }
  const QJsonArray arrDevices = devices.toArray();
  // An empty list passes with no devices, and the first bad entry ends the parse with its index in
  // the path.
  for (int i = 0; i < arrDevices.size(); ++i) {
    const QString strPath = QStringLiteral("devices[%1]").arg(i);
    if (!arrDevices[i].isObject()) {
      strError = strPath + QLatin1String(": ") + tr("not an object");
      return false;
    }
    HealthFileDevice device;
    if (!ParseDevice(arrDevices[i].toObject(), strPath + QLatin1Char('.'), device, strError)) {
      return false;
    }
    read.vecDevices.push_back(std::move(device));
  }
  content = std::move(read);
  return true;
}

}  // namespace TranscoderDevicePlugin
