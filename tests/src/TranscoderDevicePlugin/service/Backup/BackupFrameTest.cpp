// The "Back up..." and "Restore..." buttons of the configuration frame: the device work runs
// under the frame's wait animation, the preview lists the plan before anything is written,
// and the results reach the "Information" list box and the frame's table.

#include <Corelib/FileUtil.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "BackupTestSupport.h"
#include "EventLoopProbe.h"
#include "ModalAnswers.h"
#include "SanitizerBuild.h"
#include "TranscoderConfig/Backup/RestorePreviewDlg.h"
#include "TranscoderConfig/Backup/TranscoderCfgBackup.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "service/Backup/BackupJobs.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;
using VorlanGUIToolkit::CInformationDlg;
using VorlanGUIToolkit::CWarningDlg;

class BackupFrameTest : public CBackupTest {
 protected:
  std::unique_ptr<CTranscoderCfgFrame> Open(int iDevice) {
    auto pFrame = std::make_unique<CTranscoderCfgFrame>(m_vecDevices[static_cast<size_t>(iDevice)]);
    pFrame->show();
    m_modelCheck.Attach(pFrame->findChild<QTableView*>("m_pTableViewTranscoderStream")->model());
    m_modelCheck.Attach(pFrame->findChild<QTreeView*>("m_pTreeView_Camera")->model());
    EXPECT_TRUE(Idle(pFrame.get()));
    return pFrame;
  }
  static bool Idle(CTranscoderCfgFrame* pFrame) {
    const bool bIdle = PumpUntil([&] { return !pFrame->IsBusy(); }, 15000);
    QCoreApplication::processEvents();
    return bIdle;
  }
};

TEST_F(BackupFrameTest, BackUpThenRestoreThroughThePreview) {
  FillDeviceA();
  auto pFrameA = Open(0);
  auto* pBtnBackup = pFrameA->findChild<QAbstractButton*>("m_pBtnBackup");
  ASSERT_NE(pBtnBackup, nullptr);
  EXPECT_EQ(pBtnBackup->text(), "Back up...");
  EXPECT_EQ(pFrameA->findChild<QAbstractButton*>("m_pBtnRestore")->text(), "Restore...");
  auto* pBackupA = pFrameA->findChild<CTranscoderCfgBackup*>();
  ASSERT_TRUE(pBackupA->StartBackup(Path("frame.json"), "frame phrase"));
  EXPECT_TRUE(pFrameA->IsBusy());
  ASSERT_TRUE(Idle(pFrameA.get()));
  ASSERT_TRUE(QFile::exists(Path("frame.json")));
  pFrameA.reset();

  auto pFrameB = Open(1);
  auto* pBackupB = pFrameB->findChild<CTranscoderCfgBackup*>();
  std::vector<RestoreResult> vecPreview;
  int iHeldWhilePreviewing = -1;
  pBackupB->fnConfirmPreview = [&](const std::vector<RestoreResult>& vecPlan,
                                   const std::vector<std::string>& vecWithout) {
    vecPreview = vecPlan;
    iHeldWhilePreviewing = static_cast<int>(StreamIDs(1).size());
    // The dialog the user sees lists the same plan.
    CRestorePreviewDlg dialog(vecPlan, vecWithout, "Backup-1");
    EXPECT_EQ(dialog.List()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(0), "Create");
    EXPECT_TRUE(dialog.findChild<QLabel*>("m_pLabelRestoreSummary")
                    ->text()
                    .contains("3 stream ID(s) will be created, 0 changed, 0 left alone"));
    return true;
  };
  CWarningDlg::ClearShownMessages();
  ASSERT_TRUE(pBackupB->StartRestore(Path("frame.json"), "frame phrase"));
  ASSERT_TRUE(PumpUntil([&] { return !vecPreview.empty() && !pFrameB->IsBusy(); }, 15000));
  ASSERT_TRUE(Idle(pFrameB.get()));
  EXPECT_EQ(iHeldWhilePreviewing, 0);  // nothing written before the preview was confirmed
  EXPECT_EQ(Held(1), Held(0));
  auto* pTable = pFrameB->findChild<QTableView*>("m_pTableViewTranscoderStream");
  EXPECT_EQ(pTable->model()->rowCount(), 3);
  const auto vecShown = CWarningDlg::ShownMessages();
  ASSERT_FALSE(vecShown.isEmpty());
  EXPECT_EQ(vecShown.last().strTitle, "Information");
  EXPECT_EQ(vecShown.last().listLines.size(), 3);
  EXPECT_TRUE(vecShown.last().listLines.first().endsWith(": created"));

  // A declined preview writes nothing; a wrong passphrase is told, nothing written either.
  const int iCalls = SetCalls(2, "6018");
  auto pFrameC = Open(2);
  auto* pBackupC = pFrameC->findChild<CTranscoderCfgBackup*>();
  bool bAsked = false;
  pBackupC->fnConfirmPreview = [&](const auto&, const auto&) { return !(bAsked = true); };
  ASSERT_TRUE(pBackupC->StartRestore(Path("frame.json"), "frame phrase"));
  ASSERT_TRUE(PumpUntil([&] { return bAsked && !pFrameC->IsBusy(); }, 15000));
  ASSERT_TRUE(pBackupC->StartRestore(Path("frame.json"), "not the phrase"));
  ASSERT_TRUE(Idle(pFrameC.get()));
  EXPECT_TRUE(CWarningDlg::ShownMessages().last().listLines.first().contains("wrong passphrase"));
  // An error box, with the error's icon (never the information's).
  EXPECT_EQ(CWarningDlg::ShownMessages().last().eKind, CWarningDlg::EMessageKind::kError);
  EXPECT_EQ(SetCalls(2, "6018"), iCalls);
  EXPECT_TRUE(StreamIDs(2).empty());
}

// A restore in the dialog: the table and its count follow what the device then holds (a
// stream ID without an entity listed as "not managed"), and the operation log has one line
// per stream ID written, logged as a restore, the one without a name by its stream ID.
TEST_F(BackupFrameTest, ARestoreIsCountedAndLoggedOncePerStreamID) {
  FillDeviceA();
  BackUp(Path("three.json"), "");
  AddStreamWithoutEntity(0, "Unnamed4");
  BackUp(Path("four.json"), "");
  auto pFrame = Open(1);
  auto* pCount = pFrame->findChild<QLabel*>("m_pLabelTranscoderStream");
  CTranscoderStreamIDInfoMgrModel* pModel = pFrame->GetStreamIDModel();
  auto* pBackup = pFrame->findChild<CTranscoderCfgBackup*>();
  pBackup->fnConfirmPreview = [](const auto&, const auto&) { return true; };
  const auto Restore = [&](const char* szFile) {
    CWarningDlg::ClearShownMessages();
    ASSERT_TRUE(pBackup->StartRestore(Path(szFile), ""));
    ASSERT_TRUE(PumpUntil(
        [&] { return !CWarningDlg::ShownMessages().isEmpty() && !pFrame->IsBusy(); }, 15000));
    ASSERT_TRUE(Idle(pFrame.get()));
  };
  const int iLogFrom = PanelModel::CPublicClientController::Instance()->GetOperationLog().size();
  EXPECT_EQ(pCount->text(), "Transcoder Stream(0)");

  Restore("three.json");
  EXPECT_EQ(pModel->rowCount(), 3);
  EXPECT_EQ(pCount->text(), "Transcoder Stream(3)");

  Restore("four.json");
  EXPECT_EQ(StreamIDs(1).size(), 4u);
  ASSERT_EQ(pModel->rowCount(), 4);
  EXPECT_EQ(pModel->UnmanagedIDOfRow(3), "Unnamed4");
  EXPECT_EQ(pCount->text(), "Transcoder Stream(4)");

  // Three created by the first restore, one by the second (which left three alone).
  const QStringList listRestored = LoggedTexts(iLogFrom, 2206);
  ASSERT_EQ(listRestored.size(), 4) << listRestored.join('\n').toStdString();
  EXPECT_EQ(listRestored.filter("Hall entrance, 'left'_").size(), 1);
  EXPECT_EQ(listRestored.last(), "Restore stream ID Unnamed4 to transcoder Backup-1");
  for (int iType : {2203, 2204, 2207}) {
    EXPECT_TRUE(LoggedTexts(iLogFrom, iType).isEmpty()) << iType;
  }
}

// A restore whose answer was lost: the "Information" list and the table show what the
// device holds (read again through a login of its own, the first one died with the answer).
TEST_F(BackupFrameTest, ALostAnswerIsReportedAsWhatTheDeviceHolds) {
  FillDeviceA();
  BackUp(Path("lost.json"), "");
  auto pFrame = Open(1);
  auto* pBackup = pFrame->findChild<CTranscoderCfgBackup*>();
  pBackup->fnConfirmPreview = [](const auto&, const auto&) { return true; };
  ASSERT_EQ(m_sim.Control("reply-fault 1 drop-payload set-device-config"), "ok");
  CWarningDlg::ClearShownMessages();
  ASSERT_TRUE(pBackup->StartRestore(Path("lost.json"), ""));
  ASSERT_TRUE(PumpUntil(
      [&] { return !CWarningDlg::ShownMessages().isEmpty() && !pFrame->IsBusy(); }, 20000));
  const QStringList listLines = CWarningDlg::ShownMessages().last().listLines;
  EXPECT_EQ(listLines.filter(QRegularExpression(": created$")).size(), 2)
      << listLines.join('\n').toStdString();
  EXPECT_EQ(listLines.filter(": refused: ").size(), 1) << listLines.join('\n').toStdString();
  EXPECT_EQ(StreamIDs(1).size(), 2u);
  CTranscoderStreamIDInfoMgrModel* pModel = pFrame->GetStreamIDModel();
  ASSERT_EQ(pModel->rowCount(), 2);
  for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
    EXPECT_NE(pModel->GetRowConfig(pModel->index(iRow, 0)), nullptr) << iRow;  // read again
  }
}

TEST_F(BackupFrameTest, GuiKeepsTurningWhileASlowDeviceIsRestored) {
  FillDeviceA();
  BackUp(Path("slow.json"), "");
  auto pFrame = Open(1);
  auto* pBackup = pFrame->findChild<CTranscoderCfgBackup*>();
  pBackup->fnConfirmPreview = [](const auto&, const auto&) { return true; };

  constexpr int kDelayMs = 400;
  ASSERT_EQ(m_sim.Control("delay 1 " + std::to_string(kDelayMs)), "ok");
  QElapsedTimer clock;
  clock.start();
  testsupport::CEventLoopProbe probe;
  ASSERT_TRUE(pBackup->StartRestore(Path("slow.json"), ""));
  ASSERT_TRUE(PumpUntil([&] { return StreamIDs(1).size() == 3 && !pFrame->IsBusy(); }, 30000));
  EXPECT_GE(clock.elapsed(), 4 * kDelayMs);  // the device answered slowly ...
  EXPECT_LT(probe.MaxOwnGapMs(), testsupport::GuiPauseBoundMs(50))
      << "in wall time " << probe.MaxGapMs() << " ms";  // ... and the window turned
  ASSERT_EQ(m_sim.Control("delay 1 0"), "ok");
  EXPECT_EQ(Held(1), Held(0));
}

// The restore preview lists the plan in its order and sorts by a click on a column's header
// (again: the other way); the next preview is sorted the same.
TEST_F(BackupFrameTest, RestorePreviewSortsByAColumnAndKeepsTheSort) {
  std::vector<RestoreResult> vecPlan(3);
  vecPlan[0].strStreamID = "Kq2";
  vecPlan[0].eOutcome = RestoreResult::kChanged;
  vecPlan[1].strStreamID = "Ab1";
  vecPlan[1].eOutcome = RestoreResult::kCreated;
  vecPlan[2].strStreamID = "Zz3";
  vecPlan[2].eOutcome = RestoreResult::kSkipped;
  const auto Shown = [](const CRestorePreviewDlg& dialog) {
    QStringList listIDs;
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i) {
      listIDs << dialog.List()->topLevelItem(i)->text(1);
    }
    return listIDs.join(',');
  };
  auto pDialog = std::make_unique<CRestorePreviewDlg>(vecPlan, std::vector<std::string>{}, "Dev-B");
  pDialog->show();
  EXPECT_TRUE(pDialog->findChild<QLabel*>("m_pLabelRestoreSummary")
                  ->text()
                  .contains("Dev-B: 1 stream ID(s) will be created, 1 changed, 0 left alone."));
  QTreeWidget* pList = pDialog->List();
  for (int iColumn = 0; iColumn < pList->columnCount(); ++iColumn) {
    EXPECT_FALSE(pList->headerItem()->toolTip(iColumn).isEmpty()) << iColumn;
  }
  EXPECT_EQ(Shown(*pDialog), "Kq2,Ab1,Zz3");  // the plan's order
  struct Case {
    int iColumn;  // clicked
    const char* szShown;
  };
  for (const Case& c : {Case{0, "Kq2,Ab1,Zz3"}, Case{1, "Ab1,Kq2,Zz3"}, Case{1, "Zz3,Kq2,Ab1"}}) {
    QHeaderView* pHeader = pList->header();
    QTest::mouseClick(
        pHeader->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(pHeader->sectionViewportPosition(c.iColumn) + pHeader->sectionSize(c.iColumn) / 2,
               pHeader->height() / 2));
    EXPECT_EQ(Shown(*pDialog), c.szShown) << c.iColumn;  // "Change", "Create", "Skip"
  }
  pDialog->reject();
  pDialog = std::make_unique<CRestorePreviewDlg>(vecPlan, std::vector<std::string>{}, "Dev-B");
  EXPECT_EQ(Shown(*pDialog), "Zz3,Kq2,Ab1");
  EXPECT_EQ(pDialog->List()->header()->sortIndicatorSection(), 1);
}

// A backup's file dialog starts in the data directory's backups/, then in the folder used
// last; a passphrase is entered twice, two that differ are refused with a warning and asked
// again; the notice of a backup made names its file.
TEST_F(BackupFrameTest, BackupAsksThePassphraseTwiceAndStartsInTheFolderUsedLast) {
  FillDeviceA();
  auto pFrame = Open(0);
  auto* pBackup = pFrame->findChild<CTranscoderCfgBackup*>();
  const QString strBackups =
      QDir(QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) + "backups")
          .absolutePath();
  const QString strLastFolder = QDir(m_dir.path()).absolutePath();
  using Step = testsupport::CModalAnswers::Step;
  const auto ChooseFile = [](const QString& strFolder, const QString& strFile) -> Step {
    return [strFolder, strFile](QWidget* pModal) {
      auto* pDialog = qobject_cast<QFileDialog*>(pModal);
      if (pDialog == nullptr) {
        return false;
      }
      EXPECT_EQ(pDialog->directory().absolutePath(), strFolder);
      pDialog->selectFile(strFile);
      QMetaObject::invokeMethod(pDialog, "accept");
      return true;
    };
  };
  // |szPhrase| null: cancel.
  const auto Enter = [](const char* szPrompt, const char* szPhrase) -> Step {
    return [szPrompt, szPhrase](QWidget* pModal) {
      auto* pDialog = qobject_cast<QInputDialog*>(pModal);
      if (pDialog == nullptr) {
        return false;
      }
      EXPECT_TRUE(pDialog->labelText().contains(szPrompt)) << pDialog->labelText().toStdString();
      EXPECT_EQ(pDialog->textEchoMode(), QLineEdit::Password);
      if (szPhrase == nullptr) {
        pDialog->reject();
      } else {
        pDialog->setTextValue(szPhrase);
        pDialog->accept();
      }
      return true;
    };
  };
  const char* kFirst = "encrypts the camera credentials";
  const char* kAgain = "again";
  struct Case {
    const char* szName;
    const char* szFile;
    std::vector<Step> vecSteps;
    bool bMade;
    bool bWarned;
  };
  const std::vector<Case> vecCases = {
      {"two that differ: refused, asked again, cancelled",
       "first.json",
       {ChooseFile(strBackups, Path("first.json")), Enter(kFirst, "phrase-1"),
        Enter(kAgain, "phrase-2"), Enter(kFirst, nullptr)},
       false,
       true},
      {"the same twice: made",
       "second.json",
       {ChooseFile(strLastFolder, Path("second.json")), Enter(kFirst, "phrase-1"),
        Enter(kAgain, "phrase-1")},
       true,
       false},
      {"none: asked once, made",
       "third.json",
       {ChooseFile(strLastFolder, Path("third.json")), Enter(kFirst, "")},
       true,
       false},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    CWarningDlg::ClearShownMessages();
    testsupport::CModalAnswers answers(c.vecSteps);
    pBackup->OnBtnBackupClicked();
    ASSERT_TRUE(Idle(pFrame.get()));
    EXPECT_EQ(answers.StepsDone(), c.vecSteps.size());
    EXPECT_EQ(QFile::exists(Path(c.szFile)), c.bMade);
    const auto listShown = CWarningDlg::ShownMessages();
    EXPECT_EQ(listShown.size(), c.bWarned ? 1 : 0);
    if (c.bWarned && !listShown.isEmpty()) {
      EXPECT_EQ(listShown.first().strTitle, "Warning");
      EXPECT_TRUE(listShown.first().strText.contains("do not match"));
    }
    if (c.bMade) {
      EXPECT_EQ(CInformationDlg::LastTexts().last(),
                QString("Backup of 3 stream ID(s) saved to %1.")
                    .arg(QDir::toNativeSeparators(Path(c.szFile))));
    }
  }
}

}  // namespace
}  // namespace pagetest
