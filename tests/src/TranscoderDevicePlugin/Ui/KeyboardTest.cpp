// The page and the configuration dialog with the keyboard alone: a transcoder added, modified,
// its configuration opened, cameras imported and a stream ID saved, a profile applied to its
// stream IDs, by keys pressed on the
// focused widget (Tab to move, Space and Return to press, the page's own keys), against
// transcoder-sim.

#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <vector>

#include "DeviceManage/AddTranscoderDialog.h"
#include "DeviceManage/Fleet/FleetConfigDlg.h"
#include "DeviceManage/Fleet/FleetResultModel.h"
#include "ModalWatch.h"
#include "TextFitCheck.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "UiScenes.h"
#include "service/Profiles/ProfileFile.h"

namespace uitest {
namespace {

using namespace TranscoderDevicePlugin;
using testsupport::ModalNamed;
using testsupport::ModalOfClass;
using testsupport::RunWithModal;
using testsupport::WaitFor;
using VorlanGUIToolkit::CWarningDlg;

// Tab presses to reach a widget before giving up.
constexpr int kMaxTabs = 80;

void Activate(QWidget* pWindow) {
  pWindow->activateWindow();
  QApplication::setActiveWindow(pWindow);
  EXPECT_TRUE(QTest::qWaitForWindowActive(pWindow, 2000));
}

// Presses |eKey| on the focused widget.
void Press(Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier) {
  QWidget* pFocus = QApplication::focusWidget();
  ASSERT_NE(pFocus, nullptr) << "nothing has the focus for key " << static_cast<int>(eKey);
  QTest::keyClick(pFocus, eKey, eModifiers);
}

bool FocusIsIn(QWidget* pWindow, const char* szName) {
  for (QWidget* p = QApplication::focusWidget(); p != nullptr && p != pWindow;
       p = p->parentWidget()) {
    if (p->objectName() == QLatin1String(szName)) {
      return true;
    }
  }
  return false;
}

// Presses Tab in |pWindow| until the widget named |szName| (or a part of it) has the focus.
::testing::AssertionResult TabTo(QWidget* pWindow, const char* szName) {
  QStringList listPassed;
  // The offscreen platform activates every window it shows, a corner notice (shown without
  // activating) too; on a desktop the window the operator works in keeps the keyboard.
  if (QApplication::activeWindow() != pWindow) {
    QApplication::setActiveWindow(pWindow);
  }
  for (int i = 0; i < kMaxTabs; ++i) {
    if (FocusIsIn(pWindow, szName)) {
      return ::testing::AssertionSuccess();
    }
    QWidget* pFocus = QApplication::focusWidget();
    const QString strFocus =
        pFocus != nullptr ? testsupport::WidgetName(pFocus) : QStringLiteral("(none)");
    if (listPassed.isEmpty() || listPassed.last() != strFocus) {
      listPassed.append(strFocus);
    }
    QTest::keyClick(pFocus != nullptr ? pFocus : pWindow, Qt::Key_Tab);
  }
  return ::testing::AssertionFailure() << "Tab never reaches " << szName << "; it passes "
                                       << listPassed.join(QStringLiteral(", ")).toStdString();
}

// Replaces the text of the field |szName|, reached with Tab, by typing.
void TypeField(QWidget* pWindow, const char* szName, const QString& strText) {
  ASSERT_TRUE(TabTo(pWindow, szName));
  Press(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), strText);
}

// Answers every message box that opens with Return, as an operator confirming it would.
class CBoxAnswerer {
 public:
  CBoxAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
      if (pBox == nullptr) {
        return;
      }
      m_listAnswered.append(pBox->windowTitle());
      QWidget* pFocus = QApplication::focusWidget();
      QTest::keyClick(pFocus != nullptr && pFocus->window() == pBox ? pFocus : pBox,
                      Qt::Key_Return);
    });
    m_timer.start();
  }
  const QStringList& Answered() const { return m_listAnswered; }

 private:
  QTimer m_timer;
  QStringList m_listAnswered;
};

class KeyboardTest : public CUiSceneTest {
 protected:
  void SetUp() override { SetUpScene(QString(), false); }

  // The device list has the focus, its first row selected.
  void FocusFirstDevice() {
    Activate(m_pFrame.get());
    ASSERT_TRUE(TabTo(m_pFrame.get(), "m_pTableViewTranscoderDevice"));
    Press(Qt::Key_Home, Qt::ControlModifier);
    if (!DeviceView()->selectionModel()->isRowSelected(0, QModelIndex())) {
      Press(Qt::Key_Space);
    }
    ASSERT_TRUE(DeviceView()->selectionModel()->isRowSelected(0, QModelIndex()))
        << "Ctrl+Home and Space select no device";
  }

  // Opens the add/modify dialog with |eKey| and types |vecFields| there, then presses Return;
  // false when no dialog opened. |pbAccepted| tells whether Return confirmed it.
  bool InDeviceDialog(Qt::Key eKey, const std::vector<std::pair<const char*, QString>>& vecFields,
                      bool* pbAccepted) {
    const auto result =
        RunWithModal([&] { Press(eKey); }, ModalOfClass<CAddTranscoderDialog>(),
                     [&](QWidget* pDialog) {
                       for (const auto& field : vecFields) {
                         TypeField(pDialog, field.first, field.second);
                       }
                       Press(Qt::Key_Return);
                       *pbAccepted = !pDialog->isVisible() &&
                                     static_cast<QDialog*>(pDialog)->result() == QDialog::Accepted;
                     });
    return result.bOpened;
  }

  QString ShownName(int iRow) const { return Cell(iRow, 0).data().toString(); }
};

TEST_F(KeyboardTest, AddModifyImportAndSaveWithKeysAlone) {
  CBoxAnswerer answerer;
  Activate(m_pFrame.get());

  // Add: Tab to "Add device", Space, the fields typed, Return.
  ASSERT_TRUE(TabTo(m_pFrame.get(), "m_pBtnAdd"));
  bool bAccepted = false;
  ASSERT_TRUE(InDeviceDialog(Qt::Key_Space,
                             {{"m_pLineEditDevName", QStringLiteral("Transcoder North-01")},
                              {"m_pIpLEdit", QStringLiteral("127.0.0.1")},
                              {"m_pPortLEdit", QString::number(m_sim.DevicePort(0))},
                              {"m_pUserNameLEdit", QStringLiteral("admin")},
                              {"m_pPasswordLEdit", QString::fromLatin1(kSimPassword)}},
                             &bAccepted))
      << "Space on Add device opened no dialog";
  ASSERT_TRUE(bAccepted) << "Return did not confirm the add dialog";
  ASSERT_TRUE(WaitForDeviceRows(1));
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  ASSERT_EQ(vecDevices.size(), 1u);
  m_srDevice = vecDevices.front();
  ASSERT_TRUE(WaitFor([&] { return m_srDevice->GetUserID() >= 0; })) << "the device is offline";

  // Modify with F2; Enter opens Modify as well, Escape leaves it.
  ASSERT_NO_FATAL_FAILURE(FocusFirstDevice());
  bAccepted = false;
  EXPECT_TRUE(InDeviceDialog(
      Qt::Key_F2, {{"m_pLineEditDevName", QStringLiteral("Transcoder North-02")}}, &bAccepted))
      << "F2 on the device list opened no Modify dialog";
  if (bAccepted) {
    EXPECT_TRUE(pagetest::PumpUntil([&] { return ShownName(0) == "Transcoder North-02"; }))
        << "the list shows " << ShownName(0).toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(FocusFirstDevice());
  bool bClosed = false;
  const auto modify =
      RunWithModal([&] { Press(Qt::Key_Return); }, ModalOfClass<CAddTranscoderDialog>(),
                   [&](QWidget* pDialog) {
                     Press(Qt::Key_Escape);
                     bClosed = !pDialog->isVisible();
                   });
  EXPECT_TRUE(modify.bOpened) << "Enter on the device list opened no Modify dialog";
  EXPECT_TRUE(!modify.bOpened || bClosed) << "Escape did not close Modify";

  // The configuration with Ctrl+Return: the first encode group imported, the first stream ID
  // renamed and saved.
  ASSERT_NO_FATAL_FAILURE(FocusFirstDevice());
  int iRowsImported = -1;
  QStringList listNames;
  const auto config = RunWithModal(
      [&] { Press(Qt::Key_Return, Qt::ControlModifier); }, ModalOfClass<CTranscoderCfgFrame>(),
      [&](QWidget* pWindow) {
        auto* pCfg = static_cast<CTranscoderCfgFrame*>(pWindow);
        ASSERT_TRUE(WaitIdle(pCfg));
        ASSERT_TRUE(TabTo(pCfg, "m_pTreeView_Camera"));
        Press(Qt::Key_Home);
        ASSERT_TRUE(TabTo(pCfg, "m_pBtnImportSelect"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(WaitIdle(pCfg));
        auto* pTable = pCfg->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
        iRowsImported = pTable->model()->rowCount();
        ASSERT_TRUE(TabTo(pCfg, "m_pTableViewTranscoderStream"));
        Press(Qt::Key_Home, Qt::ControlModifier);
        if (pTable->selectionModel()->selectedRows().size() != 1) {
          Press(Qt::Key_Space);
        }
        TypeField(pCfg, "m_pLineEditStreamIDName", QStringLiteral("Lobby Main"));
        ASSERT_TRUE(TabTo(pCfg, "m_pBtnSave"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(WaitIdle(pCfg));
        for (int iRow = 0; iRow < pTable->model()->rowCount(); ++iRow) {
          for (int iColumn = 0; iColumn < pTable->model()->columnCount(); ++iColumn) {
            listNames.append(pTable->model()->index(iRow, iColumn).data().toString());
          }
        }
        Press(Qt::Key_Escape);
        EXPECT_FALSE(pCfg->isVisible()) << "Escape did not close the configuration dialog";
      },
      60000);
  ASSERT_TRUE(config.bOpened) << "Ctrl+Return on the device list opened no configuration dialog";
  EXPECT_EQ(iRowsImported, 2) << "Space on Import Select imported the first group's 2 cameras";
  EXPECT_EQ(m_sim.StreamIDs(0).size(), 2u);
  EXPECT_TRUE(listNames.contains(QStringLiteral("Lobby Main")))
      << "the saved name is not shown: " << listNames.join(", ").toStdString();
  EXPECT_TRUE(answerer.Answered().isEmpty())
      << "message boxes: " << answerer.Answered().join(", ").toStdString();

  // Apply Profile: every stream ID checked, the profile applied (Return confirms), Escape
  // closes the window.
  TranscodeProfile profile;
  profile.strName = "Lobby night";
  profile.mapParams = {{"iFrameInterval", 77}};
  BackupError error;
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  const std::vector<std::string> vecIDs = m_sim.StreamIDs(0);
  ASSERT_FALSE(vecIDs.empty());
  const std::string strBefore = m_sim.Control("stream 0 " + vecIDs.front());
  ASSERT_NO_FATAL_FAILURE(FocusFirstDevice());
  ASSERT_TRUE(TabTo(m_pFrame.get(), "m_pBtnApplyProfile"));
  size_t nRows = 0;
  bool bFleetClosed = false;
  const auto fleet =
      RunWithModal([&] { Press(Qt::Key_Space); }, ModalNamed(QStringLiteral("m_pDlgFleetConfig")),
                   [&](QWidget* pWindow) {
                     auto* pDlg = static_cast<CFleetConfigDlg*>(pWindow);
                     ASSERT_TRUE(TabTo(pDlg, "m_pBtnFleetSelectAll"));
                     Press(Qt::Key_Space);
                     // Apply waits for the tree's stream IDs.
                     ASSERT_TRUE(WaitFor([&] { return pDlg->StreamTree()->IsReady(); }, 20000));
                     ASSERT_TRUE(TabTo(pDlg, "m_pBtnFleetApply"));
                     Press(Qt::Key_Space);
                     ASSERT_TRUE(WaitFor([&] { return !pDlg->IsRunning(); }, 20000));
                     nRows = pDlg->ResultModel()->Rows().size();
                     // The offscreen platform leaves no window active after the
                     // question; a desktop gives the keyboard back to the window.
                     QApplication::setActiveWindow(pDlg);
                     Press(Qt::Key_Escape);
                     bFleetClosed = !pDlg->isVisible();
                   },
                   60000);
  ASSERT_TRUE(fleet.bOpened) << "Space on Apply Profile opened no window";
  EXPECT_EQ(nRows, vecIDs.size());
  EXPECT_TRUE(bFleetClosed) << "Escape did not close Apply Profile";
  EXPECT_EQ(answerer.Answered().size(), 1) << "the apply asked nothing";
  EXPECT_NE(m_sim.Control("stream 0 " + vecIDs.front()), strBefore) << "nothing was written";
}

}  // namespace
}  // namespace uitest
