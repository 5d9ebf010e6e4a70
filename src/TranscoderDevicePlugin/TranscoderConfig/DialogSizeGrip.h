#pragma once
// The host's dialogs are frameless: a size grip at the lower right corner is how the
// operator resizes one that holds lists.

#include <QBoxLayout>
#include <QCoreApplication>
#include <QSizeGrip>

namespace TranscoderDevicePlugin {

inline QSizeGrip* AddSizeGrip(QWidget* pDialog, QBoxLayout* pLayout) {
  auto* pGrip = new QSizeGrip(pDialog);
  pGrip->setObjectName(QStringLiteral("m_pSizeGrip"));
  pGrip->setAccessibleName(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogSizeGrip", "Resize"));
  pLayout->addWidget(pGrip, 0, Qt::AlignRight | Qt::AlignBottom);
  return pGrip;
}

}  // namespace TranscoderDevicePlugin
