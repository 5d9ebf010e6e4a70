#include "AbstractManagerUI.h"

#include <VorlanGUIToolkit/File.h>

#include "DeviceManage/TranscoderDeviceMgrFrame.h"

namespace TranscoderDevicePlugin {

namespace {
const char* const kStyleSheetPath =
    ":/Vorlan/Qss/Qss/TranscoderDevicePlugin/TranscoderDevicePlugin.qss";
}

CAbstractManagerUI::CAbstractManagerUI(CTranscoderDeviceMgrFrame* pFrame) : m_pFrame(pFrame) {
  m_pFrame->setStyleSheet(VorlanGUIToolkit::CFile::ReadAll(QString::fromLatin1(kStyleSheetPath)));
}

QWidget* CAbstractManagerUI::GetWidget() { return m_pFrame; }

QStandardItemModel* CAbstractManagerUI::GetNavigationModel() {
  return m_pFrame->GetNavigationModel();
}

bool CAbstractManagerUI::CheckRequest(int /*iRequest*/) { return true; }

void CAbstractManagerUI::RefreshUI() { m_pFrame->UpdateButtonState(); }

bool CAbstractManagerUI::CheckAvailable() { return true; }

void CAbstractManagerUI::Notify() {}

}  // namespace TranscoderDevicePlugin
