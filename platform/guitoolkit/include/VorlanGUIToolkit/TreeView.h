#pragma once
// The host's tree: no editing by click, animated expansion, uniform row heights.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QTreeView>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CTreeView : public QTreeView {
  Q_OBJECT

 public:
  explicit CTreeView(QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
