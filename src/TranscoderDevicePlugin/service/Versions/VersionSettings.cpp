#include "VersionSettings.h"

#include <Corelib/SecretMemory.h>

#include <QSettings>
#include <map>
#include <mutex>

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
  settings.strPassphraseEnv =
      file.value(QStringLiteral("versions/passphraseEnv")).toString().trimmed();
  return settings;
}

namespace {

// The passphrases read, by variable: taken out of the environment at the first read (so that
// they live on in neither /proc/PID/environ nor a dump of it), kept for the process's later
// reads, overwritten when it ends.
class CPassphrases {
 public:
  ~CPassphrases() {
    for (auto& entry : m_mapValues) {
      Corelib::SecretMemory::Cleanse(entry.second);
    }
  }
  std::string Take(const QByteArray& baName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string strName = baName.toStdString();
    auto it = m_mapValues.find(strName);
    if (it == m_mapValues.end()) {
      std::string strValue;
      if (!Corelib::SecretMemory::TakeEnvironmentSecret(baName.constData(), strValue)) {
        return std::string();  // not set (yet): asked again next time
      }
      it = m_mapValues.emplace(strName, std::move(strValue)).first;
    }
    return it->second;
  }

 private:
  std::mutex m_mutex;
  std::map<std::string, std::string> m_mapValues;
};

}  // namespace

std::string VersionPassphrase(const VersionSettings& settings) {
  if (settings.strPassphraseEnv.isEmpty()) {
    return std::string();
  }
  static CPassphrases s_passphrases;
  return s_passphrases.Take(settings.strPassphraseEnv.toLocal8Bit());
}

}  // namespace TranscoderDevicePlugin
