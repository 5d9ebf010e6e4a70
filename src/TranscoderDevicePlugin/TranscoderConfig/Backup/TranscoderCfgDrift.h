#pragma once
// The drift panel of the configuration frame, above its stream table: shown while the
// transcoder differs from its last configuration version (a change made outside this client,
// found at its last login), one row per stream ID and field with "version value -> device
// value", and two buttons: "Accept" keeps what the device holds as a new version, "Put back"
// restores the last version onto the device through the frame's restore (its preview first).
// The rows are bounded (kMaxRows and a count of the rest): the GUI thread's work does not grow
// with the device's stream IDs. Without a running version service the panel stays hidden.
// Thread rules: GUI thread.

#include <QObject>
#include <QPointer>

#include "service/Backup/BackupEntities.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace TranscoderDevicePlugin {

class CTranscoderCfgBackup;
class CTranscoderCfgFrame;
class CVersionService;

class CTranscoderCfgDrift : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRows = 500;

  // Inserts the panel above |pFrame|'s stream table.
  CTranscoderCfgDrift(CTranscoderCfgFrame* pFrame, CTranscoderCfgBackup* pBackup,
                      const TranscoderDeviceRef& srDevice);

  QFrame* Panel() const { return m_pPanel; }

 public slots:
  void OnBtnAcceptClicked();
  void OnBtnPutBackClicked();

 private:
  // Shows the version service's last check of the device (hidden without drift).
  void Refresh();

  CTranscoderCfgFrame* m_pFrame;
  CTranscoderCfgBackup* m_pBackup;
  TranscoderDeviceRef m_srDevice;
  QPointer<CVersionService> m_pVersions;
  QFrame* m_pPanel;
  QLabel* m_pLabel;
  QTableWidget* m_pTable;
  QPushButton* m_pBtnAccept;
  QPushButton* m_pBtnPutBack;
};

}  // namespace TranscoderDevicePlugin
