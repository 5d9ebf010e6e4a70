#pragma once
// Drives a transcoder's configuration dialog the way a user gets there: selects the device in
// the page's list, clicks "Transcoder Config" and, once the dialog has read the device, hands
// over to the steps of a subclass (which click the dialog's buttons and answer the windows
// they open). Widgets are reached by object name; every device exchange is the dialog's own.
// A step that fails (no such device, a refusal, an unexpected question, a timeout) is
// reported and nothing is written. At the end whatever is open is closed again.
// GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QTableView;

namespace VorlanClient {

class CConfigDialogDriver : public QObject {
  Q_OBJECT

 signals:
  // The dialog is closed again (and the page's button handler has returned).
  void SignalFinished(bool bWritten);

 protected:
  // |strLabel| starts every console line ("config screenshot").
  CConfigDialogDriver(const QString& strLabel, QObject* pParent);

  // Opens the dialog of the device named |strDevice| in |pPage|; the whole run gives up
  // after |iTimeoutMs|.
  void OpenDialog(QWidget* pPage, const QString& strDevice, int iTimeoutMs);

  // The dialog is shown and has read the device.
  virtual void OnDialogReady() = 0;
  // Each poll after that while no other modal window is open.
  virtual void OnPoll() = 0;
  // A modal window other than the dialog; answers false when it is not expected (the run
  // then fails with its texts).
  virtual bool OnModalWindow(QWidget* pModal) = 0;

  // Ends the run: |bWritten| tells whether the picture was written.
  void Finish(bool bWritten);
  // Reports |strReason| (with any notice on screen) and ends the run without a picture.
  void Fail(const QString& strReason);
  void Print(const QString& strText) const;
  // Clicks |pButton| from the event loop: a button whose handler runs a modal window
  // returns only when that window closes, and the poll goes on meanwhile.
  void ClickLater(QAbstractButton* pButton);
  // Whether a button clicked with ClickLater has not returned yet.
  bool IsClicking() const { return m_iClicking > 0; }
  // Whether the dialog's wait animation covers it (a device exchange is running).
  bool IsCovered() const;
  qint64 ElapsedMs() const { return m_elapsed.elapsed(); }
  QWidget* Dialog() const { return m_pDialog; }
  QTableView* StreamTable() const;
  template <class T>
  T* Find(const char* szName) const;

 private:
  enum class Stage { WaitDialog, Steps, Closing };

  void OnTimer();
  void PollDialog();
  void PollClosing();
  // Counts the click in |iPending| until it returns.
  void ClickLater(QAbstractButton* pButton, int& iPending);
  // The configuration dialog's window while it is shown, else null.
  static QWidget* FindDialog();
  // A modal window other than the dialog (a refusal list, a question), else null.
  static QWidget* OtherModalWindow();

  QString m_strLabel;
  QTimer m_timerPoll;
  QElapsedTimer m_elapsed;
  QPointer<QWidget> m_pDialog;
  int m_iTimeoutMs = 0;
  int m_iClicking = 0;  // dialog buttons clicked with ClickLater that have not returned
  int m_iOpening = 0;   // the page's button handler (and the dialog's exec) runs
  Stage m_stage = Stage::WaitDialog;
  bool m_bWritten = false;
};

template <class T>
T* CConfigDialogDriver::Find(const char* szName) const {
  return m_pDialog != nullptr ? m_pDialog->findChild<T*>(QString::fromLatin1(szName)) : nullptr;
}

}  // namespace VorlanClient
