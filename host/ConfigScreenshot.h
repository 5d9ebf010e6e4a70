#pragma once
// Takes the picture of a transcoder's configuration dialog: opens it (CConfigDialogDriver),
// imports the cameras of the first encode group with the dialog's "Import Select", selects
// the first stream ID, waits for the dialog to settle and writes a PNG of it
// (QWidget::grab). GUI thread only.

#include <QString>

#include "ConfigDialogDriver.h"

namespace VorlanClient {

class CConfigScreenshot : public CConfigDialogDriver {
  Q_OBJECT

 public:
  explicit CConfigScreenshot(QObject* pParent = nullptr);

  // Starts with the device named |strDevice| in |pPage|; |iSettleMs| passes between the
  // selection of the first stream ID and the picture; the whole run gives up after
  // |iTimeoutMs|.
  void Start(QWidget* pPage, const QString& strDevice, const QString& strFile, int iSettleMs,
             int iTimeoutMs);

 private:
  enum class Step { WaitImport, Settle };

  void OnDialogReady() override;
  void OnPoll() override;
  bool OnModalWindow(QWidget* pModal) override;
  void PollImport();
  void PollSettle();

  QString m_strFile;
  int m_iSettleMs = 0;
  int m_iRowsBefore = 0;
  qint64 m_llSettleFromMs = 0;  // when the first stream ID was selected
  Step m_step = Step::WaitImport;
};

}  // namespace VorlanClient
