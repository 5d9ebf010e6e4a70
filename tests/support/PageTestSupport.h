#pragma once
// The plug-in's runtime as Init leaves it (PageMain.cpp): a temporary data directory with the
// checked database, the network data hub, the running work-thread loop and the loaded device
// manager. Each page test gets a data directory of its own, with the work-thread loop and the
// device manager started on it, and a fresh, shown page whose item models (the device list,
// the online list, the navigation) run under the model tester for the whole test.

#include <gtest/gtest.h>
#include <vorlan/Types.h>

#include <QModelIndex>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "DeviceManage/AddTranscoderDialog.h"
#include "DeviceManage/TranscoderDeviceMgrFrame.h"
#include "ItemModelCheck.h"
#include "PluginDatabaseHome.h"

class QAbstractItemView;
class QTimer;
class QWidget;

class QTreeView;

namespace pagetest {

// Starts the work-thread loop and loads the device manager from the current data directory.
void StartPluginRuntime();
// Stops the work-thread loop, shuts the device manager down and lets its records be delivered.
void StopPluginRuntime();

// Pumps the GUI thread's events until |fnCondition| holds; false after |iTimeoutMs|.
bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs = 10000);

// Runs |fnInteract| on the add/modify dialog as soon as it is the modal widget (the caller
// then starts what opens it with exec()). |pbOpened|, when given, is set on opening. The
// watch ends with the returned timer.
std::unique_ptr<QTimer> WhenDialogOpens(
    const std::function<void(TranscoderDevicePlugin::CAddTranscoderDialog*)>& fnInteract,
    bool* pbOpened = nullptr);

// Replaces the text of the dialog's field |strName| as typed.
void TypeInto(QWidget* pDialog, const char* szName, const QString& strText);
void ClickConfirm(TranscoderDevicePlugin::CAddTranscoderDialog* pDialog);

// Stores devices through the manager (not logged in) at 127.0.0.99, ports from |iFirstPort|.
void CreateStoredDevices(int iCount, int iFirstPort = 20000, const QString& strPrefix = "Dev-");

// Makes the camera |idItem| (or, with |bArea|, the encode group |idItem|) the current item of
// the configuration dialog's camera tree; false when the tree has no such item.
bool SelectInCameraTree(QTreeView* pTree, vorlan::ID idItem, bool bArea);

// Whether the item's decoration is the image at |strPath|.
bool IconIs(const QModelIndex& miIndex, const QString& strPath);

class CPageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Recreates the page (as a restart of the host would).
  void RecreatePage();
  // Puts the page's item models under the model tester (RecreatePage does).
  void CheckPageModels();
  template <class T>
  T* Child(const char* szName) const {
    return m_pFrame->findChild<T*>(QString::fromLatin1(szName));
  }
  QAbstractItemView* DeviceView() const;
  int DeviceRows() const;
  // Waits until the management list shows |iRows| rows.
  bool WaitForDeviceRows(int iRows, int iTimeoutMs = 10000) const;
  // The management list's cell at proxy row |iRow|.
  QModelIndex Cell(int iRow, int iColumn) const;
  // Clicks the page's button |szName| (a dialog it opens must have been arranged for).
  void ClickButton(const char* szName);

  // Declared before the page: its models' testers go with them, the check after them.
  testsupport::CItemModelCheck m_modelCheck;
  std::unique_ptr<TranscoderDevicePlugin::CTranscoderDeviceMgrFrame> m_pFrame;

 private:
  std::unique_ptr<testsupport::CPluginDatabaseHome> m_pHome;
};

}  // namespace pagetest
