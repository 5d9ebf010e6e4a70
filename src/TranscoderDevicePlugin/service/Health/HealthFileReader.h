#pragma once
// Reads "health.json", the file in which the running client tells scripts and monitoring the
// state of every transcoder: {"written", "pid", "staleAfterSeconds", "devices": [{"name",
// "address", "port", "serial", "state", "reason", "since", "failures", "nextTry", "armed",
// "maintenance", "streamIds", "lastRefusedWrite", "lastBackup"}]}, times in ISO 8601 (UTC).
// Every member must be there with its type, but "staleAfterSeconds" (a file of an earlier
// client has none); the times "since", "nextTry" and "lastBackup" and "lastRefusedWrite" may
// be null (none yet). A file that does not hold that is refused with the member named, never
// read in part. Other members are kept in the device's object, unread.
// Qt Core only, no other part of the plug-in: the command-line tool reads the file without
// loading the plug-in. Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace TranscoderDevicePlugin {

struct HealthFileDevice {
  QString strName;
  QString strAddress;
  int iPort = 0;
  QString strSerial;
  QString strState;  // one of CHealthFileReader::States()
  QString strReason;
  QDateTime dtSince;  // invalid: not known
  int iFailures = 0;
  QDateTime dtNextTry;  // invalid: no try planned
  bool bArmed = false;
  bool bMaintenance = false;
  int iStreamIds = 0;
  QDateTime dtLastBackup;  // invalid: none
  QJsonObject objDevice;   // the device's object as the file holds it

  bool IsOnline() const { return strState == QLatin1String("online"); }
};

struct HealthFileContent {
  QDateTime dtWritten;
  qint64 iPid = 0;
  // How old the file may be before it is stale, as its writer says; 0: it does not say.
  qint64 iStaleAfterSeconds = 0;
  std::vector<HealthFileDevice> vecDevices;
};

class CHealthFileReader {
  Q_DECLARE_TR_FUNCTIONS(CHealthFileReader)

 public:
  static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

  // The file's name in the data directory.
  static QString FileName() { return QStringLiteral("health.json"); }
  // The states a device can be in, as the file writes them.
  static const QStringList& States();

  // Reads the regular file |strPath| (at most kMaxFileBytes; never blocks on a FIFO); false
  // with the reason, naming the path, in |strError|. |bMissing| tells a file that is not there.
  static bool Read(const QString& strPath, HealthFileContent& content, QString& strError,
                   bool& bMissing);
  // Parses the text of a health file; false with the member at fault in |strError|.
  static bool Parse(const QByteArray& baText, HealthFileContent& content, QString& strError);
};

}  // namespace TranscoderDevicePlugin
