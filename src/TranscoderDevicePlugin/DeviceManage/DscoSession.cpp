/*
 * Runs LAN discovery for the online device list and feeds the library's reports to the model. The
 * library calls DscoSessionCallback on its own thread. OnReport converts and filters each report,
 * pushes it into the queue, and posts a wake event when Push returns true. On the GUI thread,
 * customEvent applies the queued reports in one batch, or defers them with the single-shot timer
 * so that batches start at least kMinBatchIntervalMs apart.
 */
#include "DscoSession.h"

#include <Kiln/KilnDso.h>
#include <PanelModel/ClientConfigManager.h>

#include <QCoreApplication>
#include <QEvent>

#include "DeviceManageDefs.h"
#include "OnlineDeviceModel.h"

namespace TranscoderDevicePlugin {

namespace {

// The wake event's type; customEvent passes every other event type on to QObject.
constexpr QEvent::Type kWakeEvent = QEvent::User;
constexpr int kDscoModeInquire = 1;     // the one mode DSCO_Start takes
constexpr int kDscoLogEveryReport = 3;  // errors, warnings, every report and dropped datagram

bool IsTranscoderClass(uint32_t dwClass) {
  return dwClass >= kDscoClassFirst && dwClass <= kDscoClassLast;
}

// The C callback the library calls. Its user pointer is the session passed to DSCO_Start, and a
// null report or session is ignored.
extern "C" void DscoSessionCallback(const DSCO_DEVICE_REPORT* pReport, void* pUser) {
  if (pReport != nullptr && pUser != nullptr) {
    static_cast<CDscoSession*>(pUser)->OnReport(*pReport);
  }
}

}  // namespace

CDscoSession::CDscoSession(COnlineDeviceModel* pModel, QObject* pParent)
    : QObject(pParent), m_pModel(pModel) {
  m_timerBatch.setSingleShot(true);
  connect(&m_timerBatch, &QTimer::timeout, this, &CDscoSession::ApplyPending);
  m_pPacketLibrary = KILN_LoadDSo("PACKET.dll");
  if (m_pPacketLibrary == nullptr) {
    return;
  }
  const QString strTargets =
      VorlanGUIToolkit::CUiSingleton<PanelModel::CClientConfigManager>::Instance()->GetConfigXml(
          kConfigKeyDiscoveryTargets);
  if (!strTargets.isEmpty()) {
    DSCO_SetTargets(strTargets.toLatin1().constData());
  }
  // The session counts as started only when DSCO_Start returns 1; otherwise IsStarted stays false.
  m_bStarted = DSCO_Start(&DscoSessionCallback, kDscoModeInquire, this) == 1;
}

CDscoSession::~CDscoSession() {
  if (m_bStarted) {
    DSCO_Stop();  // joins the library's thread: no callback runs after this
  }
  KILN_FreeDSo(m_pPacketLibrary);
  if (m_bStarted) {
    m_pModel->Clear();  // the rows this run found go with it
  }
}

void CDscoSession::LogReportsToFile() { DSCO_SetLogToFile(kDscoLogEveryReport, nullptr, 1); }

void CDscoSession::Refresh() {
  // Every store is emptied before the inquiry goes out, so the answers to it land in empty stores.
  DSCO_Clearup();
  m_queue.Clear();
  m_pModel->Clear();
  DSCO_SendInquiry();
}

void CDscoSession::OnReport(const DSCO_DEVICE_REPORT& struReport) {
  DSCO_ONLINE_DEVICE struRecord;
  int iType = 0;
  if (!DscoRecordFromReport(struReport, &struRecord, &iType)) {
    return;
  }
  // Departure reports skip both checks, since they carry only a serial number.
  if (iType != DSCO_RESULT_LEFT) {
    if (!IsTranscoderClass(struRecord.dwDeviceClass)) {
      return;  // not a transcoder: never listed
    }
    // A report of a listed class with non-numeric addresses is counted in DroppedReports instead
    // of being queued.
    if (!DscoRecordHasNumericAddresses(struRecord)) {
      ++m_qwDropped;
      return;
    }
  }
  if (m_queue.Push(struRecord, iType)) {
    QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
  }
}

void CDscoSession::customEvent(QEvent* pEvent) {
  if (pEvent->type() != kWakeEvent) {
    QObject::customEvent(pEvent);
    return;
  }
  // A flood is applied at most every kMinBatchIntervalMs, so the GUI keeps most of its time.
  const qint64 llSinceLast = m_lastBatch.isValid() ? m_lastBatch.elapsed() : kMinBatchIntervalMs;
  // Example: a wake that comes 20 ms after the last batch starts the timer for 30 ms. Further
  // wakes while the timer runs add nothing, and the timer's ApplyPending takes every queued
  // report. Before the first batch, the wait counts as already elapsed.
  if (llSinceLast >= kMinBatchIntervalMs) {
    ApplyPending();
  } else if (!m_timerBatch.isActive()) {
    m_timerBatch.start(static_cast<int>(kMinBatchIntervalMs - llSinceLast));
  }
}

void CDscoSession::ApplyPending() {
  // The interval is measured from the start of each batch, even when the queue turned out to be
  // empty.
  m_lastBatch.start();
  const std::vector<details::SOnlineReport> vecReports = m_queue.Take();
  if (!vecReports.empty()) {
    m_pModel->ApplyReports(vecReports);
  }
}

}  // namespace TranscoderDevicePlugin
