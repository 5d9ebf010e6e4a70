// "Apply Profile..." of the management page on three simulated devices of different
// capabilities: the preview lists what the fleet run gives, the apply writes it (read back
// through the simulator's control port), a cancelled apply lists what it wrote, and the undo
// puts every record back, its progress shown as the apply's.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "DeviceManage/Fleet/FleetConfigDlg.h"
#include "DeviceManage/Fleet/FleetParamRead.h"
#include "DeviceManage/Fleet/FleetResultModel.h"
#include "DeviceManage/Fleet/FleetStreamTree.h"
#include "DeviceManage/Fleet/FleetTreeModel.h"
#include "DeviceManage/Fleet/ProfileEditDlg.h"
#include "ModalAnswers.h"
#include "ProfileFleetTestSupport.h"
#include "service/Profiles/ProfileFile.h"
#include "service/Profiles/ProfileSnapshot.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;
using VorlanGUIToolkit::CWarningDlg;

constexpr int kRunMs = 60000;

class FleetConfigDlgTest : public CProfileFleetTest {
 protected:
  void SetUp() override {
    CProfileFleetTest::SetUp();
    CWarningDlg::SetAutoAnswer(1);
    BackupError error;
    ASSERT_TRUE(CProfileFile::Save(SampleProfile(), error)) << error.Text().toStdString();
    OpenDialog();
  }
  // A new window on the sample profile with everything checked, its tree in.
  void OpenDialog() {
    m_pDlg = std::make_unique<CFleetConfigDlg>();
    m_pDlg->fnConfirm = [this](const QString& strQuestion) {
      m_lstQuestions.append(strQuestion);
      return true;
    };
    connect();
    ASSERT_TRUE(m_pDlg->SelectProfile(QStringLiteral("Sample")));
    // Asked before the tree is in: done once it is.
    m_pDlg->StreamTree()->SelectAll();
    ASSERT_TRUE(PumpUntil([&] { return m_pDlg->StreamTree()->IsReady(); }));
  }
  void TearDown() override {
    m_pDlg.reset();
    CWarningDlg::SetAutoAnswer(std::nullopt);
    CProfileFleetTest::TearDown();
  }
  void connect() {
    QObject::connect(m_pDlg.get(), &CFleetConfigDlg::SignalRunFinished, [this] { ++m_iRunsEnded; });
  }
  // Runs |fnStart| and waits until |iRuns| runs have ended.
  template <class Start>
  bool RunAndWait(Start fnStart, int iRuns = 1) {
    const int iEnded = m_iRunsEnded;
    if (!fnStart()) {
      return false;
    }
    return PumpUntil([&] { return m_iRunsEnded >= iEnded + iRuns && !m_pDlg->IsRunning(); },
                     kRunMs);
  }

  using Row = std::tuple<std::string, std::string, std::string, std::string>;
  std::multiset<Row> Shown() const {
    std::multiset<Row> setRows;
    for (const FleetRow& row : m_pDlg->ResultModel()->Rows()) {
      setRows.emplace(row.strDevice.toStdString(), row.strStreamID.toStdString(),
                      row.strOutcome.toStdString(), row.strNotes.toStdString());
    }
    return setRows;
  }
  static std::multiset<Row> RowsOf(const std::vector<FleetDeviceResult>& vecResults,
                                   bool bApplied) {
    std::multiset<Row> setRows;
    for (const FleetRow& row : RowsOfFleet(vecResults, bApplied).vecRows) {
      setRows.emplace(row.strDevice.toStdString(), row.strStreamID.toStdString(),
                      row.strOutcome.toStdString(), row.strNotes.toStdString());
    }
    return setRows;
  }
  std::map<std::string, size_t> OutcomeCounts() const {
    std::map<std::string, size_t> mapCounts;
    for (const FleetRow& row : m_pDlg->ResultModel()->Rows()) {
      ++mapCounts[row.strOutcome.toStdString()];
    }
    return mapCounts;
  }

  // The parameter columns of every stream ID in |tree|, once its reads are done.
  static QStringList ParamTexts(const CFleetStreamTree& tree) {
    EXPECT_TRUE(PumpUntil([&] { return tree.IsReadDone(); }, kRunMs));
    const CFleetTreeModel& model = *tree.Model();
    QStringList lstTexts;
    for (int iDevice = 0; iDevice < model.rowCount(); ++iDevice) {
      const QModelIndex miDevice = model.index(iDevice, 0, QModelIndex());
      for (int iStream = 0; iStream < model.rowCount(miDevice); ++iStream) {
        for (int iColumn : {CFleetTreeModel::kColumnResolution, CFleetTreeModel::kColumnBitrate,
                            CFleetTreeModel::kColumnEncodeType}) {
          lstTexts.append(model.index(iStream, iColumn, miDevice).data().toString());
        }
      }
    }
    return lstTexts;
  }

  std::unique_ptr<CFleetConfigDlg> m_pDlg;
  QStringList m_lstQuestions;
  int m_iRunsEnded = 0;
};

TEST_F(FleetConfigDlgTest, PreviewListsTheRunsOutcomesApplyWritesThemAndUndoPutsThemBack) {
  const auto vecBefore = HeldAll();
  // What the service says of the same choice.
  CProfileFleetRun run(SampleProfile(), Fleet(), CProfileFleetRun::EMode::kPreview);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kRunMs));

  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Preview(); }));
  EXPECT_EQ(Shown(), RowsOf(run.Results(), false));
  const size_t nStreams = static_cast<size_t>(StreamsPerDevice());
  EXPECT_EQ(OutcomeCounts(),
            (std::map<std::string, size_t>{
                {"Set", nStreams}, {"Clamped", nStreams}, {"Unsupported", nStreams}}));
  QTableWidget* pDevices = m_pDlg->DeviceTable();
  ASSERT_EQ(pDevices->rowCount(), 3);
  EXPECT_EQ(pDevices->item(0, 2)->text().toStdString(),
            std::to_string(nStreams) + " Unsupported");  // "Fixed" comes first by name
  EXPECT_TRUE(m_lstQuestions.isEmpty());                 // a preview asks nothing
  EXPECT_TRUE(vecBefore == HeldAll());

  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Apply(); }));
  ASSERT_EQ(m_lstQuestions.size(), 1);
  EXPECT_TRUE(m_lstQuestions[0].contains("\"Sample\"")) << m_lstQuestions[0].toStdString();
  EXPECT_EQ(Shown(), RowsOf(run.Results(), true));
  ASSERT_FALSE(m_pDlg->SnapshotID().empty());
  EXPECT_EQ(CProfileSnapshotStore::List().back(), m_pDlg->SnapshotID());
  // Each device holds what the preview said: the planned record where it writes, the old
  // one elsewhere.
  for (int i = 0; i < kDevices; ++i) {
    const std::map<std::string, std::string> mapHeld = Held(i);
    for (const StreamPlan& plan : run.Results()[static_cast<size_t>(i)].vecStreams) {
      EXPECT_EQ(mapHeld.at(plan.strStreamID),
                IsWrite(plan.eOutcome) ? Hex(plan.struAfter)
                                       : vecBefore[static_cast<size_t>(i)].at(plan.strStreamID))
          << plan.strStreamID;
    }
  }

  // The undo's own preview, then, once confirmed, the writes.
  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Undo(); }, 2));
  ASSERT_EQ(m_lstQuestions.size(), 2);
  EXPECT_EQ(OutcomeCounts(), (std::map<std::string, size_t>{{"Restored", 2 * nStreams}}));
  EXPECT_TRUE(vecBefore == HeldAll());
}

// After an apply and after its undo, the tree's parameter columns show what the devices hold,
// as a tree opened then shows them.
TEST_F(FleetConfigDlgTest, TheTreeShowsTheParametersWrittenAndPutBack) {
  StoreStreamIDs();
  OpenDialog();
  const QStringList lstBefore = ParamTexts(*m_pDlg->StreamTree());
  ASSERT_EQ(lstBefore.size(), 3 * kDevices * StreamsPerDevice());

  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Apply(); }));
  const QStringList lstApplied = ParamTexts(*m_pDlg->StreamTree());
  EXPECT_NE(lstApplied, lstBefore);
  EXPECT_EQ(lstApplied, ParamTexts(CFleetStreamTree()));

  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Undo(); }, 2));
  EXPECT_EQ(ParamTexts(*m_pDlg->StreamTree()), lstBefore);
}

// The question names the stream IDs checked and the devices that hold them; a device checked
// whole without stored stream IDs is named apart, never counted as holding the others'.
TEST(FleetConfigDlgQuestionTest, TheApplyQuestionCountsWhatIsWrittenWhere) {
  const auto Listed = [](size_t nStreams) {
    FleetChoice choice;
    choice.vecStreamID.assign(nStreams, "s");
    return choice;
  };
  FleetChoice whole;
  whole.bAll = true;
  const std::vector<std::pair<std::vector<FleetChoice>, const char*>> vecCases = {
      // The texts as the code holds them (no translation loaded: "(s)" unresolved).
      {{Listed(3)}, "to 3 stream ID(s) on 1 device(s)?"},
      {{Listed(3), Listed(2)}, "to 5 stream ID(s) on 2 device(s)?"},
      {{Listed(3), whole, whole},
       "to 3 stream ID(s) on 1 device(s) and every stream ID of 2 device(s) without stored "
       "stream IDs?"},
      {{whole}, "to every stream ID of 1 device(s) without stored stream IDs?"},
  };
  for (const auto& [vecChosen, szExpected] : vecCases) {
    const QString strQuestion = CFleetConfigDlg::ApplyQuestion("Night", vecChosen);
    EXPECT_TRUE(strQuestion.startsWith("Apply the profile \"Night\" ")) << strQuestion.toStdString();
    EXPECT_TRUE(strQuestion.contains(szExpected)) << strQuestion.toStdString();
  }
}

TEST_F(FleetConfigDlgTest, DecliningTheApplyWritesNothing) {
  const auto vecBefore = HeldAll();
  m_pDlg->fnConfirm = [](const QString&) { return false; };
  EXPECT_FALSE(m_pDlg->Apply());
  EXPECT_FALSE(m_pDlg->IsRunning());
  EXPECT_TRUE(m_pDlg->ResultModel()->Rows().empty());
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(FleetConfigDlgTest, OnlyDevicesTheOperatorMayConfigureAreOffered) {
  PanelModel::CPublicClientController::Instance()->SetGrantedPermissions({308});
  CFleetConfigDlg dialog;
  PanelModel::CPublicClientController::Instance()->GrantAllPermissions();
  dialog.fnConfirm = [](const QString&) { return true; };
  ASSERT_TRUE(dialog.SelectProfile(QStringLiteral("Sample")));
  dialog.StreamTree()->SelectAll();
  ASSERT_TRUE(PumpUntil([&] { return dialog.StreamTree()->IsReady(); }));
  EXPECT_TRUE(dialog.StreamTree()->Chosen().empty());
  EXPECT_FALSE(dialog.Apply());
  EXPECT_EQ(m_pDlg->StreamTree()->Chosen().size(), 3u);
}

TEST_F(FleetConfigDlgTest, ThePagesButtonOpensTheDialog) {
  QString strOpened;
  testsupport::CModalAnswers answers({[&](QWidget* pModal) {
    strOpened = pModal->objectName();
    pModal->close();
    return true;
  }});
  ClickButton("m_pBtnApplyProfile");
  EXPECT_EQ(answers.StepsDone(), 1u);
  EXPECT_EQ(strOpened, "m_pDlgFleetConfig");
}

TEST_F(FleetConfigDlgTest, TheEditorWritesProfilesTheRunsRead) {
  // New: the sample's fields set in the editor, under another name.
  testsupport::CModalAnswers made({[](QWidget* pModal) {
    auto* pEditor = qobject_cast<CProfileEditDlg*>(pModal);
    if (pEditor == nullptr) {
      return false;
    }
    pEditor->SetName(QStringLiteral("Edited"));
    EXPECT_TRUE(pEditor->SetField("bitrate", 23, false));
    EXPECT_TRUE(pEditor->SetField("frameRate", 13, true));
    EXPECT_TRUE(pEditor->SetField("iFrameInterval", 100, false));
    pEditor->accept();
    return true;
  }});
  m_pDlg->NewProfile();
  ASSERT_EQ(made.StepsDone(), 1u);
  TranscodeProfile edited;
  BackupError error;
  ASSERT_TRUE(CProfileFile::Load("Edited", edited, error)) << error.Text().toStdString();
  EXPECT_EQ(edited.mapParams, SampleProfile().mapParams);
  EXPECT_EQ(edited.setClamp, SampleProfile().setClamp);
  // It is the chosen profile now, and previews as the sample does.
  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Preview(); }));
  CProfileFleetRun run(SampleProfile(), Fleet(), CProfileFleetRun::EMode::kPreview);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kRunMs));
  EXPECT_EQ(Shown(), RowsOf(run.Results(), false));

  // Edit: a field kept, a value no list offers (a self-defined bitrate) kept as it is, and
  // the profile renamed.
  constexpr int64_t kSelfDefined = 0x80000000LL | 3000;
  testsupport::CModalAnswers changed({[&](QWidget* pModal) {
    auto* pEditor = qobject_cast<CProfileEditDlg*>(pModal);
    if (pEditor == nullptr) {
      return false;
    }
    EXPECT_EQ(pEditor->Profile().mapParams, SampleProfile().mapParams);
    EXPECT_TRUE(pEditor->Profile().mapSource.empty());
    EXPECT_TRUE(pEditor->SetField("iFrameInterval", std::nullopt, false));
    EXPECT_TRUE(pEditor->SetField("bitrate", kSelfDefined, false));
    EXPECT_FALSE(pEditor->SetField("size", 1, false));
    // The source's rows offer the configuration dialog's lists, and only those.
    auto* pProtocol = pEditor->findChild<QComboBox*>("m_pComboProfileSource_protocol");
    auto* pStreamType = pEditor->findChild<QComboBox*>("m_pComboProfileSource_streamType");
    EXPECT_TRUE(pProtocol != nullptr && pStreamType != nullptr);
    if (pProtocol != nullptr && pStreamType != nullptr) {
      QStringList lstProtocols;
      for (int i = 0; i < pProtocol->count(); ++i) {
        lstProtocols << pProtocol->itemText(i);
      }
      EXPECT_EQ(lstProtocols, (QStringList{"Keep", "TCP", "UDP", "MCAST", "RTP Over HTTP "}));
      EXPECT_EQ(pStreamType->count(), 3);
    }
    EXPECT_TRUE(pEditor->SetSourceField("protocol", 5));
    EXPECT_TRUE(pEditor->SetSourceField("streamType", 1));
    EXPECT_TRUE(pEditor->SetSourceField("streamType", std::nullopt));
    EXPECT_FALSE(pEditor->SetSourceField("protocol", 3));
    EXPECT_FALSE(pEditor->SetSourceField("password", 1));
    pEditor->SetName(QStringLiteral("Edited 2"));
    pEditor->accept();
    return true;
  }});
  m_pDlg->EditProfile();
  ASSERT_EQ(changed.StepsDone(), 1u);
  EXPECT_FALSE(CProfileFile::Load("Edited", edited, error));
  ASSERT_TRUE(CProfileFile::Load("Edited 2", edited, error)) << error.Text().toStdString();
  EXPECT_EQ(edited.mapParams,
            (std::map<std::string, int64_t>{{"bitrate", kSelfDefined}, {"frameRate", 13}}));
  EXPECT_EQ(edited.mapSource, (std::map<std::string, int64_t>{{"protocol", 5}}));
  // Opened again, the source's row shows the value.
  testsupport::CModalAnswers reopened({[&](QWidget* pModal) {
    auto* pEditor = qobject_cast<CProfileEditDlg*>(pModal);
    if (pEditor == nullptr) {
      return false;
    }
    EXPECT_EQ(pEditor->Profile().mapSource, edited.mapSource);
    pEditor->reject();
    return true;
  }});
  ASSERT_TRUE(m_pDlg->SelectProfile(QStringLiteral("Edited 2")));
  m_pDlg->EditProfile();
  ASSERT_EQ(reopened.StepsDone(), 1u);

  // Delete, once confirmed.
  ASSERT_TRUE(m_pDlg->SelectProfile(QStringLiteral("Edited 2")));
  EXPECT_TRUE(m_pDlg->DeleteProfile());
  EXPECT_EQ(CProfileFile::List(), std::vector<std::string>{"Sample"});
  EXPECT_FALSE(m_pDlg->SelectProfile(QStringLiteral("Edited 2")));
}

class FleetConfigDlgBatchTest : public FleetConfigDlgTest {
 protected:
  int StreamsPerDevice() const override { return 600; }  // three batches a device
};

TEST_F(FleetConfigDlgBatchTest, ACancelledApplyListsWhatItWroteAndIsUndone) {
  const auto vecBefore = HeldAll();
  // Slow answers: the cancel comes while the first batches are being written.
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 300").rfind("ok", 0), 0u);
  }
  ASSERT_TRUE(RunAndWait([&] {
    if (!m_pDlg->Apply()) {
      return false;
    }
    // Cancelled once a device has a batch written.
    return PumpUntil(
        [&] {
          for (int iRow = 0; iRow < m_pDlg->DeviceTable()->rowCount(); ++iRow) {
            auto* pBar = qobject_cast<QProgressBar*>(m_pDlg->DeviceTable()->cellWidget(iRow, 1));
            if (pBar != nullptr && pBar->value() > 0) {
              m_pDlg->Cancel();
              return true;
            }
          }
          return false;
        },
        kRunMs);
  }));
  for (int i = 0; i < kDevices; ++i) {
    m_sim.Control("delay " + std::to_string(i) + " 0");
  }
  std::map<std::string, size_t> mapCounts = OutcomeCounts();
  EXPECT_GE(mapCounts["Set"] + mapCounts["Clamped"], 256u);
  EXPECT_GT(mapCounts["Not written"], 0u);
  EXPECT_EQ(mapCounts["Set"] + mapCounts["Clamped"] + mapCounts["Not written"], 1200u);
  // Written rows changed on the device, the others did not.
  std::map<std::string, std::string> mapOutcome;
  for (const FleetRow& row : m_pDlg->ResultModel()->Rows()) {
    mapOutcome[row.strStreamID.toStdString()] = row.strOutcome.toStdString();
  }
  for (int i = 0; i < kDevices; ++i) {
    for (const auto& [strID, strHeld] : Held(i)) {
      const std::string& strOutcome = mapOutcome[strID];
      if (strOutcome == "Set" || strOutcome == "Clamped") {
        EXPECT_NE(strHeld, vecBefore[static_cast<size_t>(i)].at(strID)) << strID;
      } else {
        EXPECT_EQ(strHeld, vecBefore[static_cast<size_t>(i)].at(strID)) << strID;
      }
    }
  }
  ASSERT_FALSE(m_pDlg->SnapshotID().empty());
  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Undo(); }, 2));
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(FleetConfigDlgBatchTest, TheUndoShowsItsProgressPerDeviceAndOverall) {
  const auto vecBefore = HeldAll();
  ASSERT_TRUE(RunAndWait([&] { return m_pDlg->Apply(); }));
  // Slow answers: the undo's three batches a device are seen one by one.
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 100").rfind("ok", 0), 0u);
  }
  auto* pAll = m_pDlg->findChild<QProgressBar*>("m_pProgressFleetAll");
  ASSERT_NE(pAll, nullptr);
  const auto fnBar = [&](int iRow) {
    return qobject_cast<QProgressBar*>(m_pDlg->DeviceTable()->cellWidget(iRow, 1));
  };
  std::set<int> setSeen;  // device bar values seen while the undo wrote
  ASSERT_TRUE(m_pDlg->Undo());
  EXPECT_TRUE(PumpUntil(
      [&] {
        for (int iRow = 0; iRow < m_pDlg->DeviceTable()->rowCount(); ++iRow) {
          QProgressBar* pBar = fnBar(iRow);
          if (m_pDlg->IsRunning() && pBar != nullptr && pBar->value() > 0 && pBar->value() < 100) {
            setSeen.insert(pBar->value());
            EXPECT_EQ(pAll->maximum(), 100);  // not busy: the writes tell their progress
            EXPECT_GT(pAll->value(), 0);
          }
        }
        return !m_pDlg->IsRunning() && m_lstQuestions.size() == 2;
      },
      kRunMs));
  for (int i = 0; i < kDevices; ++i) {
    m_sim.Control("delay " + std::to_string(i) + " 0");
  }
  // 256 and 512 of 600 stream IDs.
  EXPECT_FALSE(setSeen.empty());
  for (int iValue : setSeen) {
    EXPECT_TRUE(iValue == 42 || iValue == 85) << iValue;
  }
  for (int iRow = 0; iRow < m_pDlg->DeviceTable()->rowCount(); ++iRow) {
    ASSERT_NE(fnBar(iRow), nullptr);
    EXPECT_EQ(fnBar(iRow)->value(), 100) << iRow;
  }
  EXPECT_EQ(pAll->value(), 100);
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(FleetConfigDlgBatchTest, TheApplySaysItsStepsWhileItRuns) {
  // Slow answers: the snapshot's reads and the batches are seen while they run.
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 50").rfind("ok", 0), 0u);
  }
  auto* pStatus = m_pDlg->findChild<QLabel*>("m_pLabelFleetStatus");
  ASSERT_NE(pStatus, nullptr);
  std::vector<QString> vecSteps;  // each status text seen while the apply ran, in order
  ASSERT_TRUE(m_pDlg->Apply());
  EXPECT_TRUE(PumpUntil(
      [&] {
        if (m_pDlg->IsRunning() && (vecSteps.empty() || vecSteps.back() != pStatus->text())) {
          vecSteps.push_back(pStatus->text());
        }
        return !m_pDlg->IsRunning();
      },
      kRunMs));
  for (int i = 0; i < kDevices; ++i) {
    m_sim.Control("delay " + std::to_string(i) + " 0");
  }
  const auto fnFirst = [&](const QString& strPart) {
    return std::find_if(vecSteps.begin(), vecSteps.end(),
                        [&](const QString& strStep) { return strStep.contains(strPart); });
  };
  const auto itSnapshot = fnFirst(QStringLiteral("taking the snapshot"));
  const auto itWriting = fnFirst(QStringLiteral("writing ("));
  ASSERT_NE(itSnapshot, vecSteps.end());
  ASSERT_NE(itWriting, vecSteps.end());
  EXPECT_LT(itSnapshot, itWriting);
  // Two of the three devices are written: 600 stream IDs each.
  EXPECT_TRUE(std::any_of(itWriting, vecSteps.end(), [](const QString& strStep) {
    return strStep.contains(QStringLiteral(" of 1200 stream IDs"));
  }));
}

}  // namespace
}  // namespace pagetest
