/*
 * Records each request to import a device into a group, in call order, by queueing it in
 * m_vecRequests.
 */
#include "PanelModel/HostInterface5.h"

namespace PanelModel {

CHostInterface5::CHostInterface5() = default;

CHostInterface5::~CHostInterface5() = default;

void CHostInterface5::ImportDeviceToGroup(vorlan::ID idDevice, const std::string& strPluginName,
                                          int iCategory, int iFlag) {
  ImportRequest struRequest;
  struRequest.DeviceID = idDevice;
  struRequest.PluginName = strPluginName;
  struRequest.Category = iCategory;
  struRequest.Flag = iFlag;
  m_vecRequests.push_back(struRequest);
}

}  // namespace PanelModel
