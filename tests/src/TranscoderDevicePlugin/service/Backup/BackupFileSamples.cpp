/*
 * Builds the backups that the backup file tests encode and compare with the files kept under
 * BACKUP_SAMPLES_DIR. Filled sets every byte of a stream's parameter and source records from a
 * seed. Sparse sets only a few fields, and BackupSamples combines both into named samples, each
 * with a passphrase (non-empty only for "sealed") and a flag for whether it reads back unchanged.
 * BackupSamplePath turns a sample name into its file path, and ReadBackupSample returns that
 * file's bytes. The "sealed" sample is copied from "layouts", so it has to be built after it.
 */
#include "BackupFileSamples.h"

#include <QFile>
#include <climits>
#include <cstring>

namespace pagetest {

using namespace TranscoderDevicePlugin;

StreamBackup Filled(uint8_t bySourceType, uint8_t bySeed) {
  StreamBackup stream;
  stream.strStreamID = "s" + std::to_string(bySeed);
  stream.strName = "Name " + std::to_string(bySeed);
  stream.iCameraID = bySeed;
  // The records are filled as raw bytes so that reserved and padding bytes also hold known values.
  // For seed 1, the first three bytes are 1, 8 and 15.
  auto* pParams = reinterpret_cast<uint8_t*>(&stream.struParams);
  for (size_t i = 0; i < sizeof(TranscodeParams); ++i) {
    pParams[i] = static_cast<uint8_t>(i * 7 + bySeed);  // reserved bytes too
  }
  // This is written after the loop, which would otherwise overwrite the size.
  stream.struParams.dwSize = sizeof(TranscodeParams);
  for (size_t i = 0; i < sizeof(StreamSource); ++i) {
    // OR-ing with 1 makes every byte odd and so never zero. For seed 2 and i=1: 13+2=15, and
    // 15|1=15.
    stream.struSource.byRaw[i] = static_cast<uint8_t>(i * 13 + bySeed) | 1;  // no NUL anywhere
  }
  // The header fields are written after the raw fill for the same reason as the params size.
  stream.struSource.struDirect.dwSize = sizeof(StreamSource);
  stream.struSource.struDirect.bySourceType = bySourceType;
  // Only the direct layout gets a text with bytes after its end. The other layouts keep their
  // source free of NULs.
  if (bySourceType == kSourceTypeDirect) {
    stream.struSource.struDirect.szAddress[9] = '\0';  // a text with bytes after its end
  }
  stream.bCredentials = true;
  return stream;
}

namespace {

DeviceBackup Device(const std::string& strName) {
  DeviceBackup backup;
  backup.strDeviceName = strName;
  backup.strSerialNo = "TX-1000-0042";
  backup.strCreated = "2026-12-12T21:30:00Z";
  return backup;
}

// A stream as a device answers it: few fields set, most bytes zero (empty extra lists).
StreamBackup Sparse() {
  StreamBackup stream;
  stream.strStreamID = "cam101";
  stream.strName = "Gate";
  stream.iCameraID = 101;
  stream.struParams.dwSize = sizeof(TranscodeParams);
  stream.struParams.byResolution = 255;
  stream.struParams.dwBitrate = 0xFFFFFFFEu;
  stream.struParams.wIFrameInterval = 50;
  stream.struSource.struDirect.dwSize = sizeof(StreamSource);
  stream.struSource.struDirect.byEnable = 1;
  std::memcpy(stream.struSource.struDirect.szAddress, "10.0.0.5", 8);
  std::memcpy(stream.struSource.struDirect.szUserName, "camuser", 7);
  std::memcpy(stream.struSource.struDirect.szPassword, "campass", 7);
  stream.struSource.struDirect.wPort = 8000;
  stream.struSource.struDirect.dwChannel = 1;
  return stream;
}

// Zeroes the whole field, then copies at most nWidth bytes. A text of nWidth bytes or more
// therefore fills the field with no terminating NUL, and a longer text is cut.
void SetText(char* szField, size_t nWidth, const std::string& strText) {
  std::memset(szField, 0, nWidth);
  std::memcpy(szField, strText.data(), std::min(nWidth, strText.size()));
}

}  // namespace

std::vector<BackupSample> BackupSamples() {
  std::vector<BackupSample> vecSamples;
  vecSamples.push_back({"empty", Device("Hall"), "", true});

  BackupSample one{"one", Device("Hall"), "", true};
  one.backup.vecStreams.push_back(Sparse());
  vecSamples.push_back(one);

  BackupSample layouts{"layouts", Device("Hall"), "", true};
  // The seeds are 1, 2 and 3, taken from the current stream count. Type 3 matches neither named
  // source type.
  for (const uint8_t byType :
       {uint8_t{kSourceTypeDirect}, uint8_t{kSourceTypeStreamServer}, uint8_t{3}}) {
    layouts.backup.vecStreams.push_back(
        Filled(byType, static_cast<uint8_t>(layouts.backup.vecStreams.size() + 1)));
  }
  vecSamples.push_back(layouts);

  // Quotes, backslashes, every control character class, DEL, Latin-1 and beyond in texts.
  BackupSample special{"special",
                       Device("Halle \"Nord\" \\ S\xc3\xbc"
                              "d \xe2\x82\xac"),
                       "", true};
  special.backup.strSerialNo = "SN\"1\\2/3";
  StreamBackup quoted = Sparse();
  quoted.strName =
      "Tor \"A\" \\ B / \xc3\x9c"
      "bergang \xe9\x96\x80 \xf0\x9f\x98\x80";
  SetText(quoted.struSource.struDirect.szAddress, 144,
          std::string("q\"b\\s/t\tn\nr\rf\fb\b\x01\x1f\x7f\x80\xa0\xe9\xff", 23));
  special.backup.vecStreams.push_back(quoted);
  StreamBackup server = Filled(kSourceTypeStreamServer, 9);
  server.strStreamID = "viaServer";
  server.strName.clear();
  // This writes through the stream-server layout over the bytes that Filled set for seed 9.
  SetText(server.struSource.struViaServer.szServerAddress, 64, "media\\server \"1\"");
  special.backup.vecStreams.push_back(server);
  vecSamples.push_back(special);

  // Names a reader refuses or cannot give back: control characters, no UTF-8, a leading BOM.
  BackupSample unreadable{"unreadable-names", Device("Hall\t1"), "", false};
  for (const char* szName : {"a\tb\nc\x01\x1f\x7f"
                             "d",
                             "bad \xff\xfe utf-8 \xc3",
                             "\xef\xbb\xbf"
                             "BOM"}) {
    StreamBackup stream = Sparse();
    // The IDs are n0, n1 and n2, taken from the count before each push.
    stream.strStreamID = "n" + std::to_string(unreadable.backup.vecStreams.size());
    stream.strName = szName;
    unreadable.backup.vecStreams.push_back(stream);
  }
  vecSamples.push_back(unreadable);

  // Every width at its bound: the longest stream ID and names, texts without a NUL, the
  // largest numbers, no camera.
  BackupSample widths{"widths", Device(std::string(62, 'D') + "\xc3\xa9"), "", true};
  StreamBackup wide = Filled(kSourceTypeDirect, 200);
  // 32 characters, the longest stream ID the encoder accepts.
  wide.strStreamID = std::string(16, 'Z') + std::string(16, '9');
  wide.strName.clear();
  // 49 two-byte sequences plus "x" make a 99-byte name.
  for (int i = 0; i < 49; ++i) {
    wide.strName += "\xc3\xa9";
  }
  wide.strName += "x";
  wide.iCameraID = INT_MAX;
  wide.iIndex = INT_MAX;
  wide.struParams.dwBitrate = 0xFFFFFFFFu;
  wide.struParams.wIFrameInterval = 0xFFFF;
  wide.struSource.struDirect.wPort = 0xFFFF;
  wide.struSource.struDirect.dwChannel = 0xFFFFFFFFu;
  // All 144 address bytes are set, so the text has no NUL.
  std::memset(wide.struSource.struDirect.szAddress, 'a', 144);
  widths.backup.vecStreams.push_back(wide);
  StreamBackup unbound = Sparse();
  unbound.strStreamID = "a";
  unbound.iCameraID = -1;
  widths.backup.vecStreams.push_back(unbound);
  vecSamples.push_back(widths);

  // Copies the three Filled streams of "layouts" and adds a Sparse one, which gives four streams
  // written with a passphrase.
  BackupSample sealed = layouts;
  sealed.szName = "sealed";
  sealed.strPassphrase = "a long passphrase";
  sealed.backup.vecStreams.push_back(Sparse());
  vecSamples.push_back(sealed);
  return vecSamples;
}

QString BackupSamplePath(const char* szName) {
  return QStringLiteral(BACKUP_SAMPLES_DIR "/backup-%1.json").arg(QLatin1String(szName));
}

QByteArray ReadBackupSample(const char* szName) {
  QFile file(BackupSamplePath(szName));
  // A file that cannot be opened gives an empty array, the same result as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace pagetest
