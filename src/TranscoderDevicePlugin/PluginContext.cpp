#include "PluginContext.h"

#include "LazyInstance.h"

namespace TranscoderDevicePlugin {

CPluginContext* CPluginContext::Instance() {
  return details::CLazyInstance<CPluginContext>::Instance();
}

}  // namespace TranscoderDevicePlugin
