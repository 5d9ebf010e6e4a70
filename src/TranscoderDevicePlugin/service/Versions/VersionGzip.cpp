/*
 * Compresses a version's text as one gzip member, inflates it back within a byte bound, and gives
 * the CRC-32 that tells texts apart. GzipText and GunzipText grow their output 64 KiB at a time
 * and trim it after every zlib call, so the buffer holds only the bytes written. Once its init
 * succeeds, every zlib stream they open is ended on each path. GunzipText's failures each carry a
 * reason from CGzipTexts.
 */
#include "VersionGzip.h"

#include <zlib.h>

#include <QCoreApplication>
#include <algorithm>

namespace TranscoderDevicePlugin {
namespace {

// The reasons GunzipText gives, translated under the CVersionStore context.
class CGzipTexts {
  Q_DECLARE_TR_FUNCTIONS(CVersionStore)

 public:
  static QString NotGzip() { return tr("not a compressed version (no gzip header)"); }
  static QString TooLarge(qint64 llMaxBytes) {
    return tr("its text would be larger than %1 bytes").arg(llMaxBytes);
  }
  static QString Damaged(const char* szZlib) {
    return szZlib != nullptr ? tr("the compressed text is damaged (%1)").arg(QLatin1String(szZlib))
                             : tr("the compressed text is damaged");
  }
  static QString CutShort() { return tr("the compressed text is cut short"); }
  static QString Trailing() { return tr("bytes follow the end of the compressed text"); }
  static QString NoMemory() { return tr("no memory to inflate the version"); }
};

constexpr int kGzipWindow = 15 + 16;  // zlib's largest window, with the gzip wrapper
constexpr int kChunk = 64 * 1024;

}  // namespace

bool GzipText(const QByteArray& baText, int iLevel, QByteArray& baOut) {
  baOut.clear();
  z_stream stream{};
  if (deflateInit2(&stream, std::clamp(iLevel, 1, 9), Z_DEFLATED, kGzipWindow, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(baText.constData()));
  stream.avail_in = static_cast<uInt>(baText.size());
  // Grown a chunk at a time: the output is a small part of the text, and no buffer of the
  // text's whole bound is held while many versions are written at once.
  int iResult = Z_OK;
  // With Z_FINISH, deflate returns Z_OK while its output chunk fills and Z_STREAM_END once all is
  // written; a text that compresses to 20 KB ends on the first 64 KiB chunk, trimmed to 20 KB.
  while (iResult == Z_OK) {
    const int iAt = baOut.size();
    baOut.resize(iAt + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(baOut.data() + iAt);
    stream.avail_out = static_cast<uInt>(kChunk);
    iResult = deflate(&stream, Z_FINISH);
    baOut.resize(iAt + kChunk - static_cast<int>(stream.avail_out));
  }
  deflateEnd(&stream);
  // Anything but Z_STREAM_END leaves no partial output behind.
  if (iResult != Z_STREAM_END) {
    baOut.clear();
    return false;
  }
  // Releases the spare capacity the last chunk left.
  baOut.squeeze();
  return true;
}

bool LooksGzipped(const QByteArray& baFile) {
  return baFile.size() >= 2 && static_cast<uint8_t>(baFile[0]) == 0x1f &&
         static_cast<uint8_t>(baFile[1]) == 0x8b;
}

bool GunzipText(const QByteArray& baFile, qint64 llMaxBytes, QByteArray& baText,
                QString& strReason) {
  baText.clear();
  if (!LooksGzipped(baFile)) {
    strReason = CGzipTexts::NotGzip();
    return false;
  }
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) {
    strReason = CGzipTexts::NoMemory();
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(baFile.constData()));
  stream.avail_in = static_cast<uInt>(baFile.size());
  int iResult = Z_OK;
  bool bOk = false;
  for (;;) {
    // With llMaxBytes 100, a 100-byte text gets room 101, ends at 100 and passes. A 150-byte text
    // fills all 101; inflate returns Z_OK, and the next turn has room 0 and fails as too large.
    const qint64 llRoom = llMaxBytes + 1 - baText.size();  // one byte more tells "too large"
    if (llRoom <= 0) {
      strReason = CGzipTexts::TooLarge(llMaxBytes);
      break;
    }
    const int iGrow = static_cast<int>(std::min<qint64>(kChunk, llRoom));
    const int iAt = baText.size();
    baText.resize(iAt + iGrow);
    stream.next_out = reinterpret_cast<Bytef*>(baText.data() + iAt);
    stream.avail_out = static_cast<uInt>(iGrow);
    iResult = inflate(&stream, Z_NO_FLUSH);
    baText.resize(iAt + iGrow - static_cast<int>(stream.avail_out));
    if (iResult == Z_STREAM_END) {
      if (baText.size() > llMaxBytes) {
        strReason = CGzipTexts::TooLarge(llMaxBytes);
      } else if (stream.avail_in != 0) {
        // A second gzip member, or any other bytes after the first, is refused.
        strReason = CGzipTexts::Trailing();
      } else {
        bOk = true;
      }
      break;
    }
    if (iResult == Z_OK || (iResult == Z_BUF_ERROR && stream.avail_out == 0)) {
      continue;  // the output was full: more room
    }
    if (iResult == Z_BUF_ERROR) {
      strReason = CGzipTexts::CutShort();  // no progress with room left: the input ended
      break;
    }
    if (iResult == Z_MEM_ERROR) {
      strReason = CGzipTexts::NoMemory();
      break;
    }
    // Any other result, such as a bad header or check value. stream.msg may be null, and then no
    // detail is given.
    strReason = CGzipTexts::Damaged(stream.msg);
    break;
  }
  inflateEnd(&stream);
  // On failure the caller gets an empty text, never a partial one.
  if (!bOk) {
    baText.clear();
  }
  return bOk;
}

uint32_t TextCrc32(const QByteArray& baText) {
  uLong ulCrc = crc32(0L, Z_NULL, 0);
  const auto* pData = reinterpret_cast<const Bytef*>(baText.constData());
  qint64 llLeft = baText.size();
  while (llLeft > 0) {
    // crc32 takes a uInt length, so the text is fed in parts of at most 2^30 bytes. Chaining the
    // parts gives the same CRC as one call over the whole text.
    const uInt uPart = static_cast<uInt>(std::min<qint64>(llLeft, 1 << 30));
    ulCrc = crc32(ulCrc, pData, uPart);
    pData += uPart;
    llLeft -= uPart;
  }
  return static_cast<uint32_t>(ulCrc);
}

}  // namespace TranscoderDevicePlugin
