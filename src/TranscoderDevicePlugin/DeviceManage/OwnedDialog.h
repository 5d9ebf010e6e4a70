#pragma once
// A modal dialog of the plug-in with exactly one owner: made on the heap as a child of the
// window that opens it, deleted when the handle goes. While its exec() turns the event loop
// the host may stop and delete the page (and with it the dialog): exec() then returns, the
// handle deletes nothing twice, and IsGone() tells the caller to return at once, touching
// nothing of its own (it may be gone as well).
//
//   COwnedDialog<CAddTranscoderDialog> dialog(this, ...);
//   const bool bAccepted = dialog.Exec() == QDialog::Accepted;
//   if (dialog.IsGone()) {
//     return;
//   }
//
// Thread rules: GUI thread only.

#include <QDialog>
#include <QPointer>
#include <utility>

namespace TranscoderDevicePlugin {

template <class TDialog>
class COwnedDialog {
 public:
  template <class... TArgs>
  explicit COwnedDialog(TArgs&&... args) : m_pDialog(new TDialog(std::forward<TArgs>(args)...)) {}
  ~COwnedDialog() { delete m_pDialog.data(); }
  COwnedDialog(const COwnedDialog&) = delete;
  COwnedDialog& operator=(const COwnedDialog&) = delete;

  TDialog* operator->() const { return m_pDialog.data(); }
  TDialog* Get() const { return m_pDialog.data(); }
  // The dialog's answer; QDialog::Rejected when it was deleted while it ran.
  int Exec() {
    const int iResult = m_pDialog->exec();
    return m_pDialog != nullptr ? iResult : static_cast<int>(QDialog::Rejected);
  }
  // Whether the dialog was deleted from outside (its parent went, the plug-in stopped).
  bool IsGone() const { return m_pDialog == nullptr; }

 private:
  QPointer<TDialog> m_pDialog;
};

// Deletes every dialog opened on |pOwner| (and the dialogs opened on those): their event
// loops return, and their callers see IsGone(). Called before the owner itself goes.
void CloseOwnedDialogs(QWidget* pOwner);

}  // namespace TranscoderDevicePlugin
