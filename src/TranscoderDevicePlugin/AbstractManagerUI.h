#pragma once
// The host's handle on the management page. Does not own the page: deleting the facade
// leaves the page to whoever embedded it, after closing the dialogs open on it (the host
// deletes the facade first when it stops). GUI thread only.

#include <vorlan/IAbstractManagerUI.h>

#include <QPointer>

namespace TranscoderDevicePlugin {

class CTranscoderDeviceMgrFrame;

class CAbstractManagerUI : public vorlan::IAbstractManagerUI {
 public:
  // Gives the page the plug-in's style sheet.
  explicit CAbstractManagerUI(CTranscoderDeviceMgrFrame* pFrame);
  ~CAbstractManagerUI() override;
  CAbstractManagerUI(const CAbstractManagerUI&) = delete;
  CAbstractManagerUI& operator=(const CAbstractManagerUI&) = delete;

  QWidget* GetWidget() override;
  QStandardItemModel* GetNavigationModel() override;
  bool CheckRequest(int iRequest) override;
  void RefreshUI() override;
  bool CheckAvailable() override;
  void Notify() override;

 private:
  QPointer<CTranscoderDeviceMgrFrame> m_pFrame;  // the host may delete it first
};

}  // namespace TranscoderDevicePlugin
