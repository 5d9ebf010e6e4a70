// Fuzz entry point: arbitrary bytes as a backup file. The reader's JSON index must take
// exactly what QJsonDocument takes and read it the same; the reader must answer (a backup or
// an error) without a crash; and a backup it gives must be written and read back the same
// (what a backup written from it reads back writes the same file again). No passphrase: a
// file never makes the fuzzer derive a key.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "JsonIndexCheck.h"
#include "service/Backup/BackupFile.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BACKUP_FUZZER_LSAN 1
#include <sanitizer/lsan_interface.h>
#endif
#endif

using namespace TranscoderDevicePlugin;

namespace {

// QJsonDocument::fromJson of Qt 5.15 leaks its own objects on some malformed texts; the
// comparison with it is not to report them (the plug-in's reader never calls it).
class CQtReaderLeaksIgnored {
 public:
#ifdef BACKUP_FUZZER_LSAN
  CQtReaderLeaksIgnored() { __lsan_disable(); }
  ~CQtReaderLeaksIgnored() { __lsan_enable(); }
#endif
};

std::string DifferenceFromQt(const QByteArray& baFile) {
  [[maybe_unused]] const CQtReaderLeaksIgnored ignored;
  return testsupport::JsonIndexDifference(baFile);
}

bool SameRecords(const DeviceBackup& a, const DeviceBackup& b) {
  if (a.vecStreams.size() != b.vecStreams.size()) {
    return false;
  }
  for (size_t i = 0; i < a.vecStreams.size(); ++i) {
    const StreamBackup& x = a.vecStreams[i];
    const StreamBackup& y = b.vecStreams[i];
    if (x.strStreamID != y.strStreamID || x.iCameraID != y.iCameraID || x.iIndex != y.iIndex ||
        std::memcmp(&x.struParams, &y.struParams, sizeof(TranscodeParams)) != 0 ||
        std::memcmp(&x.struSource, &y.struSource, sizeof(StreamSource)) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  const QByteArray baFile(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
  if (!DifferenceFromQt(baFile).empty()) {
    abort();
  }
  DeviceBackup backup;
  BackupError error;
  if (!CBackupFile::Decode(baFile, "", backup, error)) {
    if (error.strReason.isEmpty()) {
      abort();  // a refusal always says why
    }
    return 0;
  }
  QByteArray baWritten;
  DeviceBackup read;
  QByteArray baAgain;
  DeviceBackup readAgain;
  if (!CBackupFile::Encode(backup, "", baWritten, error) ||
      !CBackupFile::Decode(baWritten, "", read, error) || !SameRecords(backup, read) ||
      !CBackupFile::Encode(read, "", baAgain, error) || baAgain != baWritten ||
      !CBackupFile::Decode(baAgain, "", readAgain, error) || !SameRecords(read, readAgain)) {
    abort();
  }
  return 0;
}
