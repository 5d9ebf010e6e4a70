// Fuzz entry point: arbitrary bytes as a version file of the version store. The first byte
// chooses the layer: the gzip reader (what it inflates, written again, inflates the same), or
// a delta's text applied to a fixed full version (what it makes has the count the delta
// names, and a delta written from what was read reads back the same). Either answers with a
// result or a reason, never a crash; no passphrase, so a file never makes it derive a key.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "service/Versions/VersionFile.h"
#include "service/Versions/VersionGzip.h"

using namespace TranscoderDevicePlugin;

namespace {

constexpr qint64 kMaxText = 4 * 1024 * 1024;

// The full version every delta is applied to: stream IDs s0 to s7.
const DeviceBackup& Base() {
  static const DeviceBackup s_base = [] {
    DeviceBackup backup;
    backup.strDeviceName = "Hall";
    backup.strSerialNo = "TX-1000-0042";
    for (int i = 0; i < 8; ++i) {
      StreamBackup stream;
      stream.strStreamID = "s" + std::to_string(i);
      stream.struParams.dwSize = sizeof(TranscodeParams);
      stream.struSource.struDirect.dwSize = sizeof(StreamSource);
      backup.vecStreams.push_back(stream);
    }
    return backup;
  }();
  return s_base;
}

bool SameStreams(const DeviceBackup& a, const DeviceBackup& b) {
  if (a.vecStreams.size() != b.vecStreams.size()) {
    return false;
  }
  for (size_t i = 0; i < a.vecStreams.size(); ++i) {
    const StreamBackup& x = a.vecStreams[i];
    const StreamBackup& y = b.vecStreams[i];
    if (x.strStreamID != y.strStreamID || x.iCameraID != y.iCameraID ||
        std::memcmp(&x.struParams, &y.struParams, sizeof(TranscodeParams)) != 0 ||
        std::memcmp(&x.struSource, &y.struSource, sizeof(StreamSource)) != 0) {
      return false;
    }
  }
  return true;
}

void FuzzGzip(const QByteArray& baFile) {
  QByteArray baText;
  QString strReason;
  if (!GunzipText(baFile, kMaxText, baText, strReason)) {
    if (strReason.isEmpty() || !baText.isEmpty()) {
      abort();  // a refusal says why and gives nothing
    }
    return;
  }
  QByteArray baAgain;
  QByteArray baBack;
  if (baText.size() > kMaxText || !GzipText(baText, 6, baAgain) ||
      !GunzipText(baAgain, kMaxText, baBack, strReason) || baBack != baText) {
    abort();
  }
}

void FuzzDelta(const QByteArray& baText) {
  VersionDeltaHead head;
  DeviceBackup changes;
  BackupError error;
  if (!DecodeVersionDelta(baText, "", head, changes, error)) {
    if (error.strReason.isEmpty()) {
      abort();
    }
    return;
  }
  // Written again from what was read, the delta reads back the same.
  QByteArray baWritten;
  VersionDeltaHead headRead;
  DeviceBackup changesRead;
  if (!EncodeVersionDelta(head, changes, "", baWritten, error) ||
      !DecodeVersionDelta(baWritten, "", headRead, changesRead, error) ||
      headRead.iBase != head.iBase || headRead.llBaseBytes != head.llBaseBytes ||
      headRead.dwBaseCrc != head.dwBaseCrc || headRead.vecRemoved != head.vecRemoved ||
      headRead.dwCount != head.dwCount || !SameStreams(changes, changesRead)) {
    abort();
  }
  DeviceBackup version;
  if (!ApplyVersionDelta(Base(), head, changes, version, error)) {
    if (error.strReason.isEmpty()) {
      abort();
    }
    return;
  }
  if (version.vecStreams.size() != head.dwCount) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize == 0) {
    return 0;
  }
  const QByteArray baRest(reinterpret_cast<const char*>(pData + 1), static_cast<int>(nSize - 1));
  if (pData[0] % 2 == 0) {
    FuzzGzip(baRest);
  } else {
    FuzzDelta(baRest);
  }
  return 0;
}
