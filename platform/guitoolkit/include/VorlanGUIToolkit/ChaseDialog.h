#pragma once
// A modal wait dialog: an animation and a text, no buttons. exec() returns Accepted after
// OnStopChaseByAccept(), which a job's finished signal is connected to; a stop that arrives
// before exec() makes exec() return at once.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QDialog>

class QLabel;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CChaseDialog : public QDialog {
  Q_OBJECT

 public:
  // An empty |strText| shows "Processing..."; |strAnimation| as in CWaitWatcher.
  explicit CChaseDialog(QWidget* pParent = nullptr, const QString& strText = QString(),
                        const QString& strAnimation = QString());

  void SetText(const QString& strText);

 public slots:
  int exec() override;
  void OnStopChaseByAccept();
  // Escape does not end a wait; only a stop does.
  void reject() override;

 private:
  QLabel* m_pLabelText;
  bool m_bStopped = false;
};

}  // namespace VorlanGUIToolkit
