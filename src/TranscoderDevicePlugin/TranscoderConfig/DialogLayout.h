#pragma once
// What the configuration dialogs' layouts need besides their forms: the host's dialogs are
// frameless, so a size grip at the lower right corner is how the operator resizes one that
// holds lists; and the host's style sheet gives every push button a minimum width of its
// own, which a layout may shrink the button to, below its text: the buttons keep their texts
// whole instead.
// Thread rules: GUI thread only.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QSizeGrip>
#include <algorithm>

namespace TranscoderDevicePlugin {

inline QSizeGrip* AddSizeGrip(QWidget* pDialog, QBoxLayout* pLayout) {
  auto* pGrip = new QSizeGrip(pDialog);
  pGrip->setObjectName(QStringLiteral("m_pSizeGrip"));
  pGrip->setAccessibleName(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogLayout", "Resize"));
  pLayout->addWidget(pGrip, 0, Qt::AlignRight | Qt::AlignBottom);
  return pGrip;
}

// Every button of |pDialog| at least as wide as its text needs (after the style sheet's
// polish, which sets the minimum widths). Call once the buttons have their texts.
inline void KeepButtonTextsWhole(QWidget* pDialog) {
  pDialog->ensurePolished();
  for (QAbstractButton* pButton : pDialog->findChildren<QAbstractButton*>()) {
    pButton->ensurePolished();
    if (!pButton->text().isEmpty()) {
      pButton->setMinimumWidth(std::max(pButton->minimumWidth(), pButton->sizeHint().width()));
    }
  }
}

}  // namespace TranscoderDevicePlugin
