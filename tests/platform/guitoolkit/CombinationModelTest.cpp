/*
 * Tests a model that lists its own rows first and then the rows of each added sub-model in the
 * order they were added, shifting row numbers by the rows before each sub-model. Changes inside a
 * sub-model (data, inserts, removals, sorts) reappear as signals and persistent indexes at the
 * shifted rows, while writes and flags go back to the sub-model holding the row. The combined
 * model takes ownership of its sub-models, and RemoveSubModel deletes one. Headers are the
 * combined model's own. Every test attaches an item-model checker that fails on inconsistent
 * signals or counts.
 */
#include <VorlanGUIToolkit/CombinationModel.h>
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "ItemModelCheck.h"

using VorlanGUIToolkit::CCombinationModel;

namespace {

// Every sub-model and the combined model share this column count.
constexpr int kColumns = 2;

// One row per name: column 0 the name, column 1 the name with "#".
QStandardItemModel* MakeSubModel(const QStringList& listNames) {
  // Built without a parent; AddSubModel takes it over.
  auto* pModel = new QStandardItemModel(0, kColumns);
  for (const QString& strName : listNames) {
    pModel->appendRow({new QStandardItem(strName), new QStandardItem(strName + "#")});
  }
  return pModel;
}

QStringList Column0(const QAbstractItemModel& model) {
  QStringList listTexts;
  for (int i = 0; i < model.rowCount(); ++i) {
    listTexts << model.index(i, 0).data().toString();
  }
  return listTexts;
}

// (first, last) of each signal the spy caught.
QList<QPair<int, int>> Ranges(const QSignalSpy& spy) {
  QList<QPair<int, int>> listRanges;
  for (const QList<QVariant>& listArgs : spy) {
    listRanges << qMakePair(listArgs.at(1).toInt(), listArgs.at(2).toInt());
  }
  return listRanges;
}

using Ranges_t = QList<QPair<int, int>>;

class CombinationModelTest : public ::testing::Test {
 protected:
  // The column count is set before the checker is attached, so the checker never sees a column
  // change.
  CombinationModelTest() {
    m_model.SetColumnCount(kColumns);
    m_modelCheck.Attach(&m_model);
  }

  // Fails the test on any inconsistency between signals, counts and indexes.
  testsupport::CItemModelCheck m_modelCheck;
  CCombinationModel m_model;
};

}  // namespace

// The empty sub-model adds no rows and emits no rowsInserted, so pC's rows 3 to 5 follow b0
// directly.
TEST_F(CombinationModelTest, SubModelsAreJoinedInOrderAndRemovedWithTheirRows) {
  QSignalSpy spyInserted(&m_model, &QAbstractItemModel::rowsInserted);
  QSignalSpy spyRemoved(&m_model, &QAbstractItemModel::rowsRemoved);
  QStandardItemModel* pA = MakeSubModel({"a0", "a1"});
  QPointer<QStandardItemModel> pB = MakeSubModel({"b0"});
  QStandardItemModel* pC = MakeSubModel({"c0", "c1", "c2"});
  QStandardItemModel* pEmpty = MakeSubModel({});

  for (QStandardItemModel* pSub : {pA, pB.data(), pEmpty, pC}) {
    ASSERT_TRUE(m_model.AddSubModel(pSub));
  }
  // Adding a sub-model a second time or adding null is refused and changes nothing.
  EXPECT_FALSE(m_model.AddSubModel(pA));
  EXPECT_FALSE(m_model.AddSubModel(nullptr));
  EXPECT_EQ(Ranges(spyInserted), (Ranges_t{{0, 1}, {2, 2}, {3, 5}}));
  EXPECT_EQ(Column0(m_model), QStringList({"a0", "a1", "b0", "c0", "c1", "c2"}));
  EXPECT_EQ(m_model.index(4, 1).data().toString(), "c1#");
  EXPECT_EQ(m_model.SubModelOfRow(4), pC);
  EXPECT_EQ(m_model.FirstRowOfSubModel(pC), 3);
  EXPECT_EQ(pA->parent(), &m_model);

  // Removing pB emits its single row 2 and deletes it; pC then starts at row 2 and three
  // sub-models remain (pA, pEmpty, pC).
  ASSERT_TRUE(m_model.RemoveSubModel(pB));
  EXPECT_TRUE(pB.isNull());
  EXPECT_EQ(Ranges(spyRemoved), (Ranges_t{{2, 2}}));
  EXPECT_EQ(Column0(m_model), QStringList({"a0", "a1", "c0", "c1", "c2"}));
  EXPECT_EQ(m_model.FirstRowOfSubModel(pC), 2);
  EXPECT_EQ(m_model.SubModelCount(), 3);

  m_model.RemoveAllSubModels();
  EXPECT_EQ(m_model.rowCount(), 0);
}

// The spies attach after both sub-models are added, so only the edits below are counted.
TEST_F(CombinationModelTest, ChangesInsideSubModelsArriveAtShiftedRows) {
  QStandardItemModel* pA = MakeSubModel({"a0", "a1"});
  QStandardItemModel* pB = MakeSubModel({"b0", "b1"});
  m_model.AddSubModel(pA);
  m_model.AddSubModel(pB);
  QSignalSpy spyData(&m_model, &QAbstractItemModel::dataChanged);
  QSignalSpy spyInserted(&m_model, &QAbstractItemModel::rowsInserted);
  QSignalSpy spyRemoved(&m_model, &QAbstractItemModel::rowsRemoved);

  // pB's row 1 follows pA's two rows, so it appears as combined row 3.
  pB->item(1, 1)->setText("changed");
  ASSERT_EQ(spyData.size(), 1);
  EXPECT_EQ(spyData.at(0).at(0).toModelIndex(), m_model.index(3, 1));
  EXPECT_EQ(m_model.index(3, 1).data().toString(), "changed");

  // Appended as pB's row 2, i.e. combined row 4; the insert into pA is then combined row 0, and
  // removing pA's row 1 (the old a0) is combined row 1.
  pB->appendRow({new QStandardItem("b2"), new QStandardItem("b2#")});
  pA->insertRow(0, {new QStandardItem("a-first"), new QStandardItem("")});
  pA->removeRow(1);
  EXPECT_EQ(Ranges(spyInserted), (Ranges_t{{4, 4}, {0, 0}}));
  EXPECT_EQ(Ranges(spyRemoved), (Ranges_t{{1, 1}}));
  EXPECT_EQ(Column0(m_model), QStringList({"a-first", "a1", "b0", "b1", "b2"}));

  // Writes go to the sub-model that holds the row; its flags are the row's flags.
  ASSERT_TRUE(m_model.setData(m_model.index(2, 0), "b0 renamed"));
  EXPECT_EQ(pB->item(0, 0)->text(), "b0 renamed");
  pB->item(1, 0)->setEditable(false);
  EXPECT_FALSE(m_model.flags(m_model.index(3, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(m_model.flags(m_model.index(2, 0)) & Qt::ItemIsEditable);
}

// pmiZ points at pB's row 0, column 1; after the sort "z" is pB's row 2, so the index must follow
// to combined row 3.
TEST_F(CombinationModelTest, PersistentIndexesFollowASortInsideASubModel) {
  m_model.AddSubModel(MakeSubModel({"a0"}));
  QStandardItemModel* pB = MakeSubModel({"z", "m", "b"});
  m_model.AddSubModel(pB);
  const QPersistentModelIndex pmiZ(m_model.index(1, 1));

  pB->sort(0);

  EXPECT_EQ(Column0(m_model), QStringList({"a0", "b", "m", "z"}));
  EXPECT_EQ(pmiZ.row(), 3);
  EXPECT_EQ(pmiZ.data().toString(), "z#");
}

// A combination model can itself be a sub-model; its own appended row counts as its single row.
TEST_F(CombinationModelTest, OwnRowsComeFirstAndTheHeaderIsTheModelsOwn) {
  // A one-row model holding its row as own items, as a device row does.
  auto* pDeviceRow = new CCombinationModel;
  pDeviceRow->SetColumnCount(kColumns);
  pDeviceRow->AppendRow({new QStandardItem("device"), new QStandardItem("10.0.0.1")});
  // The sub-model's header is not consulted; the combined model answers headers from its own data.
  pDeviceRow->setHeaderData(0, Qt::Horizontal, "ignored");
  m_model.AppendRow({new QStandardItem("own"), new QStandardItem("")});
  m_model.AddSubModel(pDeviceRow);

  EXPECT_EQ(Column0(m_model), QStringList({"own", "device"}));
  EXPECT_EQ(m_model.index(1, 1).data().toString(), "10.0.0.1");
  // Own rows belong to no sub-model, so the lookup gives nullptr.
  EXPECT_EQ(m_model.SubModelOfRow(0), nullptr);
  EXPECT_EQ(m_model.SubModelOfRow(1), pDeviceRow);
  EXPECT_EQ(m_model.MapFromSubModel(pDeviceRow->index(0, 1)), m_model.index(1, 1));

  // QSignalSpy needs Qt::Orientation registered to record the headerDataChanged arguments.
  qRegisterMetaType<Qt::Orientation>();
  QSignalSpy spyHeader(&m_model, &QAbstractItemModel::headerDataChanged);
  EXPECT_TRUE(m_model.setHeaderData(0, Qt::Horizontal, "Nick Name"));
  EXPECT_TRUE(m_model.setHeaderData(0, Qt::Horizontal, 0x81, Qt::TextAlignmentRole));
  // Column 2 is past the two columns, so this call returns false and emits nothing, leaving the
  // spy at two signals.
  EXPECT_FALSE(m_model.setHeaderData(kColumns, Qt::Horizontal, "out of range"));
  EXPECT_EQ(spyHeader.size(), 2);
  EXPECT_EQ(m_model.headerData(0, Qt::Horizontal).toString(), "Nick Name");
  EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);
}
