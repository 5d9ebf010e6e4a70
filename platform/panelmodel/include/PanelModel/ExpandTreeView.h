#pragma once
// The host's tree view that keeps its branches open: every top-level node is expanded when a
// model is set and when nodes are added.

#include <PanelModel/PanelModelExport.h>
#include <VorlanGUIToolkit/TreeView.h>

namespace PanelModel {

class PANELMODEL_EXPORT CExpandTreeView : public VorlanGUIToolkit::CTreeView {
  Q_OBJECT

 public:
  explicit CExpandTreeView(QWidget* pParent = nullptr);

  void setModel(QAbstractItemModel* pModel) override;

 protected:
  void rowsInserted(const QModelIndex& miParent, int iStart, int iEnd) override;
};

}  // namespace PanelModel
