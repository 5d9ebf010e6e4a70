// The Apply Profile window's tree of devices and stream IDs on three simulated transcoders of
// different capabilities: filled from the stored entities, the parameters read from the
// devices, filtered on any column, and checked by "Select all", "Select by filter" and
// "Clear".

#include <gtest/gtest.h>

#include <QLineEdit>
#include <map>
#include <string>
#include <vector>

#include "DeviceManage/Fleet/FleetParamRead.h"
#include "DeviceManage/Fleet/FleetStreamTree.h"
#include "DeviceManage/Fleet/FleetTreeModel.h"
#include "ItemModelCheck.h"
#include "ProfileFleetTestSupport.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

using ChosenIDs = std::map<std::string, std::vector<std::string>>;

class FleetStreamTreeTest : public CProfileFleetTest {
 protected:
  void SetUp() override {
    CProfileFleetTest::SetUp();
    StoreStreamIDs();
  }
  // The tree once filled, with every device's parameters in; its model checked throughout.
  std::unique_ptr<CFleetStreamTree> OpenRead() {
    auto pTree = std::make_unique<CFleetStreamTree>();
    m_modelCheck.Attach(pTree->Model());
    EXPECT_TRUE(PumpUntil([&] { return pTree->IsReadDone() && pTree->IsReady(); }));
    return pTree;
  }
  static ChosenIDs Chosen(const CFleetStreamTree& tree) {
    ChosenIDs mapChosen;
    for (const FleetChoice& choice : tree.Chosen()) {
      mapChosen[choice.srDevice->GetName()] = choice.vecStreamID;
    }
    return mapChosen;
  }
  // The stored stream IDs of device |i|, sorted.
  std::vector<std::string> StoredIDs(int i) const {
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    m_vecDevices[static_cast<size_t>(i)]->GetStreamIDInfos(vecStreams);
    std::vector<std::string> vecIDs;
    for (const auto& srStream : vecStreams) {
      vecIDs.push_back(srStream->GetStreamID());
    }
    std::sort(vecIDs.begin(), vecIDs.end());
    return vecIDs;
  }
  static QString Cell(const CFleetTreeModel& model, int iDevice, int iStream, int iColumn,
                      int iRole = Qt::DisplayRole) {
    const QModelIndex miDevice = model.index(iDevice, 0, QModelIndex());
    const QModelIndex miCell = iStream < 0 ? model.index(iDevice, iColumn, QModelIndex())
                                           : model.index(iStream, iColumn, miDevice);
    return model.data(miCell, iRole).toString();
  }

  testsupport::CItemModelCheck m_modelCheck;
  // The tree's row of the device named |strName|, -1 when it shows none.
  static int RowOf(const CFleetTreeModel& model, const std::string& strName) {
    for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
      if (Cell(model, iRow, -1, CFleetTreeModel::kColumnName).toStdString() == strName) {
        return iRow;
      }
    }
    return -1;
  }
};

TEST_F(FleetStreamTreeTest, ShowsTheStoredDevicesTheirStreamIDsAndParameters) {
  const auto pTree = OpenRead();
  const CFleetTreeModel& model = *pTree->Model();
  ASSERT_EQ(model.rowCount(), kDevices);
  // By name: "Fixed", "Narrow", "Wide".
  const std::vector<int> vecByName = {2, 1, 0};
  const char* const arrResolution[kDevices] = {"1920*1080", "1280*720", "1920*1080"};
  for (int iRow = 0; iRow < kDevices; ++iRow) {
    const int i = vecByName[static_cast<size_t>(iRow)];
    EXPECT_EQ(Cell(model, iRow, -1, CFleetTreeModel::kColumnName).toStdString(), DeviceName(i));
    EXPECT_TRUE(Cell(model, iRow, -1, CFleetTreeModel::kColumnSource).isEmpty())
        << "a device read whole has no note";
    const std::vector<std::string> vecIDs = StoredIDs(i);
    ASSERT_EQ(vecIDs.size(), static_cast<size_t>(StreamsPerDevice()));
    ASSERT_EQ(model.rowCount(model.index(iRow, 0, QModelIndex())), StreamsPerDevice());
    for (int n = 0; n < StreamsPerDevice(); ++n) {
      EXPECT_EQ(Cell(model, iRow, n, CFleetTreeModel::kColumnName).toStdString(),
                vecIDs[static_cast<size_t>(n)]);
      EXPECT_EQ(Cell(model, iRow, n, CFleetTreeModel::kColumnResolution).toStdString(),
                arrResolution[i]);
      EXPECT_TRUE(Cell(model, iRow, n, CFleetTreeModel::kColumnBitrate).endsWith("Kbps"));
      EXPECT_FALSE(Cell(model, iRow, n, CFleetTreeModel::kColumnEncodeType).isEmpty());
    }
  }
}

TEST_F(FleetStreamTreeTest, SelectByFilterChecksWhatTheFilterShows) {
  const auto pTree = OpenRead();
  const CFleetTreeModel& model = *pTree->Model();
  // A bitrate only "Narrow"'s streams hold, as the tree shows it.
  const int iNarrow = RowOf(model, DeviceName(1));
  ASSERT_GE(iNarrow, 0);
  const QString strNarrowBitrate = Cell(model, iNarrow, 0, CFleetTreeModel::kColumnBitrate);
  for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
    if (iRow != iNarrow) {
      ASSERT_NE(Cell(model, iRow, 0, CFleetTreeModel::kColumnBitrate), strNarrowBitrate);
    }
  }
  const std::vector<std::string> vecWide = StoredIDs(0);
  const std::vector<std::string> vecNarrow = StoredIDs(1);
  const std::vector<std::string> vecFixed = StoredIDs(2);
  struct Case {
    QString strFilter;
    ChosenIDs mapChosen;
  };
  const std::vector<Case> vecCases = {
      {QStringLiteral("nARRow"), {{DeviceName(1), vecNarrow}}},  // a device's name
      {QStringLiteral("1280*720"), {{DeviceName(1), vecNarrow}}},
      {QStringLiteral("1920*1080"), {{DeviceName(0), vecWide}, {DeviceName(2), vecFixed}}},
      {strNarrowBitrate, {{DeviceName(1), vecNarrow}}},
      {QString::fromStdString(vecFixed[3]), {{DeviceName(2), {vecFixed[3]}}}},  // a stream ID
      {QStringLiteral("no such text"), {}},
  };
  for (const Case& c : vecCases) {
    pTree->Clear();
    pTree->FilterEdit()->setText(c.strFilter);  // as typed
    pTree->SelectByFilter();
    ASSERT_TRUE(PumpUntil([&] { return pTree->IsReady(); }));
    EXPECT_EQ(Chosen(*pTree), c.mapChosen) << c.strFilter.toStdString();
  }
  // The filter's rows add to the checks; "Clear" empties them.
  pTree->SetFilter(QStringLiteral("1280*720"));
  pTree->SelectByFilter();
  pTree->SetFilter(QString::fromStdString(vecFixed[3]));
  pTree->SelectByFilter();
  ASSERT_TRUE(PumpUntil([&] { return pTree->IsReady(); }));
  EXPECT_EQ(Chosen(*pTree),
            (ChosenIDs{{DeviceName(1), vecNarrow}, {DeviceName(2), {vecFixed[3]}}}));
  pTree->Clear();
  EXPECT_TRUE(pTree->Chosen().empty());
}

TEST_F(FleetStreamTreeTest, SelectAllAndClearAndTheOperatorsChecks) {
  const auto pTree = OpenRead();
  CFleetTreeModel& model = *pTree->Model();
  pTree->SetFilter(QStringLiteral("d1s"));  // hidden rows are checked too
  ASSERT_TRUE(PumpUntil([&] { return pTree->IsReady(); }));
  pTree->SelectAll();
  EXPECT_EQ(Chosen(*pTree), (ChosenIDs{{DeviceName(0), StoredIDs(0)},
                                       {DeviceName(1), StoredIDs(1)},
                                       {DeviceName(2), StoredIDs(2)}}));
  pTree->Clear();
  EXPECT_TRUE(pTree->Chosen().empty());
  pTree->SetFilter(QString());
  ASSERT_TRUE(PumpUntil([&] { return pTree->IsReady(); }));

  // A device's check takes its stream IDs with it; a stream ID's makes the device partial.
  const int iWide = RowOf(model, DeviceName(0));
  const QModelIndex miWide = model.index(iWide, 0, QModelIndex());
  ASSERT_TRUE(model.setData(miWide, Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(Chosen(*pTree), (ChosenIDs{{DeviceName(0), StoredIDs(0)}}));
  ASSERT_TRUE(model.setData(model.index(0, 0, miWide), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(model.data(miWide, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
  std::vector<std::string> vecRest = StoredIDs(0);
  vecRest.erase(vecRest.begin());
  EXPECT_EQ(Chosen(*pTree), (ChosenIDs{{DeviceName(0), vecRest}}));
  ASSERT_TRUE(model.setData(miWide, Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_TRUE(pTree->Chosen().empty());
}

TEST_F(FleetStreamTreeTest, AnOfflineOrFailingDeviceSaysSoOnItsRow) {
  // "Narrow" logged out, "Fixed" refuses every read of the parameters.
  m_vecDevices[1]->Logout();
  ASSERT_TRUE(PumpUntil([&] { return m_vecDevices[1]->GetUserID() < 0; }));
  ASSERT_EQ(m_sim.Control("refuse-batch 2 9101 0 23"), "ok");
  const auto pTree = OpenRead();
  const CFleetTreeModel& model = *pTree->Model();
  const int iNarrow = RowOf(model, DeviceName(1));
  const int iFixed = RowOf(model, DeviceName(2));
  ASSERT_GE(iNarrow, 0);
  ASSERT_GE(iFixed, 0);
  EXPECT_TRUE(Cell(model, iNarrow, -1, CFleetTreeModel::kColumnSource).startsWith("Offline"))
      << Cell(model, iNarrow, -1, CFleetTreeModel::kColumnSource).toStdString();
  EXPECT_TRUE(
      Cell(model, iFixed, -1, CFleetTreeModel::kColumnSource).startsWith("Parameters not read: "))
      << Cell(model, iFixed, -1, CFleetTreeModel::kColumnSource).toStdString();
  // Both keep their stored stream IDs, without parameters; the failed ones say why.
  for (int iRow : {iNarrow, iFixed}) {
    ASSERT_EQ(model.rowCount(model.index(iRow, 0, QModelIndex())), StreamsPerDevice());
    EXPECT_TRUE(Cell(model, iRow, 0, CFleetTreeModel::kColumnResolution).isEmpty());
    EXPECT_TRUE(Cell(model, iRow, 0, CFleetTreeModel::kColumnBitrate).isEmpty());
  }
  EXPECT_FALSE(Cell(model, iFixed, 0, CFleetTreeModel::kColumnName, Qt::ToolTipRole).isEmpty());
  // They can still be chosen.
  pTree->SelectAll();
  EXPECT_EQ(Chosen(*pTree).size(), 3u);
}

TEST_F(FleetStreamTreeTest, AFilterTypedBeforeTheParametersShowsTheirRowsOnceRead) {
  // The devices answer one after the other, well apart.
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " " + std::to_string(100 * (i + 1))),
              "ok");
  }
  CFleetStreamTree tree;
  m_modelCheck.Attach(tree.Model());
  ASSERT_TRUE(PumpUntil([&] { return tree.IsFilled(); }));
  tree.SetFilter(QStringLiteral("1920*1080"));  // matches no name: only what is read
  ASSERT_TRUE(PumpUntil([&] { return tree.IsReadDone() && tree.IsReady(); }));
  for (int i = 0; i < kDevices; ++i) {
    m_sim.Control("delay " + std::to_string(i) + " 0");
  }
  tree.SelectByFilter();
  EXPECT_EQ(Chosen(tree),
            (ChosenIDs{{DeviceName(0), StoredIDs(0)}, {DeviceName(2), StoredIDs(2)}}));
}

TEST_F(FleetStreamTreeTest, ClosingWhileTheParametersAreReadIsSafe) {
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 300"), "ok");
  }
  {
    CFleetStreamTree tree;
    ASSERT_TRUE(PumpUntil([&] { return tree.IsFilled(); }));
    EXPECT_FALSE(tree.IsReadDone());
    EXPECT_EQ(Cell(*tree.Model(), 0, -1, CFleetTreeModel::kColumnSource),
              CFleetParamRead::Reading()->strState);
  }
  // The reads end on the pool with nobody to tell; a later window reads again.
  for (int i = 0; i < kDevices; ++i) {
    m_sim.Control("delay " + std::to_string(i) + " 0");
  }
  const auto pTree = OpenRead();
  EXPECT_EQ(Cell(*pTree->Model(), 0, 0, CFleetTreeModel::kColumnResolution).toStdString(),
            "1920*1080");
}

}  // namespace
}  // namespace pagetest
