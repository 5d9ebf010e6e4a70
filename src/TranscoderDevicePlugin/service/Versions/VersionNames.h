#pragma once
// The names of the version store on disk. A transcoder's versions are in backups/<folder>/,
// the folder named after the serial number so that two serial numbers never share one:
// bytes of [A-Za-z0-9._-] as they are, every other byte (and '%' itself) as %XX, and a
// name of dots only with its dots as %2E (never "." or ".."). A version's file is
//   v<number>-<UTC time>.json                  a backup file (the form earlier releases wrote)
//   v<number>-<UTC time>.json.gz               the same, gzip-compressed (a full version)
//   v<number>-<UTC time>-on<base>.delta.gz     what differs from the full version <base>
//   base-v<number>-<UTC time>.json[.gz]        a full version past the limit, kept while a
//                                              kept delta is made on it (not listed)
// <number> has at least six digits (more past 999999), <UTC time> is yyyyMMddTHHmmssZ.
// Thread rules: any thread; no shared state.

#include <QString>
#include <string>

namespace TranscoderDevicePlugin {

struct VersionFileName {
  enum EForm { kBackupFile, kFull, kDelta };
  int iNumber = 0;
  int iBase = 0;  // kDelta: the full version it is made on
  EForm eForm = kFull;
  bool bKeptBase = false;  // "base-": past the limit, kept for a delta
  QString strStamp;        // yyyyMMddTHHmmssZ

  bool IsFull() const { return eForm != kDelta; }
  // The stamp as ISO 8601 (2026-12-12T21:30:00Z).
  QString Created() const;
  QString Text() const;
};

// False for a name that is not exactly one the store writes (or wrote).
bool ParseVersionFileName(const QString& strName, VersionFileName& name);

// The folder name of |strSerial| (see above); different serial numbers never share one.
QString VersionFolderName(const std::string& strSerial);

}  // namespace TranscoderDevicePlugin
