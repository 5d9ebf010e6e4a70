#pragma once
// The client's main window: its device-management area lists the navigation entries of
// the plug-in's page on the left and shows the page on the right. Without a page it shows
// a "Transcoder Device" entry and a notice instead. Its size is kept across starts in the
// data directory's ui-layout.ini (key windows/MainWindow, beside the plug-in's layouts).
// GUI thread only.

#include <QMainWindow>
#include <QSize>

class QCloseEvent;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace VorlanClient {

class CMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainWindow(QWidget* pParent = nullptr);
  ~CMainWindow() override;

  // Shows the plug-in's page under its navigation entries. Either may be null: the window
  // then shows its own entry and the notice. The window becomes the page's parent.
  void SetPluginPage(QStandardItemModel* pNavigationModel, QWidget* pPage);
  // Hands the page back (without parent) so that it can be deleted before the plug-in
  // stops; null when there is none. The navigation falls back to the window's own entry.
  QWidget* TakePluginPage();

  // The size the window had when it was last closed, else |sizeDefault|.
  static QSize RememberedSize(const QSize& sizeDefault);

 signals:
  // The user (or the client itself) closes the window; emitted before it goes.
  void SignalClosing();

 protected:
  void closeEvent(QCloseEvent* pEvent) override;

 private:
  void OnNavigationClicked();
  void ShowFallbackNavigation();

  QTreeView* m_pTreeViewNavigation = nullptr;
  QStackedWidget* m_pStackedPages = nullptr;
  QLabel* m_pLabelNoPage = nullptr;
  QStandardItemModel* m_pModelFallback = nullptr;
  QWidget* m_pPluginPage = nullptr;
  bool m_bClosing = false;
};

}  // namespace VorlanClient
