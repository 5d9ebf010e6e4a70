#pragma once
// The compression of a version file: gzip (zlib), so that `zcat` gives its text back. The
// reader inflates within a bound, refuses bytes after the end and anything damaged, and
// never grows its output past the bound (no memory for a small file that claims much).
// Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace TranscoderDevicePlugin {

// |iLevel| 1 (fastest) to 9 (smallest). False only when zlib has no memory.
bool GzipText(const QByteArray& baText, int iLevel, QByteArray& baOut);
// The text of one gzip member that fills |baFile| whole, at most |llMaxBytes| long; false
// with the reason.
bool GunzipText(const QByteArray& baFile, qint64 llMaxBytes, QByteArray& baText,
                QString& strReason);
// True when |baFile| starts as a gzip file does.
bool LooksGzipped(const QByteArray& baFile);
// The CRC-32 of |baText| (as gzip's): with its length it tells one version's text from another.
uint32_t TextCrc32(const QByteArray& baText);

}  // namespace TranscoderDevicePlugin
