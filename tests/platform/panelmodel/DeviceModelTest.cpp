// The device models' bases: change records arrive on another thread and reach the GUI
// thread as events or as added and removed sub-models.

#include <PanelModel/AbstractTranscoderDeviceMgrModel.h>
#include <PanelModel/AbstractTranscoderDeviceModel.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardItem>
#include <QThread>
#include <thread>
#include <vector>

#include "ItemModelCheck.h"

namespace {

using PanelModel::CAbstractTranscoderDeviceModel;
using PanelModel::CTranscoderDeviceEvent;
using Param = vorlan::IAbstractTranscoderDeviceObserver::Param;

// Records what reaches the GUI thread, as a derived device model does with its own slot.
class CRecordingDeviceModel : public CAbstractTranscoderDeviceModel {
 public:
  // Builds a one-column model whose single row shows the device ID, and records every
  // SignalTranscoderDeviceEvent together with whether it arrived on the application's thread.
  CRecordingDeviceModel(unsigned int dwDeviceID, QObject* pParent)
      : CAbstractTranscoderDeviceModel(dwDeviceID, pParent) {
    SetColumnCount(1);
    AppendRow({new QStandardItem(QString::number(dwDeviceID))});
    connect(this, &CAbstractTranscoderDeviceModel::SignalTranscoderDeviceEvent, this,
            [this](const CTranscoderDeviceEvent& eventDevice) {
              m_vecEvents.push_back(eventDevice);
              // Starts true and only ever gets cleared, so one delivery on any other thread keeps
              // it false for the rest of the test.
              m_bAllOnGuiThread &= QThread::currentThread() == qApp->thread();
            });
  }

  std::vector<CTranscoderDeviceEvent> m_vecEvents;
  bool m_bAllOnGuiThread = true;
};

// Every record names device 4, the ID of the model in the table test; module and code default to 0
// for records that carry no error.
Param Record(int32_t iType, int32_t iModule = 0, int32_t iCode = 0) {
  Param struParam;
  struParam.DeviceID = 4;
  struParam.Type = iType;
  struParam.ErrorModule = iModule;
  struParam.ErrorCode = iCode;
  return struParam;
}

TEST(TranscoderDeviceModel, RecordsBecomeEventsOnTheGuiThread) {
  struct Row {
    Param Record;
    int EventType;  // 0: no event
    int FirstError;
    int SecondError;
  };
  // Each row pairs a record type with the event type expected, e.g. 0 gives 1, 1 gives 2, 2 gives
  // 3 and 7 gives 8, while 9 and 12 give no event; the error module and code pass through as first
  // and second error, e.g. 6 and -2.
  const std::vector<Row> vecTable = {{Record(0), 1, 0, 0},        {Record(1, 1, 7), 2, 1, 7},
                                     {Record(2), 3, 0, 0},        {Record(7), 8, 0, 0},
                                     {Record(9), 0, 0, 0},        {Record(12), 0, 0, 0},
                                     {Record(1, 6, -2), 2, 6, -2}};

  CRecordingDeviceModel model(4, nullptr);
  testsupport::CItemModelCheck modelCheck;
  modelCheck.Attach(&model);
  EXPECT_EQ(model.GetID(), 4U);
  // The base model reports category 8 for every transcoder device model.
  EXPECT_EQ(model.GetDeviceCategoty(), 8);
  // Records are delivered from a plain thread that is joined before any check, so every event can
  // only be waiting as a posted event for this thread.
  std::thread notifier([&] {
    for (const Row& row : vecTable) {
      model.UpdateTranscoderDeviceState(row.Record);
    }
  });
  notifier.join();
  EXPECT_TRUE(model.m_vecEvents.empty());  // nothing before the GUI loop runs
  // Delivers the posted events here, on the thread the application object lives on, which the
  // recording slot checks.
  QCoreApplication::sendPostedEvents();

  // Keeps table order and skips rows with EventType 0, so the seven rows above expect five events.
  std::vector<CTranscoderDeviceEvent> vecExpected;
  for (const Row& row : vecTable) {
    if (row.EventType != 0) {
      vecExpected.emplace_back(row.EventType, row.FirstError, row.SecondError);
    }
  }
  ASSERT_EQ(model.m_vecEvents.size(), vecExpected.size());
  for (size_t i = 0; i < vecExpected.size(); ++i) {
    EXPECT_EQ(model.m_vecEvents[i].GetType(), vecExpected[i].GetType());
    EXPECT_EQ(model.m_vecEvents[i].GetFirstError(), vecExpected[i].GetFirstError());
    EXPECT_EQ(model.m_vecEvents[i].GetSecondError(), vecExpected[i].GetSecondError());
  }
  EXPECT_TRUE(model.m_bAllOnGuiThread);
}

// Makes a sub-model for every ID below 100.
class CTestMgrModel : public PanelModel::CAbstractTranscoderDeviceMgrModel {
 public:
  CTestMgrModel() : CAbstractTranscoderDeviceMgrModel(nullptr) { SetColumnCount(1); }

 protected:
  // A null return for IDs 100 and above is what makes the manager's add fail for those IDs.
  CAbstractTranscoderDeviceModel* CreateDeviceModel(unsigned int dwDeviceID) override {
    return dwDeviceID < 100 ? new CRecordingDeviceModel(dwDeviceID, nullptr) : nullptr;
  }
};

TEST(TranscoderDeviceMgrModel, AddsAndRemovesSubModelsOnManagerRecords) {
  CTestMgrModel model;
  testsupport::CItemModelCheck modelCheck;
  modelCheck.Attach(&model);
  // The first add of ID 1 succeeds, a second add of the same ID fails, and ID 100 fails because no
  // sub-model is made for it.
  ASSERT_TRUE(model.AddDeviceModel(1));
  EXPECT_FALSE(model.AddDeviceModel(1));
  EXPECT_FALSE(model.AddDeviceModel(100));

  std::thread notifier([&] {
    // Type 0 adds 2 and 3, type 1 removes 1, type 0 for 100 makes no sub-model, type 1 for 55
    // names no row, and type 5 for 4 neither adds nor removes, leaving two rows.
    for (const auto& record : std::vector<std::pair<int32_t, vorlan::ID>>{
             {0, 2}, {0, 3}, {1, 1}, {0, 100}, {1, 55}, {5, 4}}) {
      vorlan::IAbstractTranscoderDeviceManagerObserver::Param struParam;
      struParam.Type = record.first;
      struParam.DeviceID = record.second;
      model.UpdateTranscoderDeviceMgrState(struParam);
    }
  });
  notifier.join();
  // The records changed nothing yet, because changes reach the model only through posted events.
  EXPECT_EQ(model.rowCount(), 1);
  QCoreApplication::sendPostedEvents();

  // After delivery the rows are devices 2 and 3 in the order added, each row's text is its ID, and
  // device 1 is gone.
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.GetDeviceModel(1), nullptr);
  for (int iRow = 0; iRow < 2; ++iRow) {
    const CAbstractTranscoderDeviceModel* pDevice =
        model.GetDeviceModelOfIndex(model.index(iRow, 0));
    ASSERT_NE(pDevice, nullptr);
    EXPECT_EQ(pDevice->GetID(), static_cast<unsigned int>(iRow + 2));
    EXPECT_EQ(model.data(model.index(iRow, 0)).toString(), QString::number(iRow + 2));
  }
  EXPECT_TRUE(model.RemoveDeviceModel(2));
  // A second removal of the same ID fails because its row is already gone.
  EXPECT_FALSE(model.RemoveDeviceModel(2));
  EXPECT_EQ(model.rowCount(), 1);
}

}  // namespace
