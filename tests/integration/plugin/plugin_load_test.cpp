// Loads the built plug-in the way the host does and drives its start and stop orders.

#include <gtest/gtest.h>
#include <vorlan/IAbstractDBOperation.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QFile>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

namespace {

// Each test gets its own data directory and loader; VORLAN_HOME is set before instance() creates
// the plug-in object.
class PluginLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dirHome.isValid());
    setenv("VORLAN_HOME", m_dirHome.path().toLocal8Bit().constData(), 1);
    m_loader.setFileName(QStringLiteral(TDP_PLUGIN_PATH));
    m_pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(m_loader.instance());
    ASSERT_NE(m_pPlugin, nullptr) << m_loader.errorString().toStdString();
  }

  QString HomeFile(const char* pszName) const { return m_dirHome.filePath(pszName); }

  QByteArray ReadLog() const {
    QFile file(HomeFile("vorlan.log"));
    // An unreadable log yields an empty array, so the later searches fail and print it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir m_dirHome;
  QPluginLoader m_loader;
  vorlan::IClientManagerPluginAPI* m_pPlugin = nullptr;
};

TEST_F(PluginLoadTest, MetaDataAndCastsAreThoseTheHostExpects) {
  const QJsonObject meta = m_loader.metaData();
  EXPECT_EQ(meta.value("IID").toString(), "TranscoderDevicePlugin");
  EXPECT_EQ(meta.value("className").toString(), "CTranscoderDevicePlugin");
  // Qt records the major and minor version it was built against, the patch level as 0.
  EXPECT_EQ(meta.value("version").toInt(), QT_VERSION & 0xFFFF00);
  EXPECT_TRUE(meta.value("debug").isBool());
  EXPECT_FALSE(meta.value("debug").toBool());
  // moc leaves an empty MetaData block out; either way the host reads no plug-in data.
  EXPECT_TRUE(meta.value("MetaData").toObject().isEmpty());

  QObject* pObject = m_loader.instance();
  EXPECT_STREQ(pObject->metaObject()->className(),
               "TranscoderDevicePlugin::CTranscoderDevicePlugin");
  // Both the class name and the full IID resolve to the same interface pointer qobject_cast
  // returned, while an unknown name yields null.
  EXPECT_EQ(pObject->qt_metacast("IClientManagerPluginAPI"), static_cast<void*>(m_pPlugin));
  EXPECT_EQ(pObject->qt_metacast("com.vorlan.IClientManagerPluginAPI/1.1.3"),
            static_cast<void*>(m_pPlugin));
  EXPECT_EQ(pObject->qt_metacast("SomethingElse"), nullptr);
  EXPECT_EQ(m_pPlugin->GetPluginName(), "TranscoderDevicePlugin");
}

TEST_F(PluginLoadTest, InstanceIsKeptUntilDestroyedThenMadeAnew) {
  QLibrary library(QStringLiteral(TDP_PLUGIN_PATH));
  using InstanceFunction = QObject* (*)();
  // Calling the exported instance function directly shows that repeated calls share one object
  // until it is deleted.
  auto pfnInstance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
  ASSERT_NE(pfnInstance, nullptr);
  QPointer<QObject> pFirst = pfnInstance();
  EXPECT_EQ(pfnInstance(), pFirst.data());
  delete pFirst.data();
  // A QPointer goes null when its object is destroyed, proving the delete removed the shared
  // instance.
  ASSERT_TRUE(pFirst.isNull());
  QObject* pSecond = pfnInstance();
  ASSERT_NE(pSecond, nullptr);
  EXPECT_NE(qobject_cast<vorlan::IClientManagerPluginAPI*>(pSecond), nullptr);
}

TEST_F(PluginLoadTest, StartsAndStopsOnAFreshDataDirectory) {
  // No database operation object exists before Init.
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);
  // A null host interface must be accepted without preventing Init.
  m_pPlugin->SetHostInterface4(nullptr);
  ASSERT_TRUE(m_pPlugin->Init());
  EXPECT_TRUE(QFile::exists(HomeFile("TranscoderDevice")));

  EXPECT_NE(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_NE(m_pPlugin->GetAbstractEventManager(), nullptr);
  vorlan::IAbstractDBOperation* pDBOperation = m_pPlugin->GetAbstractDBOperation();
  ASSERT_NE(pDBOperation, nullptr);
  // Seeded with two names to show that GetDBNames replaces the vector's contents rather than
  // appending to them.
  std::vector<std::string> vecNames{"a", "b"};
  pDBOperation->GetDBNames(vecNames);
  EXPECT_EQ(vecNames, std::vector<std::string>{"TranscoderDevice"});
  // Differs in case from the database file, so on a case-sensitive file system the path names no
  // existing file.
  EXPECT_FALSE(pDBOperation->ImportDB(HomeFile("transcoderdevice")));

  EXPECT_EQ(m_pPlugin->GetAbstractManagerUI(), nullptr);
  m_pPlugin->InitUI();
  m_pPlugin->UninitUI();
  // Cycling the UI does not create a manager UI object; the getter stays null.
  EXPECT_EQ(m_pPlugin->GetAbstractManagerUI(), nullptr);
  m_pPlugin->Uninit();
  // After Uninit every getter returns null again.
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractEventManager(), nullptr);
}

TEST_F(PluginLoadTest, FailedDatabaseCheckStopsInitWithAFatalRecord) {
  QFile file(HomeFile("TranscoderDevice"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Plain text in the database file's place, so Init cannot open it as SQLite.
  file.write("this is not an SQLite database, just some text that fills a page......");
  file.close();

  EXPECT_FALSE(m_pPlugin->Init());
  EXPECT_EQ(m_pPlugin->GetAbstractTranscoderDeviceManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractEventManager(), nullptr);
  EXPECT_EQ(m_pPlugin->GetAbstractDBOperation(), nullptr);

  const QByteArray log = ReadLog();
  const int iAt = log.indexOf("InitDatabase error, msg: ");
  ASSERT_GE(iAt, 0) << log.toStdString();
  // lastIndexOf searches backwards from the message, so FATAL must appear on or before it; the
  // reason must appear after it.
  EXPECT_NE(log.lastIndexOf("FATAL", iAt), -1) << log.toStdString();
  EXPECT_NE(log.indexOf("not a readable SQLite database", iAt), -1) << log.toStdString();
  // Uninit must still be callable after a failed Init.
  m_pPlugin->Uninit();
}

}  // namespace
