/*
 * Builds the main window as a splitter, with a navigation tree on the left and a page stack on the
 * right. The stack always holds the notice label and, once SetPluginPage receives a page, that
 * page as well. Whenever there is no page, the tree shows the one-entry fallback model and the
 * stack shows the notice. TakePluginPage undoes SetPluginPage. The window size is read from and
 * saved to ui-layout.ini in the executable's directory.
 */
#include "MainWindow.h"

#include <Corelib/FileUtil.h>

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

namespace VorlanClient {

namespace {

// The plug-in keeps its dialogs' sizes in the same file under windows/.
const QString kSizeKey = QStringLiteral("windows/MainWindow");

QString LayoutFilePath() {
  // The file name is appended directly to the directory string.
  return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) +
         QStringLiteral("ui-layout.ini");
}

}  // namespace

QSize CMainWindow::RememberedSize(const QSize& sizeDefault) {
  const QSize sizeKept = QSettings(LayoutFilePath(), QSettings::IniFormat).value(kSizeKey).toSize();
  // A missing key gives an invalid size, and a stored 0x600 is empty. Both fall back to the
  // default.
  return sizeKept.isValid() && !sizeKept.isEmpty() ? sizeKept : sizeDefault;
}

CMainWindow::CMainWindow(QWidget* pParent) : QMainWindow(pParent) {
  setWindowTitle(tr("Vorlan Client - Device Management"));

  auto* pSplitter = new QSplitter(Qt::Horizontal, this);
  m_pTreeViewNavigation = new QTreeView(pSplitter);
  m_pTreeViewNavigation->setObjectName(QStringLiteral("m_pTreeViewNavigation"));
  m_pTreeViewNavigation->setHeaderHidden(true);
  m_pTreeViewNavigation->setRootIsDecorated(false);
  m_pTreeViewNavigation->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pTreeViewNavigation->setMinimumWidth(160);
  m_pTreeViewNavigation->setAccessibleName(tr("Navigation"));
  m_pTreeViewNavigation->setToolTip(tr("The areas of device management; select one to show it."));

  m_pStackedPages = new QStackedWidget(pSplitter);
  m_pLabelNoPage =
      new QLabel(tr("The transcoder device page is not available: the plug-in has not built it."),
                 m_pStackedPages);
  m_pLabelNoPage->setAlignment(Qt::AlignCenter);
  m_pLabelNoPage->setWordWrap(true);
  m_pStackedPages->setAccessibleName(tr("Device management"));
  m_pStackedPages->addWidget(m_pLabelNoPage);

  pSplitter->addWidget(m_pTreeViewNavigation);
  pSplitter->addWidget(m_pStackedPages);
  // Only the page side grows when the window is resized, so the tree keeps its width.
  pSplitter->setStretchFactor(0, 0);
  pSplitter->setStretchFactor(1, 1);
  pSplitter->setSizes({200, 1080});
  setCentralWidget(pSplitter);

  // The model is parented to the window, so it survives being swapped out for the plug-in's model.
  m_pModelFallback = new QStandardItemModel(this);
  auto* pItem = new QStandardItem(tr("Transcoder Device"));
  pItem->setEditable(false);
  m_pModelFallback->appendRow(pItem);
  ShowFallbackNavigation();
  connect(m_pTreeViewNavigation, &QTreeView::clicked, this, &CMainWindow::OnNavigationClicked);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::SetPluginPage(QStandardItemModel* pNavigationModel, QWidget* pPage) {
  // A null page makes any model passed in be ignored.
  if (pPage == nullptr) {
    ShowFallbackNavigation();
    return;
  }
  m_pPluginPage = pPage;
  m_pStackedPages->addWidget(pPage);
  // A page without its own model is listed under the fallback entry.
  m_pTreeViewNavigation->setModel(pNavigationModel != nullptr ? pNavigationModel
                                                              : m_pModelFallback);
  // Selects the first entry, so the tree and the shown page agree.
  m_pTreeViewNavigation->setCurrentIndex(m_pTreeViewNavigation->model()->index(0, 0));
  m_pStackedPages->setCurrentWidget(pPage);
}

QWidget* CMainWindow::TakePluginPage() {
  QWidget* pPage = m_pPluginPage;
  m_pPluginPage = nullptr;
  ShowFallbackNavigation();
  if (pPage != nullptr) {
    // removeWidget does not delete the page. Dropping the parent keeps the window's destruction
    // from deleting it, and the caller then owns it.
    m_pStackedPages->removeWidget(pPage);
    pPage->setParent(nullptr);
  }
  return pPage;
}

void CMainWindow::ShowFallbackNavigation() {
  m_pTreeViewNavigation->setModel(m_pModelFallback);
  m_pTreeViewNavigation->setCurrentIndex(m_pModelFallback->index(0, 0));
  m_pStackedPages->setCurrentWidget(m_pLabelNoPage);
}

void CMainWindow::OnNavigationClicked() {
  // Every entry of the device-management area belongs to the one transcoder page.
  m_pStackedPages->setCurrentWidget(m_pPluginPage != nullptr ? m_pPluginPage : m_pLabelNoPage);
}

void CMainWindow::closeEvent(QCloseEvent* pEvent) {
  // The flag saves the size and emits SignalClosing only once, even if a close event arrives
  // again.
  if (!m_bClosing) {
    m_bClosing = true;
    // The normal size, also of a maximised window, so that the next start is not maximised
    // into a window of the screen's size.
    QSettings(LayoutFilePath(), QSettings::IniFormat)
        .setValue(kSizeKey, isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    emit SignalClosing();
  }
  pEvent->accept();
}

}  // namespace VorlanClient
