#pragma once
// The modal dialog in which the user enters or edits a transcoder's login data. It fills the
// caller's LDEVICE_LOGIN_INFO and is accepted only when the input passes its checks; each
// failed check shows its message as a tool tip at the field and keeps the dialog open.
// Modes: IP/domain, IP region (a range of addresses), IP server (the server's address and
// port and the device's name or serial number registered there; the page does not offer it
// for adds); a modify mode and a batch layout that asks only for user name and password.
// In modify mode the form is filled from the record and shows its mode, which cannot be
// changed there; a field the user leaves as it was filled keeps the record's value as it is
// and is not checked again (a stored port below 2000 does not stop a rename).
// The last accepted user name and password are remembered in the host's temporary store.
// Thread rules: GUI thread.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <QHash>
#include <QString>
#include <memory>

#include "DeviceLoginInfo.h"

namespace Ui {
class CAddTranscoderDialog;
}

class QLineEdit;
class QWidget;

namespace TranscoderDevicePlugin {

class CAddTranscoderDialog : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  // |pInfo| is the caller's record (not owned); in modify mode it also fills the form.
  CAddTranscoderDialog(QWidget* pParent, bool bModify, int iAddMode, LDEVICE_LOGIN_INFO* pInfo);
  ~CAddTranscoderDialog() override;

  // Only user name and password are asked; confirm runs OnBatchAddDVR.
  void ShowBatchLayout();
  void SetBatchMode(bool bBatch) { m_bBatch = bBatch; }
  // Prefills the address and port of a device found on the network.
  void SetAddressAndPort(const QString& strAddress, const QString& strPort);

 public slots:
  void OnAddDevice();
  void OnBatchAddDVR();
  void OnAddModeChanged();

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  // Mode 1: the start and end addresses; rewrites the end to the start's section.
  bool CheckAddressRange();
  // Focuses |pField| and shows |strText| at its top-left corner.
  static void ShowFieldMessage(QWidget* pField, const QString& strText);
  void RememberCredentials() const;
  // Whether the user changed |pField| from what modify mode filled in (always in add mode).
  bool IsChanged(const QLineEdit* pField) const;
  // The field's text (trimmed unless |bKeepBlanks|), or |strRecord| for a field unchanged.
  QString Entered(const QLineEdit* pField, const QString& strRecord,
                  bool bKeepBlanks = false) const;

  std::unique_ptr<Ui::CAddTranscoderDialog> m_pUi;
  int m_iAddMode;
  bool m_bModify;
  QHash<const QLineEdit*, QString> m_hashFilled;  // modify mode: the texts filled in
  bool m_bBatch = false;
  bool m_bBatchLayout = false;
  bool m_bShownOnce = false;
  LDEVICE_LOGIN_INFO* m_pInfo;
};

}  // namespace TranscoderDevicePlugin
