// plugin-loader [plugin file]: loads the transcoder device plug-in like the host does,
// runs Init, InitUI, UninitUI and Uninit, and prints each step.

#include <Corelib/FileUtil.h>
#include <sqlite3.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPluginLoader>
#include <cstdio>

namespace {

// Returns the number of rows in the TranscoderDevice table of the file, opened read-only; -1 when
// the file cannot be opened or the query fails, for example when the table is missing.
int CountStoredDevices(const std::string& strPath) {
  sqlite3* pDb = nullptr;
  int iCount = -1;
  if (sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* pStmt = nullptr;
    if (sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM TranscoderDevice", -1, &pStmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(pStmt) == SQLITE_ROW) {
      iCount = sqlite3_column_int(pStmt, 0);
    }
    sqlite3_finalize(pStmt);
  }
  // sqlite3_close also runs after a failed open, releasing any handle that the open returned.
  sqlite3_close(pDb);
  return iCount;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QString strPluginPath =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TDP_DEFAULT_PLUGIN_PATH);

  QPluginLoader loader(strPluginPath);
  std::printf("plug-in: %s\n", qUtf8Printable(strPluginPath));
  std::printf("metadata: %s\n",
              QJsonDocument(loader.metaData()).toJson(QJsonDocument::Compact).constData());
  // instance() loads the library; the cast gives null when loading failed or the root object lacks
  // the plug-in interface, and both cases exit with code 1 after printing the loader's error.
  auto* pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(loader.instance());
  if (pPlugin == nullptr) {
    std::printf("load failed: %s\n", qUtf8Printable(loader.errorString()));
    return 1;
  }
  std::printf("plug-in name: %s\n", pPlugin->GetPluginName().c_str());

  // The database path is taken as the file TranscoderDevice in the executable's directory, the
  // same directory the log hint below names.
  const std::string strDatabase = Corelib::FileUtil::GetCurExeDirUtf8() + "TranscoderDevice";
  const bool bInit = pPlugin->Init();
  std::printf("Init: %s\n", bInit ? "true" : "false");
  std::printf("database: %s\n", strDatabase.c_str());
  if (!bInit) {
    std::printf("see the log in %s for the reason\n",
                Corelib::FileUtil::GetCurExeDirUtf8().c_str());
    // Exit codes: 1 when the plug-in does not load, 2 when Init fails, 0 after a full run.
    return 2;
  }
  std::printf("devices loaded: %d\n", CountStoredDevices(strDatabase));
  pPlugin->InitUI();
  std::printf("InitUI: done, management page %s\n",
              pPlugin->GetAbstractManagerUI() ? "created" : "not built yet");
  // Teardown runs in the reverse order of set-up: UninitUI, then Uninit, then unloading the
  // library.
  pPlugin->UninitUI();
  pPlugin->Uninit();
  std::printf("UninitUI, Uninit: done\n");
  loader.unload();
  return 0;
}
