// Loads the built plug-in the way the host does and drives its start and stop orders.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vorlan/IAbstractDBOperation.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QFile>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PluginHarness.h"
#include "StoredDevices.h"
#include "TempDataHome.h"

namespace {

class PluginLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fails the test at once if the temporary data directory could not be set up, since every path
    // the tests check or write is taken from it.
    ASSERT_TRUE(m_home.IsValid());
    m_loader.setFileName(QStringLiteral(TDP_PLUGIN_PATH));
    // instance() loads the library if needed and returns its root object; qobject_cast gives null
    // when that object does not implement the host interface, and the next assertion then prints
    // the loader's error text.
    m_pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(m_loader.instance());
    ASSERT_NE(m_pPlugin, nullptr) << m_loader.errorString().toStdString();
  }

  // Maps a bare file name to its path inside this test's data directory, as a QString for QFile.
  QString HomeFile(const char* pszName) const {
    return QString::fromStdString(m_home.FilePath(pszName));
  }

  // An unreadable or absent log gives an empty array, so a later search for a record fails on its
  // assertion instead of erroring here.
  QByteArray ReadLog() const {
    QFile file(HomeFile("vorlan.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  testsupport::CTempDataHome m_home;
  QPluginLoader m_loader;
  vorlan::IClientManagerPluginAPI* m_pPlugin = nullptr;
};

// Checks what the host reads before any object is used: the metadata moc embedded, then that the
// root object answers qt_metacast for both interface names with the same pointer the cast in SetUp
// gave, and null for any other name.
TEST_F(PluginLoadTest, MetaDataAndCastsAreThoseTheHostExpects) {
  const QJsonObject meta = m_loader.metaData();
  EXPECT_EQ(meta.value("IID").toString(), "TranscoderDevicePlugin");
  EXPECT_EQ(meta.value("className").toString(), "CTranscoderDevicePlugin");
  // Qt records the major and minor version it was built against, the patch level as 0.
  EXPECT_EQ(meta.value("version").toInt(), QT_VERSION & 0xFFFF00);
  EXPECT_TRUE(meta.value("debug").isBool());
  // The plug-in must have been built in release mode: the member is a boolean and false.
  EXPECT_FALSE(meta.value("debug").toBool());
  // moc leaves an empty MetaData block out; either way the host reads no plug-in data.
  EXPECT_TRUE(meta.value("MetaData").toObject().isEmpty());

  // A second instance() call on the same loader returns the object SetUp already obtained.
  QObject* pObject = m_loader.instance();
  EXPECT_STREQ(pObject->metaObject()->className(),
               "TranscoderDevicePlugin::CTranscoderDevicePlugin");
  EXPECT_EQ(pObject->qt_metacast("IClientManagerPluginAPI"), static_cast<void*>(m_pPlugin));
  EXPECT_EQ(pObject->qt_metacast("com.vorlan.IClientManagerPluginAPI/1.1.3"),
            static_cast<void*>(m_pPlugin));
  EXPECT_EQ(pObject->qt_metacast("SomethingElse"), nullptr);
  EXPECT_EQ(m_pPlugin->GetPluginName(), "TranscoderDevicePlugin");
}

// Resolves the exported instance function directly, without QPluginLoader, to see that it hands
// back one object until that object is deleted and then builds a new one.
TEST_F(PluginLoadTest, InstanceIsKeptUntilDestroyedThenMadeAnew) {
  QLibrary library(QStringLiteral(TDP_PLUGIN_PATH));
  using InstanceFunction = QObject* (*)();
  auto pfnInstance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
  ASSERT_NE(pfnInstance, nullptr);
  // QPointer turns null when the object is destroyed, which the assertion after the delete relies
  // on.
  QPointer<QObject> pFirst = pfnInstance();
  EXPECT_EQ(pfnInstance(), pFirst.data());
  delete pFirst.data();
  ASSERT_TRUE(pFirst.isNull());
  // After the delete the function must not return the dead object; a non-null result that still
  // casts to the host interface shows a fresh one was made.
  QObject* pSecond = pfnInstance();
  ASSERT_NE(pSecond, nullptr);
  EXPECT_NE(qobject_cast<vorlan::IClientManagerPluginAPI*>(pSecond), nullptr);
}

TEST_F(PluginLoadTest, StartsAndStopsOnAFreshDataDirectory) {
  // Before Init there is no database operation object.
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);
  m_pPlugin->SetHostInterface4(nullptr);
  // Init must succeed with a null host interface and create the database file in the data
  // directory.
  ASSERT_TRUE(m_pPlugin->Init());
  EXPECT_TRUE(QFile::exists(HomeFile("TranscoderDevice")));

  EXPECT_NE(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_NE(m_pPlugin->GetAbstractEventManager(), nullptr);
  vorlan::IAbstractDBOperation* pDBOperation = m_pPlugin->GetAbstractDBOperation();
  ASSERT_NE(pDBOperation, nullptr);
  // The vector starts with two stale names so the check shows GetDBNames replaces the contents
  // instead of appending to them.
  std::vector<std::string> vecNames{"a", "b"};
  pDBOperation->GetDBNames(vecNames);
  EXPECT_EQ(vecNames, std::vector<std::string>{"TranscoderDevice"});
  // ImportDB is refused for this lower-case path, which is not the file Init created.
  EXPECT_FALSE(pDBOperation->ImportDB(HomeFile("transcoderdevice")));

  EXPECT_EQ(m_pPlugin->GetAbstractManagerUI(), nullptr);
  m_pPlugin->InitUI();
  m_pPlugin->UninitUI();
  // The plug-in offers no manager UI before or after the UI calls.
  EXPECT_EQ(m_pPlugin->GetAbstractManagerUI(), nullptr);
  // Uninit releases every object the getters handed out, so each getter returns null again.
  m_pPlugin->Uninit();
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractEventManager(), nullptr);
}

TEST_F(PluginLoadTest, FailedDatabaseCheckStopsInitWithAFatalRecord) {
  QFile file(HomeFile("TranscoderDevice"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Plain text in place of the database file, so the database check at Init fails.
  file.write("this is not an SQLite database, just some text that fills a page......");
  file.close();

  EXPECT_FALSE(m_pPlugin->Init());
  EXPECT_EQ(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractEventManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);

  const QByteArray log = ReadLog();
  // Finds the error message first; lastIndexOf from that point then searches backward, so the
  // FATAL level must come before the message.
  const int iAt = log.indexOf("InitDatabase error, msg: ");
  ASSERT_GE(iAt, 0) << log.toStdString();
  EXPECT_NE(log.lastIndexOf("FATAL", iAt), -1) << log.toStdString();
  EXPECT_NE(log.indexOf("not a readable SQLite database", iAt), -1) << log.toStdString();
  // Uninit must still be callable after a failed Init.
  m_pPlugin->Uninit();
}

// Stored data that cannot be read whole, or whose credentials cannot be decoded, stops the
// start with a FATAL record naming the reason; the database is left exactly as it was and
// no new key is made over the stored credentials.
struct SUnreadableCase {
  // Becomes the test-name suffix through the instantiation's name generator.
  const char* pszName;
  // Receives the data directory path without a trailing separator and damages the stored files in
  // it.
  std::function<void(const QString& strHome)> fnSpoil;
  // Searched for in the log; a FATAL must appear somewhere before it.
  const char* pszReason;  // expected in the FATAL record
};

class UnreadableDataTest : public PluginLoadTest,
                           public ::testing::WithParamInterface<SUnreadableCase> {
 protected:
  // 64 devices whose rows fill many pages, stored the way the plug-in's add stores them and
  // checkpointed into the main file so that it alone holds them.
  void StoreDevices() {
    // The plug-in creates the database first, so the rows go into the schema it made.
    ASSERT_NO_FATAL_FAILURE(simtest::LoadAndCreateDatabase(m_loader, m_pPlugin));
    std::vector<testsupport::SStoredDevice> vecDevices;
    // 64 rows with a 2000-byte field each come to 128000 bytes, well over the 20 pages of 4096
    // bytes (81920) that OverwritePageBeforeLast requires.
    for (int i = 1; i <= 64; ++i) {
      vecDevices.push_back({i, "d" + std::to_string(i), "10.0.0." + std::to_string(i), 8000,
                            "admin", "secret", std::string(2000, 'S')});
    }
    ASSERT_TRUE(testsupport::StoreDeviceRows(m_home.FilePath("TranscoderDevice"), vecDevices));
  }

  // A missing file reads as "<missing>", so in the MissingKey case the before and after reads
  // compare equal only if no key file was created.
  QByteArray ReadHomeFile(const char* pszName) const {
    QFile file(HomeFile(pszName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_P(UnreadableDataTest, StopsInitWithAFatalRecordAndLeavesTheFilesAsTheyWere) {
  StoreDevices();
  // chopped(1) drops the last character of Dir(); the spoilers then append "/" and a file name.
  GetParam().fnSpoil(QString::fromStdString(m_home.Dir()).chopped(1));
  // Snapshots both files after spoiling and before Init, so the final comparisons show Init
  // changed neither.
  const QByteArray database = ReadHomeFile("TranscoderDevice");
  const QByteArray key = ReadHomeFile("vorlan.key");

  // Each spoiled case must fail Init and leave no manager or database object.
  EXPECT_FALSE(m_pPlugin->Init());
  EXPECT_EQ(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);
  const QByteArray log = ReadLog();
  const int iAt = log.indexOf(GetParam().pszReason);
  ASSERT_GE(iAt, 0) << log.toStdString();
  EXPECT_NE(log.lastIndexOf("FATAL", iAt), -1) << log.toStdString();
  EXPECT_EQ(ReadHomeFile("TranscoderDevice"), database);
  EXPECT_EQ(ReadHomeFile("vorlan.key"), key);
  m_pPlugin->Uninit();
}

// Fills one whole page of the database, the page before the last, with 0xff bytes.
void OverwritePageBeforeLast(const QString& strHome) {
  QFile file(strHome + "/TranscoderDevice");
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 iPageSize = 4096;
  // The file must be longer than 20 pages (81920 bytes), so the page before the last lies among
  // the stored device rows.
  ASSERT_GT(file.size(), 20 * iPageSize);
  file.seek(file.size() - 2 * iPageSize);  // a leaf of the device table
  file.write(QByteArray(static_cast<int>(iPageSize), '\xff'));
}

// Replaces the key file's contents, then sets the given permissions on the closed file.
void WriteKey(const QString& strHome, const QByteArray& key, QFile::Permissions permissions) {
  QFile file(strHome + "/vorlan.key");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(key);
  file.close();
  file.setPermissions(permissions);
}

// Four cases; the lambda names each after its pszName, so for example the damaged-page run is
// reported as
// Cases/UnreadableDataTest.StopsInitWithAFatalRecordAndLeavesTheFilesAsTheyWere/DamagedPage.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableDataTest,
    ::testing::Values(
        SUnreadableCase{"DamagedPage", OverwritePageBeforeLast,
                        "could not be read whole, msg: code 11: database disk image is malformed"},
        SUnreadableCase{"MissingKey",
                        [](const QString& strHome) { QFile::remove(strHome + "/vorlan.key"); },
                        "vorlan.key' is missing"},
        SUnreadableCase{"ShortKey",
                        [](const QString& strHome) {
                          // Five bytes instead of 32, with owner-only permissions, so only the
                          // length is wrong.
                          WriteKey(strHome, "short", QFile::ReadOwner | QFile::WriteOwner);
                        },
                        "does not hold a 32-byte key"},
        SUnreadableCase{"KeyReadableByOthers",
                        [](const QString& strHome) {
                          // Leaves the key's bytes alone and adds group and other read permission,
                          // so only the permission check can fail.
                          QFile::setPermissions(strHome + "/vorlan.key",
                                                QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
                        },
                        "are too open: it must not be accessible by others. Run: chmod 600"}),
    [](const ::testing::TestParamInfo<SUnreadableCase>& info) { return info.param.pszName; });

}  // namespace
