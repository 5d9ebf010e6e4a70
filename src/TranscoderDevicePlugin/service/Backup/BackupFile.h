#pragma once
// The backup file of one transcoder: versioned JSON, every record field by name (the
// layout is in docs/backup-format.md). Camera credentials are never written in clear: they
// are left out without a passphrase, and sealed with AES-256-GCM under a key derived from
// the passphrase (scrypt, random salt in the file) with one.
// Reading checks everything before it answers: a file that is not a backup, of an unknown
// version, cut short, with a value that does not fit its field, or whose credentials the
// passphrase does not open, gives an error naming the field and no backup.
// Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string>

#include "BackupRecords.h"

namespace TranscoderDevicePlugin {

// Why a file could not be read or written: the JSON path of the field ("streams[3].params.
// resolution"; empty for the file as a whole) and the reason.
struct BackupError {
  QString strField;
  QString strReason;
  QString Text() const { return strField.isEmpty() ? strReason : strField + ": " + strReason; }
};

class CBackupFile {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static constexpr int kVersion = 1;
  static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
  static constexpr size_t kMaxStreams = 10000;

  // The JSON text of |backup|; credentials sealed under |strPassphrase|, or left out when it
  // is empty. False for a stream ID the device would not take (the field named: such a file
  // could never be restored), or when the random source or the key derivation failed.
  static bool Encode(const DeviceBackup& backup, const std::string& strPassphrase,
                     QByteArray& baOut, BackupError& error);
  // |strPassphrase| opens sealed credentials; a file with sealed credentials and no
  // passphrase is an error (nothing may be restored half). Credentials of a file that left
  // them out are marked missing (StreamBackup::bCredentials false).
  static bool Decode(const QByteArray& baFile, const std::string& strPassphrase,
                     DeviceBackup& backup, BackupError& error);

  // Whole-file helpers. The write replaces the file whole or not at all (mode 0600; the old
  // file stays until the new one is complete and synced) and refuses a symbolic link; any
  // file the plug-in writes may use it. The read takes only a regular file of at most
  // kMaxFileBytes (never blocks on a FIFO, never reads a device). Errors name the path and
  // the system's reason.
  static bool Save(const QString& strPath, const QByteArray& baContent, BackupError& error);
  static bool Load(const QString& strPath, QByteArray& baContent, BackupError& error);
};

}  // namespace TranscoderDevicePlugin
