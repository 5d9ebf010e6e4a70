/*
 * Wraps the management frame for the host: the constructor applies the plug-in's style sheet from
 * a Qt resource, and later calls are forwarded to the frame while it exists, answering null or
 * doing nothing once it is gone.
 */
#include "AbstractManagerUI.h"

#include <VorlanGUIToolkit/File.h>

#include "DeviceManage/TranscoderDeviceMgrFrame.h"

namespace TranscoderDevicePlugin {

namespace {
const char* const kStyleSheetPath =
    ":/Vorlan/Qss/Qss/TranscoderDevicePlugin/TranscoderDevicePlugin.qss";
}

CAbstractManagerUI::CAbstractManagerUI(CTranscoderDeviceMgrFrame* pFrame) : m_pFrame(pFrame) {
  // pFrame is dereferenced here unchecked, so it must not be null at construction.
  m_pFrame->setStyleSheet(VorlanGUIToolkit::CFile::ReadAll(QString::fromLatin1(kStyleSheetPath)));
}

CAbstractManagerUI::~CAbstractManagerUI() {
  if (m_pFrame != nullptr) {
    m_pFrame->CloseDialogs();
  }
}

QWidget* CAbstractManagerUI::GetWidget() { return m_pFrame; }

QStandardItemModel* CAbstractManagerUI::GetNavigationModel() {
  return m_pFrame != nullptr ? m_pFrame->GetNavigationModel() : nullptr;
}

// Every request is accepted, and the page always reports itself available.
bool CAbstractManagerUI::CheckRequest(int /*iRequest*/) { return true; }

void CAbstractManagerUI::RefreshUI() {
  if (m_pFrame != nullptr) {
    m_pFrame->UpdateButtonState();
  }
}

bool CAbstractManagerUI::CheckAvailable() { return true; }

void CAbstractManagerUI::Notify() {}

}  // namespace TranscoderDevicePlugin
