#pragma once
// The host's table: whole-row selection, no row numbers, the last column stretched,
// sorting through the header.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QTableView>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CTableView : public QTableView {
  Q_OBJECT

 public:
  explicit CTableView(QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
