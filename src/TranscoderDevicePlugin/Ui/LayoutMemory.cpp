/*
 * Keeps window sizes, header states, splitter states and folders in one INI file, under four key
 * groups, through a QSettings object shared by every function. Each Remember call first applies
 * the value saved under its key. It then installs an event filter or connects signals that write
 * the new value back on each change.
 */
#include "LayoutMemory.h"

#include <Corelib/FileUtil.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QObject>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <memory>

namespace TranscoderDevicePlugin {
namespace LayoutMemory {

namespace {

// Prefixes keep each kind in its own group: RememberWindow(w, "HelpViewer") reads and writes
// "windows/HelpViewer".
const QString kWindowGroup = QStringLiteral("windows/");
const QString kHeaderGroup = QStringLiteral("headers/");
const QString kSplitterGroup = QStringLiteral("splitters/");
const QString kFolderGroup = QStringLiteral("folders/");

QSettings& Settings() {
  // One object per data directory: QSettings caches the file and writes it back lazily. A
  // program that changes its data directory (the tests, one per case) gets the new one's file.
  static std::unique_ptr<QSettings> s_pSettings;
  static QString s_strPath;
  // The path is recomputed on every call. The old object is synced before it is replaced, so
  // writes still cached for the previous file reach that file.
  const QString strPath = SettingsFilePath();
  if (!s_pSettings || strPath != s_strPath) {
    if (s_pSettings) {
      s_pSettings->sync();
    }
    s_pSettings = std::make_unique<QSettings>(strPath, QSettings::IniFormat);
    s_strPath = strPath;
  }
  return *s_pSettings;
}

// Saves a window's size each time it is hidden (closed, accepted, rejected).
class CWindowSizeKeeper : public QObject {
 public:
  // Parented to the window, the keeper is deleted together with it.
  CWindowSizeKeeper(QWidget* pWindow, const QString& strKey)
      : QObject(pWindow), m_pWindow(pWindow), m_strKey(strKey) {}

  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pWatched == m_pWindow && pEvent->type() == QEvent::Hide) {
      Settings().setValue(kWindowGroup + m_strKey, m_pWindow->size());
    }
    // Returning false lets the hide event go on to the window.
    return false;
  }

 private:
  QWidget* m_pWindow;
  QString m_strKey;
};

// The view is re-sorted only when sorting is enabled and the header has an indicator; section -1
// means none.
void SortByIndicator(QAbstractItemView* pView, QHeaderView* pHeader) {
  if (auto* pTable = qobject_cast<QTableView*>(pView)) {
    if (pTable->isSortingEnabled() && pHeader->sortIndicatorSection() >= 0) {
      pTable->sortByColumn(pHeader->sortIndicatorSection(), pHeader->sortIndicatorOrder());
    }
  } else if (auto* pTree = qobject_cast<QTreeView*>(pView)) {
    if (pTree->isSortingEnabled() && pHeader->sortIndicatorSection() >= 0) {
      pTree->sortByColumn(pHeader->sortIndicatorSection(), pHeader->sortIndicatorOrder());
    }
  }
}

// Only table and tree views yield a header. For any other view RememberHeader returns without
// doing anything.
QHeaderView* HeaderOf(QAbstractItemView* pView) {
  if (auto* pTable = qobject_cast<QTableView*>(pView)) {
    return pTable->horizontalHeader();
  }
  if (auto* pTree = qobject_cast<QTreeView*>(pView)) {
    return pTree->header();
  }
  return nullptr;
}

}  // namespace

QString SettingsFilePath() {
  return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) +
         QStringLiteral("ui-layout.ini");
}

void RememberWindow(QWidget* pWindow, const QString& strKey) {
  if (pWindow == nullptr) {
    return;
  }
  const QSize sizeSaved = Settings().value(kWindowGroup + strKey).toSize();
  // A missing key converts to an invalid QSize, so on first use the window keeps the size it
  // already has.
  if (sizeSaved.isValid()) {
    // Never smaller than the layout needs, so that a remembered size cannot cut a text.
    pWindow->resize(sizeSaved.expandedTo(pWindow->minimumSizeHint()));
  }
  pWindow->installEventFilter(new CWindowSizeKeeper(pWindow, strKey));
}

void RememberHeader(QAbstractItemView* pView, const QString& strKey) {
  QHeaderView* pHeader = HeaderOf(pView);
  if (pHeader == nullptr) {
    return;
  }
  const QByteArray baSaved = Settings().value(kHeaderGroup + strKey).toByteArray();
  // restoreState refuses a state saved with another number of columns.
  if (!baSaved.isEmpty() && pHeader->restoreState(baSaved)) {
    // The rows are sorted by the indicator that was just restored.
    SortByIndicator(pView, pHeader);
  }
  const QString strSettingsKey = kHeaderGroup + strKey;
  // The lambda copies the key and the header pointer. Every resize step during a drag calls it,
  // but each call only updates the QSettings cache, which is written to the file later.
  const auto save = [pHeader, strSettingsKey]() {
    Settings().setValue(strSettingsKey, pHeader->saveState());
  };
  QObject::connect(pHeader, &QHeaderView::sectionResized, pHeader, save);
  QObject::connect(pHeader, &QHeaderView::sectionMoved, pHeader, save);
  QObject::connect(pHeader, &QHeaderView::sortIndicatorChanged, pHeader, save);
}

void RememberSplitter(QSplitter* pSplitter, const QString& strKey) {
  if (pSplitter == nullptr) {
    return;
  }
  const QByteArray baSaved = Settings().value(kSplitterGroup + strKey).toByteArray();
  // A state the splitter refuses leaves its current positions in place.
  if (!baSaved.isEmpty()) {
    pSplitter->restoreState(baSaved);
  }
  const QString strSettingsKey = kSplitterGroup + strKey;
  QObject::connect(pSplitter, &QSplitter::splitterMoved, pSplitter, [pSplitter, strSettingsKey]() {
    Settings().setValue(strSettingsKey, pSplitter->saveState());
  });
}

QString RememberedFolder(const QString& strKey, const QString& strDefault) {
  const QString strFolder = Settings().value(kFolderGroup + strKey).toString();
  // An empty stored value counts as none, so strDefault is returned.
  return strFolder.isEmpty() ? strDefault : strFolder;
}

void RememberFolder(const QString& strKey, const QString& strFolder) {
  // This only updates the cache, which QSettings writes out later or which is synced when the data
  // directory changes.
  Settings().setValue(kFolderGroup + strKey, strFolder);
}

}  // namespace LayoutMemory
}  // namespace TranscoderDevicePlugin
