#pragma once
// A base dialog with a bottom bar holding a confirm and a cancel button. By default confirm
// accepts and cancel rejects; ReConnect hands the confirm button to a slot of the derived
// dialog that checks the input first:
//   ReConnect(this, &CMyDialog::OnConfirm);

#include <VorlanGUIToolkit/BaseDialog.h>
#include <VorlanGUIToolkit/PushButton.h>

#include <QMetaObject>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CBaseDialogWithBottom : public CBaseDialog {
  Q_OBJECT

 public:
  explicit CBaseDialogWithBottom(QWidget* pParent = nullptr);

  CPushButton* GetConfirmBtn() const { return m_pBtnConfirm; }
  CPushButton* GetCancelBtn() const { return m_pBtnCancel; }
  void SetConfirmBtnText(const QString& strText);
  void SetCancelBtnText(const QString& strText);
  void HideCancelBtn();
  // Hides the whole bottom bar (a dialog with buttons of its own).
  void HideBottom();

  // The confirm button's clicked() now reaches only |pfnSlot| of |pReceiver|.
  template <class TReceiver, class TSlot>
  void ReConnect(const TReceiver* pReceiver, TSlot pfnSlot) {
    disconnect(m_connConfirm);
    m_connConfirm = connect(m_pBtnConfirm, &QAbstractButton::clicked, pReceiver, pfnSlot);
  }

 private:
  QWidget* m_pBottomWidget;
  CPushButton* m_pBtnConfirm;
  CPushButton* m_pBtnCancel;
  QMetaObject::Connection m_connConfirm;
};

}  // namespace VorlanGUIToolkit
