#include "OwnedDialog.h"

#include <QWidget>

namespace TranscoderDevicePlugin {

void CloseOwnedDialogs(QWidget* pOwner) {
  if (pOwner == nullptr) {
    return;
  }
  // Each one is deleted while its own exec() may still be on the stack below: QDialog ends
  // that loop, and the handle of the caller sees the deletion.
  const QList<QPointer<QDialog>> listDialogs = [pOwner] {
    QList<QPointer<QDialog>> list;
    for (QDialog* pDialog : pOwner->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
      list.append(pDialog);
    }
    return list;
  }();
  for (const QPointer<QDialog>& pDialog : listDialogs) {
    delete pDialog.data();
  }
}

}  // namespace TranscoderDevicePlugin
