#pragma once
// Reading a file the plug-in wrote itself (a configuration version, a profile): whole, only a
// regular file within a bound, never through a symbolic link (its writer, CBackupFile::Save,
// refuses one too), never waiting on a FIFO. A refusal always names the path and says why.
// Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QString>

namespace TranscoderDevicePlugin {

bool ReadStoredFile(const QString& strPath, qint64 llMaxBytes, QByteArray& baContent,
                    QString& strReason);

}  // namespace TranscoderDevicePlugin
