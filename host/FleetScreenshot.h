#pragma once
// Takes the picture of the page's "Apply Profile..." window with a profile previewed: clicks
// the page's button, checks every device in the window's tree ("Select all"), previews the
// first profile of the list, waits for the outcome and for the window to settle, writes a
// PNG of it (QWidget::grab) and closes it; nothing is applied. The data directory needs a
// profile (profiles/NAME.json). The plug-in's window is reached through its widgets' names
// only. GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace VorlanClient {

class CFleetScreenshot : public QObject {
  Q_OBJECT

 public:
  explicit CFleetScreenshot(QObject* pParent = nullptr);

  // |iSettleMs| passes between the outcome and the picture; the run gives up after
  // |iTimeoutMs|.
  void Start(QWidget* pPage, const QString& strFile, int iSettleMs, int iTimeoutMs);

 signals:
  void SignalFinished(bool bWritten);

 private:
  enum class Step { Open, WaitPreview, Settle, Closing };

  void OnPoll();
  void Finish(bool bWritten);
  void Fail(const QString& strReason);

  QTimer m_timerPoll;
  QElapsedTimer m_elapsed;
  QElapsedTimer m_settle;
  QPointer<QWidget> m_pDialog;
  QString m_strFile;
  int m_iSettleMs = 0;
  int m_iTimeoutMs = 0;
  bool m_bWritten = false;
  Step m_step = Step::Open;
};

}  // namespace VorlanClient
