#pragma once
// The profile file: profiles/NAME.json in the data directory, UTF-8 JSON
// {"format": "vorlan-transcoder-profile", "version": 1, "name": ..., "params": {...},
// "source": {...}, "clamp": [...]} (docs/profile-format.md; "source" only when set). Reading checks
// everything before it answers: an error names the member ("params.frameRate") and no profile is
// given. Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

#include "TranscodeProfile.h"
#include "service/Backup/BackupFile.h"

namespace TranscoderDevicePlugin {

class CProfileFile {
  Q_DECLARE_TR_FUNCTIONS(CProfileFile)

 public:
  static constexpr int kVersion = 1;
  static constexpr size_t kMaxFileBytes = 64 * 1024;
  static constexpr int kMaxNameChars = 64;

  static QByteArray Encode(const TranscodeProfile& profile);
  static bool Decode(const QByteArray& baFile, TranscodeProfile& profile, BackupError& error);

  // A name is 1 to 64 characters of A-Z, a-z, 0-9, '-', '_', '.' and ' ', not starting with
  // '.' or ' ': the file name is the name, so it never leaves the folder.
  static bool IsValidName(const std::string& strName);
  // profiles/ in the data directory, without the trailing '/'.
  static QString Folder();
  static QString PathOf(const std::string& strName);

  // The names of the profiles in the folder, sorted (files that are no profile left out).
  static std::vector<std::string> List();
  // The profile |strName|; its file must name it so.
  static bool Load(const std::string& strName, TranscodeProfile& profile, BackupError& error);
  // Writes the profile whole (the folder made when missing), replacing one of the same name.
  static bool Save(const TranscodeProfile& profile, BackupError& error);
  static bool Remove(const std::string& strName, BackupError& error);
};

}  // namespace TranscoderDevicePlugin
