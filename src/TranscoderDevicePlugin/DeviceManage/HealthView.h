#pragma once
// The health view of the management page: one row per transcoder with its state (colour and
// words), the reason, since when, failed and next tries, arming, maintenance, stream IDs,
// the last refused write and the last backup; sorted by any column, filtered by text and to
// the devices that are not healthy. A double-click (or Return) asks for the device's
// configuration; the Maintenance button and the context menu put a device in maintenance and
// take it out. Below, the alerts as a list of notices that the operator clears.
// Thread rules: GUI thread.

#include <vorlan/Types.h>

#include <QSortFilterProxyModel>
#include <QWidget>

#include "service/Health/HealthRecords.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableView;

namespace VorlanGUIToolkit {
class CFilterLineEdit;
}

namespace TranscoderDevicePlugin {

class CHealthService;
class CHealthTableModel;

// The rows the filters let through: text in any column, and only the unhealthy ones when
// asked.
class CHealthFilterProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit CHealthFilterProxy(QObject* pParent = nullptr);
  void SetUnhealthyOnly(bool bOn);
  void SetText(const QString& strText);

 protected:
  bool filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const override;

 private:
  bool m_bUnhealthyOnly = false;
  QString m_strText;
};

class CHealthView : public QWidget {
  Q_OBJECT

 public:
  // The alerts the list keeps; the oldest go first.
  static constexpr int kMaxNotices = 200;

  // |pService| must outlive the view.
  CHealthView(CHealthService* pService, QWidget* pParent = nullptr);
  ~CHealthView() override;

  QTableView* Table() const { return m_pTable; }
  CHealthTableModel* TableModel() const { return m_pTableModel; }
  QListWidget* Notices() const { return m_pNotices; }
  // The device of the current row; 0 for none.
  vorlan::ID CurrentDevice() const;
  // Makes the device's row current (when the filters show it).
  void SetCurrentDevice(vorlan::ID id);
  int NoticeCount() const;
  void ClearNotices();
  // Puts the current device in maintenance or takes it out.
  void ToggleMaintenance();
  // The search field takes the keyboard, its text selected.
  void FocusFilter();

 signals:
  // The operator asked to open the device (double-click, Return).
  void SignalOpenDevice(vorlan::ID id);
  void SignalCurrentDeviceChanged(vorlan::ID id);
  void SignalNoticesChanged(int iCount);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void BuildControls();
  // Widths that hold what each column can show (and its header).
  void SetColumnWidths();
  void OnEvent(const HealthEvent& event);
  void OnContextMenu(const QPoint& ptAt);
  void UpdateMaintenanceButton();
  static QString NoticeText(const HealthEvent& event);

  CHealthService* m_pService;
  CHealthTableModel* m_pTableModel = nullptr;
  CHealthFilterProxy* m_pProxy = nullptr;
  QCheckBox* m_pUnhealthyOnly = nullptr;
  VorlanGUIToolkit::CFilterLineEdit* m_pFilter = nullptr;
  QPushButton* m_pMaintenance = nullptr;
  QSplitter* m_pSplitter = nullptr;
  QTableView* m_pTable = nullptr;
  QLabel* m_pNoticesLabel = nullptr;
  QListWidget* m_pNotices = nullptr;
  QPushButton* m_pClear = nullptr;
};

}  // namespace TranscoderDevicePlugin
