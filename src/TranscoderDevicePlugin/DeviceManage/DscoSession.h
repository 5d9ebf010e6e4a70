#pragma once
// One run of LAN discovery for the online list (RAII): the constructor loads the packet
// library and starts the discovery library with the host's target setting; reports are
// checked and coalesced on the library's thread and applied to the online model in one
// batch per GUI turn, at most one batch every kMinBatchIntervalMs; the destructor stops the
// library, after which no report arrives, and empties the online list.
// Thread rules: created, used and destroyed on the GUI thread; OnReport runs on the
// library's thread and only touches the queue and posts the wake event.

#include <Dsco/Dsco.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>

#include "OnlineReportQueue.h"

namespace TranscoderDevicePlugin {

class COnlineDeviceModel;

class CDscoSession : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMinBatchIntervalMs = 50;

  // |pModel| must outlive the session.
  explicit CDscoSession(COnlineDeviceModel* pModel, QObject* pParent = nullptr);
  ~CDscoSession() override;
  CDscoSession(const CDscoSession&) = delete;
  CDscoSession& operator=(const CDscoSession&) = delete;

  // False when the packet library is missing or the discovery library did not start.
  bool IsStarted() const { return m_bStarted; }
  // Forgets every device (library, waiting reports, rows) and asks the network again.
  void Refresh();
  // Library thread: checks the report and keeps it as its device's latest state.
  void OnReport(const DSCO_DEVICE_REPORT& struReport);
  // Applies the waiting reports to the model now (one batch).
  void ApplyPending();
  // Has the discovery library log every report and dropped datagram to "dsco.log" in the
  // data directory (also while no session runs).
  static void LogReportsToFile();
  // Reports dropped by the checks here: an address text that is not a numeric address, or
  // a device beyond the bound of waiting devices.
  uint64_t DroppedReports() const { return m_qwDropped.load() + m_queue.Overflows(); }

 protected:
  void customEvent(QEvent* pEvent) override;

 private:
  COnlineDeviceModel* m_pModel;
  details::COnlineReportQueue m_queue;
  std::atomic<uint64_t> m_qwDropped{0};
  QTimer m_timerBatch;
  QElapsedTimer m_lastBatch;
  void* m_pPacketLibrary = nullptr;
  bool m_bStarted = false;
};

}  // namespace TranscoderDevicePlugin
