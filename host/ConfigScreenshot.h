#pragma once
// Takes the picture of a transcoder's configuration dialog the way a user gets there: selects
// the device in the page's list, clicks "Transcoder Config", imports the cameras of the first
// encode group with the dialog's "Import Select", selects the first stream ID, waits for the
// dialog to settle and writes a PNG of it (QWidget::grab). Widgets are reached by object name.
// Every device exchange is the dialog's own, against whatever device the page manages.
// A step that fails (no such device, a refusal, a timeout) is reported and nothing is written.
// GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QAbstractButton;
class QTableView;

namespace VorlanClient {

class CConfigScreenshot : public QObject {
  Q_OBJECT

 public:
  explicit CConfigScreenshot(QObject* pParent = nullptr);

  // Starts with the device named |strDevice| in |pPage|; |iSettleMs| passes between the
  // selection of the first stream ID and the picture; the whole run gives up after
  // |iTimeoutMs|.
  void Start(QWidget* pPage, const QString& strDevice, const QString& strFile, int iSettleMs,
             int iTimeoutMs);

 signals:
  // The dialog is closed again (and the page's button handler has returned).
  void SignalFinished(bool bWritten);

 private:
  enum class Step { WaitDialog, WaitImport, Settle, Closing };

  void OnPoll();
  void PollDialog();
  void PollImport();
  void PollSettle();
  void PollClosing();
  // Reports |strReason| (with any notice on screen) and closes what is open.
  void Fail(const QString& strReason);
  // The configuration dialog's window while it is shown, else null.
  QWidget* FindDialog() const;
  // Whether the dialog's wait animation covers it (a device exchange is running).
  bool IsCovered() const;
  // A modal window other than the dialog (a refusal list, a question), else null.
  QWidget* OtherModalWindow() const;
  QTableView* StreamTable() const;
  template <class T>
  T* Find(const char* szName) const;

  QTimer m_timerPoll;
  QElapsedTimer m_elapsed;
  QPointer<QAbstractButton> m_pBtnConfig;
  QPointer<QWidget> m_pDialog;
  QString m_strFile;
  int m_iSettleMs = 0;
  int m_iTimeoutMs = 0;
  int m_iRowsBefore = 0;
  qint64 m_llSettleFromMs = 0;  // when the first stream ID was selected
  Step m_step = Step::WaitDialog;
  bool m_bClicking = false;  // the page's button handler (and the dialog's exec) runs
  bool m_bWritten = false;
};

}  // namespace VorlanClient
