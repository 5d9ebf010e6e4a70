// versions.ini: the number of versions kept and the daily time, defaults for anything else.

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>

#include "TempDataHome.h"
#include "service/Versions/VersionSettings.h"

namespace {

using TranscoderDevicePlugin::LoadVersionSettings;
using TranscoderDevicePlugin::VersionSettings;

TEST(VersionSettingsTest, ValuesInRangeAreTakenAnythingElseKeepsTheDefault) {
  struct Case {
    const char* szFile;  // null: no file
    int iKeep;
    QTime dailyAt;
  };
  // A missing file keeps both defaults: keep 30 and daily at 02:00. A dailyAt of off gives a null
  // QTime rather than the default. Keep 0 or 1001, an hour of 25 or a word fall back, each value
  // on its own.
  const Case arrCases[] = {
      {nullptr, 30, QTime(2, 0)},
      {"[versions]\nkeep=5\ndailyAt=23:15\n", 5, QTime(23, 15)},
      {"[versions]\ndailyAt=off\n", 30, QTime()},
      {"[versions]\nkeep=0\ndailyAt=25:00\n", 30, QTime(2, 0)},
      {"[versions]\nkeep=1001\ndailyAt=noon\n", 30, QTime(2, 0)},
      {"[versions]\nkeep=many\n", 30, QTime(2, 0)},
  };
  for (const Case& c : arrCases) {
    // A fresh data home for each case, so no case reads the file an earlier one wrote.
    testsupport::CTempDataHome home;
    const QString strDir = QString::fromStdString(home.Dir());
    if (c.szFile != nullptr) {
      QFile file(strDir + QStringLiteral("versions.ini"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.szFile);
    }
    const VersionSettings settings = LoadVersionSettings(strDir);
    EXPECT_EQ(settings.iKeep, c.iKeep) << (c.szFile ? c.szFile : "no file");
    EXPECT_EQ(settings.dailyAt, c.dailyAt) << (c.szFile ? c.szFile : "no file");
  }
}

TEST(VersionSettingsTest, ThePassphraseLeavesTheEnvironmentOnceReadAndIsKept) {
  // VersionPassphrase reads the variable that strPassphraseEnv names and removes it from the
  // environment. The second call still returns the value, so it is held after the first read.
  VersionSettings settings;
  settings.strPassphraseEnv = QStringLiteral("VERSIONS_TEST_PASSPHRASE");
  setenv("VERSIONS_TEST_PASSPHRASE", "correct-horse-7", 1);
  EXPECT_EQ(TranscoderDevicePlugin::VersionPassphrase(settings), "correct-horse-7");
  EXPECT_EQ(std::getenv("VERSIONS_TEST_PASSPHRASE"), nullptr);
  EXPECT_EQ(TranscoderDevicePlugin::VersionPassphrase(settings), "correct-horse-7");
}

}  // namespace
