#include "VersionSettings.h"

#include <QSettings>

namespace TranscoderDevicePlugin {

VersionSettings LoadVersionSettings(const QString& strDataDir) {
  VersionSettings settings;
  const QSettings file(strDataDir + QStringLiteral("versions.ini"), QSettings::IniFormat);
  bool bOk = false;
  const int iKeep = file.value(QStringLiteral("versions/keep")).toInt(&bOk);
  if (bOk && iKeep >= 1 && iKeep <= 1000) {
    settings.iKeep = iKeep;
  }
  const QString strDaily = file.value(QStringLiteral("versions/dailyAt")).toString().trimmed();
  if (strDaily == QLatin1String("off")) {
    settings.dailyAt = QTime();
  } else if (!strDaily.isEmpty()) {
    const QTime at = QTime::fromString(strDaily, QStringLiteral("HH:mm"));
    if (at.isValid()) {
      settings.dailyAt = at;
    }
  }
  return settings;
}

}  // namespace TranscoderDevicePlugin
