#pragma once
// Every window of the plug-in as an operator meets it, opened the way the operator opens it
// and at its default size: the management page with a transcoder that holds stream IDs, its
// health view with alerts listed and the device in maintenance, the
// add dialog in its three modes, Modify, the network-parameter and default-password dialogs,
// the configuration dialog with its Advanced Setting, Copy to and restore preview, Apply
// Profile with a profile previewed and its profile editor, and the
// message boxes and notices these show. A scene hands each of its windows to the test while
// it is open; the translation of the test's language is installed before any window is made.

#include <QFont>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "FakeCamera.h"
#include "PageTestSupport.h"
#include "SimulatorProcess.h"
#include "TestTranslator.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

class QWidget;

namespace TranscoderDevicePlugin {
class CTranscoderCfgFrame;
}

namespace uitest {

enum class Scene {
  kPage,
  kHealthView,
  kAddDialog,
  kModifyDialog,
  kNetworkDialog,
  kComebackDialog,
  kConfigDialog,
  kAdvancedDialog,
  kCopyToDialog,
  kRestorePreview,
  kFleetDialog,
  kProfileEditor,
  kMessages,
};

struct SceneName {
  Scene eScene;
  const char* szName;  // also the test's name
};
const std::vector<SceneName>& AllScenes();
void PrintTo(const SceneName& scene, std::ostream* pStream);

// A window of a scene, named for the failure messages ("Add device (IP region)").
using WindowVisit = std::function<void(const QString& strWindow, QWidget* pWindow)>;

class CUiSceneTest : public pagetest::CPageTest {
 protected:
  // The password of the simulated transcoder.
  static constexpr const char* kSimPassword = "Ui-Sim-Pass-3";

  // With |strLanguage| empty the texts stay as the code has them; otherwise the language's
  // translation is installed first, and the test is skipped when the build has none.
  void SetUpScene(const QString& strLanguage, bool bStoreDevice);
  void TearDown() override;

  // Opens the scene's windows one after another, hands each to |fnVisit|, closes them.
  void Visit(Scene eScene, const WindowVisit& fnVisit);

  // The configuration dialog of the stored transcoder, opened by the page's button, once its
  // first read is done and its first stream ID selected; closed after |fnInside|.
  void OpenConfig(
      const std::function<void(TranscoderDevicePlugin::CTranscoderCfgFrame*)>& fnInside);
  static bool WaitIdle(TranscoderDevicePlugin::CTranscoderCfgFrame* pCfg);
  static void SelectStreamRow(TranscoderDevicePlugin::CTranscoderCfgFrame* pCfg, int iRow);
  // The tree's item of camera |idItem| (or of the area |idItem|) becomes current.
  static void SelectInTree(TranscoderDevicePlugin::CTranscoderCfgFrame* pCfg, vorlan::ID idItem,
                           bool bArea);
  // Lets a shown window finish its layout.
  static void Settle(QWidget* pWindow);

  simtest::CSimulatorProcess m_sim;
  TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef m_srDevice;

 private:
  void AddCamera(vorlan::ID idCamera, vorlan::ID idArea, const QString& strName);
  void StoreDeviceWithStreamIDs();
  void VisitPage(const WindowVisit& fnVisit);
  void VisitHealthView(const WindowVisit& fnVisit);
  void VisitAddDialog(const WindowVisit& fnVisit);
  void VisitModifyDialog(const WindowVisit& fnVisit);
  void VisitDiscoveryDialog(Scene eScene, const WindowVisit& fnVisit);
  void VisitConfigDialog(Scene eScene, const WindowVisit& fnVisit);
  void VisitRestorePreview(TranscoderDevicePlugin::CTranscoderCfgFrame* pCfg,
                           const WindowVisit& fnVisit);
  // Apply Profile with its profile previewed; with |bEditor| its editor opened on the profile.
  void VisitFleetDialog(const WindowVisit& fnVisit, bool bEditor);
  void VisitMessages(const WindowVisit& fnVisit);
  void ShowRefusedDiscoveryChanges();

  QFont m_fontBefore;
  testsupport::CTestTranslator m_translator;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> m_vecCameras;
  QTemporaryDir m_dirBackup;
  bool m_bPageSetUp = false;
};

}  // namespace uitest
