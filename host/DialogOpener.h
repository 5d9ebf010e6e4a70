#pragma once
// Opens one of the plug-in's dialogs on a device of the page the way a user does (selects
// the device's row, clicks the button) and leaves it open: "config" opens the transcoder
// configuration, "modify" the modify dialog. Prints "dialog open: <which>" once the dialog is
// shown and idle, so that a test can stop the client while it is open. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace VorlanClient {

class CDialogOpener : public QObject {
  Q_OBJECT

 public:
  explicit CDialogOpener(QObject* pParent = nullptr);

  void Start(QWidget* pPage, const QString& strDevice, const QString& strWhich);

 private:
  void OnPoll();

  QTimer m_timerPoll;
  QString m_strWhich;
};

}  // namespace VorlanClient
