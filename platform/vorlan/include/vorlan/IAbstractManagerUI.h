#pragma once
// The host's handle on a plug-in's management page. Called on the GUI thread only.

class QWidget;
class QStandardItemModel;

namespace vorlan {

class IAbstractManagerUI {
 public:
  virtual ~IAbstractManagerUI() = default;               // slot 0
  virtual QWidget* GetWidget() = 0;                      // slot 1
  virtual QStandardItemModel* GetNavigationModel() = 0;  // slot 2
  virtual bool CheckRequest(int iRequest) = 0;           // slot 3
  virtual void RefreshUI() = 0;                          // slot 4
  virtual bool CheckAvailable() = 0;                     // slot 5
  virtual void Notify() = 0;                             // slot 6
};

}  // namespace vorlan
