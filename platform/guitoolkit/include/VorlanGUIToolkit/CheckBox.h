/*
 * Declares the toolkit's exported check box, a QCheckBox subclass whose two constructors mirror
 * QCheckBox's, with or without a label text.
 */
#pragma once
// The host's check box.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QCheckBox>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CCheckBox(QWidget* pParent = nullptr);
  explicit CCheckBox(const QString& strText, QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
