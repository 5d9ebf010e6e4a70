// The backup file without a device: every byte of both records comes back, whatever the
// layout (reserved bytes, texts that fill their field, bytes after a text's end, a source
// type without a known layout), and credentials never appear in the file. The file on disk:
// written whole or not at all, never through a link; read only when it is a regular file of
// bounded size. Hostile contents (a costly key derivation, names that steer a terminal) are
// refused before any work.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include "BackupFileSamples.h"
#include "FileContent.h"
#include "service/Backup/BackupFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

TEST(BackupFileTest, EveryByteComesBackAndNoCredentialIsInTheFile) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  for (int iType : {int{kSourceTypeDirect}, int{kSourceTypeStreamServer}, 3}) {
    const auto byType = static_cast<uint8_t>(iType);
    backup.vecStreams.push_back(Filled(byType, static_cast<uint8_t>(backup.vecStreams.size() + 1)));
  }
  std::memcpy(backup.vecStreams[0].struSource.struDirect.szUserName, "operator-x", 11);
  std::memcpy(backup.vecStreams[0].struSource.struDirect.szPassword, "Pw0rd!Pw0rd!Pw0r", 16);

  for (const std::string strPassphrase : {"", "a long passphrase"}) {
    SCOPED_TRACE(strPassphrase);
    QByteArray baFile;
    BackupError error;
    ASSERT_TRUE(CBackupFile::Encode(backup, strPassphrase, baFile, error));
    EXPECT_FALSE(baFile.contains("operator-x"));
    EXPECT_FALSE(baFile.contains("Pw0rd!Pw0rd!Pw0r"));
    EXPECT_FALSE(baFile.contains(QByteArray("Pw0rd!Pw0rd!Pw0r").toHex()));
    DeviceBackup read;
    ASSERT_TRUE(CBackupFile::Decode(baFile, strPassphrase, read, error))
        << error.Text().toStdString();
    ASSERT_EQ(read.vecStreams.size(), backup.vecStreams.size());
    for (size_t i = 0; i < read.vecStreams.size(); ++i) {
      const StreamBackup& a = backup.vecStreams[i];
      const StreamBackup& b = read.vecStreams[i];
      EXPECT_EQ(b.strStreamID, a.strStreamID);
      EXPECT_EQ(b.strName, a.strName);
      EXPECT_EQ(b.iCameraID, a.iCameraID);
      EXPECT_EQ(std::memcmp(&a.struParams, &b.struParams, sizeof(TranscodeParams)), 0) << i;
      StreamSource expected = a.struSource;
      if (strPassphrase.empty() && i < 2) {
        // Left out: the credential fields come back empty, to be filled on restore.
        EXPECT_FALSE(b.bCredentials);
        const size_t nUser = i == 0 ? 12 : 184;
        std::memset(expected.byRaw + nUser, 0, 32);
        std::memset(expected.byRaw + (i == 0 ? 44 : 216), 0, 16);
      }
      EXPECT_EQ(std::memcmp(&expected, &b.struSource, sizeof(StreamSource)), 0) << i;
    }
  }
}

// ---- the file on disk ---------------------------------------------------------------------

// Runs |fnSave| in a child process whose files cannot grow past |nLimit| bytes: write() then
// fails as on a full disk (EFBIG; SIGXFSZ ignored). The error text comes back through a pipe;
// true when the save reported success.
bool SaveWithFileSizeLimit(rlim_t nLimit, const std::function<bool(BackupError&)>& fnSave,
                           QString& strError) {
  int iPipe[2];
  if (pipe(iPipe) != 0) {
    ADD_FAILURE() << "no pipe";
    return false;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(iPipe[0]);
    signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {nLimit, nLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    BackupError error;
    const bool bSaved = fnSave(error);
    const QByteArray baText = error.Text().toUtf8();
    const bool bSent = write(iPipe[1], baText.constData(), static_cast<size_t>(baText.size())) ==
                       static_cast<ssize_t>(baText.size());
    _exit(bSent ? (bSaved ? 0 : 1) : 2);
  }
  close(iPipe[1]);
  QByteArray baText;
  char buffer[256];
  for (ssize_t n; (n = read(iPipe[0], buffer, sizeof(buffer))) > 0;) {
    baText.append(buffer, static_cast<int>(n));
  }
  close(iPipe[0]);
  int iStatus = 0;
  waitpid(pid, &iStatus, 0);
  strError = QString::fromUtf8(baText);
  EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) != 2) << iStatus;
  return WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
}

// Every file in |strDir| (hidden ones too), to see that no temporary file is left behind.
QStringList FilesIn(const QString& strDir) {
  return QDir(strDir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(BackupFileTest, SaveReplacesWholeOrNotAtAllAndNeverThroughALink) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString strOld = dir.filePath("old.json");
  const QString strTarget = dir.filePath("target.json");
  const QByteArray baNew(64 * 1024, 'n');
  const std::string kOldContent = "the previous backup";
  BackupError error;

  // Written whole, owner-only, nothing else left in the folder.
  testsupport::WriteWholeFile(strOld.toStdString(), kOldContent);
  ASSERT_TRUE(CBackupFile::Save(strOld, baNew, error)) << error.Text().toStdString();
  EXPECT_EQ(testsupport::ReadWholeFile(strOld.toStdString()), baNew.toStdString());
  struct stat info {};
  ASSERT_EQ(stat(strOld.toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(FilesIn(dir.path()), QStringList({"old.json"}));

  struct Case {
    const char* szName;
    std::function<void(const QString& strPath)> fnPrepare;
    const char* szReason;  // in the error text besides the path
  };
  const std::vector<Case> vecCases = {
      {"full disk",
       [&](const QString& strPath) {
         testsupport::WriteWholeFile(strPath.toStdString(), kOldContent);
       },
       "File too large"},
      {"link to a file",
       [&](const QString& strPath) {
         ASSERT_EQ(symlink(strOld.toLocal8Bit().constData(), strPath.toLocal8Bit().constData()), 0);
       },
       "symbolic link"},
      {"dangling link",
       [&](const QString& strPath) {
         ASSERT_EQ(symlink(dir.filePath("nowhere.json").toLocal8Bit().constData(),
                           strPath.toLocal8Bit().constData()),
                   0);
       },
       "symbolic link"},
      {"folder missing", [](const QString&) {}, "No such file or directory"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    testsupport::WriteWholeFile(strOld.toStdString(), kOldContent);
    const QString strPath =
        std::string(c.szName) == "folder missing" ? dir.filePath("missing/target.json") : strTarget;
    QFile::remove(strTarget);
    c.fnPrepare(strPath);
    const QStringList listBefore = FilesIn(dir.path());
    QString strError;
    const bool bSaved = SaveWithFileSizeLimit(
        4096, [&](BackupError& err) { return CBackupFile::Save(strPath, baNew, err); }, strError);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(strError.contains(strPath)) << strError.toStdString();
    EXPECT_TRUE(strError.contains(QLatin1String(c.szReason))) << strError.toStdString();
    // Nothing replaced, nothing created, no temporary file left.
    EXPECT_EQ(testsupport::ReadWholeFile(strOld.toStdString()), kOldContent);
    EXPECT_FALSE(QFile::exists(dir.filePath("nowhere.json")));
    EXPECT_EQ(FilesIn(dir.path()), listBefore);
    if (std::string(c.szName) == "full disk") {
      EXPECT_EQ(testsupport::ReadWholeFile(strPath.toStdString()), kOldContent);
    }
  }
}

TEST(BackupFileTest, LoadReadsOnlyARegularFileWithinTheBound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString strFifo = dir.filePath("fifo.json");
  ASSERT_EQ(mkfifo(strFifo.toLocal8Bit().constData(), 0600), 0);
  const QString strLarge = dir.filePath("large.json");
  testsupport::WriteWholeFile(strLarge.toStdString(), "{");
  ASSERT_EQ(truncate(strLarge.toLocal8Bit().constData(), CBackupFile::kMaxFileBytes + 1), 0);
  const struct {
    QString strPath;
    const char* szReason;
  } vecCases[] = {
      {strFifo, "not a regular file"},
      {QStringLiteral("/dev/zero"), "not a regular file"},
      {dir.path(), "not a regular file"},
      {strLarge, "larger than a backup can be"},
      {dir.filePath("missing.json"), "No such file or directory"},
  };
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.strPath.toStdString());
    QByteArray baContent;
    BackupError error;
    auto future = std::async(std::launch::async,
                             [&] { return CBackupFile::Load(c.strPath, baContent, error); });
    if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read blocks";
      // A writer that comes and goes ends the blocked read.
      close(open(strFifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(future.get());
    EXPECT_TRUE(baContent.isEmpty());
    EXPECT_TRUE(error.Text().contains(c.strPath)) << error.Text().toStdString();
    EXPECT_TRUE(error.Text().contains(QLatin1String(c.szReason))) << error.Text().toStdString();
  }
}

// ---- what a file may ask for ---------------------------------------------------------------

QByteArray Edited(const QByteArray& baFile, const std::function<void(QJsonObject&)>& fnEdit) {
  QJsonObject objRoot = QJsonDocument::fromJson(baFile).object();
  fnEdit(objRoot);
  return QJsonDocument(objRoot).toJson();
}

std::function<void(QJsonObject&)> SetMember(const char* szObject, const char* szMember,
                                            const QJsonValue& value) {
  return [=](QJsonObject& objRoot) {
    if (QLatin1String(szObject) == QLatin1String("streams")) {
      QJsonArray arr = objRoot["streams"].toArray();
      QJsonObject obj = arr[0].toObject();
      obj[szMember] = value;
      arr[0] = obj;
      objRoot["streams"] = arr;
      return;
    }
    QJsonObject obj = objRoot[szObject].toObject();
    obj[szMember] = value;
    objRoot[szObject] = obj;
  };
}

// The device takes 1 to 32 characters of 0-9a-zA-Z; the file takes exactly that, both ways.
TEST(BackupFileTest, StreamIDsAreWhatTheDeviceTakesBothWays) {
  const struct {
    std::string strStreamID;
    bool bAccepted;
  } vecCases[] = {
      {std::string(32, 'Z'), true}, {"a1B2", true}, {std::string(33, 'a'), false},
      {"with-dash", false},         {"", false},    {"sp ace", false},
  };
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.strStreamID);
    DeviceBackup backup;
    backup.strDeviceName = "Hall";
    backup.vecStreams.push_back(Filled(kSourceTypeDirect, 1));
    backup.vecStreams[0].strStreamID = c.strStreamID;
    QByteArray baFile;
    BackupError error;
    EXPECT_EQ(CBackupFile::Encode(backup, "", baFile, error), c.bAccepted);
    if (!c.bAccepted) {
      EXPECT_EQ(error.strField, "streams[0].streamId");
      // A file that holds it anyway is refused on reading.
      backup.vecStreams[0].strStreamID = "ok";
      ASSERT_TRUE(CBackupFile::Encode(backup, "", baFile, error));
      baFile =
          Edited(baFile, SetMember("streams", "streamId", QString::fromStdString(c.strStreamID)));
    }
    DeviceBackup read;
    EXPECT_EQ(CBackupFile::Decode(baFile, "", read, error), c.bAccepted)
        << error.Text().toStdString();
    if (c.bAccepted) {
      ASSERT_EQ(read.vecStreams.size(), 1u);
      EXPECT_EQ(read.vecStreams[0].strStreamID, c.strStreamID);
    } else {
      EXPECT_EQ(error.strField, "streams[0].streamId");
    }
  }
}

// A costly key derivation is refused before any key is derived (a wrong passphrase would
// be reported otherwise); names with control or direction characters are refused, a NUL too.
TEST(BackupFileTest, HostileContentsAreRefusedNamingTheField) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  backup.vecStreams.push_back(Filled(kSourceTypeDirect, 1));
  const std::string strPassphrase = "a long passphrase";
  QByteArray baGood;
  BackupError error;
  ASSERT_TRUE(CBackupFile::Encode(backup, strPassphrase, baGood, error));
  const QString strNul = QStringLiteral("Ga") + QChar(0) + QStringLiteral("te");
  const struct {
    const char* szName;
    std::function<void(QJsonObject&)> fnEdit;
    const char* szField;
    const char* szReason;
  } vecCases[] = {
      {"memory", SetMember("credentials", "n", 1 << 20), "credentials", "scrypt cost"},
      {"work", SetMember("credentials", "p", 16), "credentials", "scrypt cost"},
      {"n not a power of two", SetMember("credentials", "n", 3 << 10), "credentials.n", "power"},
      {"BEL", SetMember("streams", "name", QStringLiteral("Gate\a")), "streams[0].name", "control"},
      {"ESC", SetMember("streams", "name", QStringLiteral("\x1b[2JGate")), "streams[0].name",
       "control"},
      {"NUL", SetMember("streams", "name", strNul), "streams[0].name", "control"},
      {"override", SetMember("streams", "name", QStringLiteral("Gate\u202Egnp.exe")),
       "streams[0].name", "direction"},
      {"isolate", SetMember("streams", "name", QStringLiteral("Gate\u2066x\u2069")),
       "streams[0].name", "direction"},
      {"device name", SetMember("device", "name", QStringLiteral("Hall\u202D")), "device.name",
       "direction"},
  };
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.szName);
    QElapsedTimer timer;
    timer.start();
    DeviceBackup read;
    EXPECT_FALSE(CBackupFile::Decode(Edited(baGood, c.fnEdit), strPassphrase, read, error));
    EXPECT_EQ(error.strField, QLatin1String(c.szField)) << error.Text().toStdString();
    EXPECT_TRUE(error.strReason.contains(QLatin1String(c.szReason))) << error.Text().toStdString();
    EXPECT_LT(timer.elapsed(), 2000);  // no costly key derivation
  }
}

}  // namespace
}  // namespace pagetest
