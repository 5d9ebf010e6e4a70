/*
 * Covers the smaller toolkit parts. These are the temporary data store reached through
 * CUiSingleton and the shared object that holds that singleton's code. They also include the
 * filter and validating line edits, the password edit's echo mode, and CFile::ReadAll on a
 * resource, a missing path and a temporary file. The singleton test uses dladdr to find which
 * loaded object contains the Instance function.
 */
#include <VorlanGUIToolkit/File.h>
#include <VorlanGUIToolkit/FilterLineEdit.h>
#include <VorlanGUIToolkit/IntValidator.h>
#include <VorlanGUIToolkit/PasswordLineEdit.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/ValidateLineEdit.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

namespace Gui = VorlanGUIToolkit;

TEST(TemporaryDataManagerTest, ValuesRoundTripAndMissingKeysGiveTheDefault) {
  // Values live in one shared instance, so a value set through one Instance() call reads back
  // through another. The key is removed at the end.
  Gui::CTemporaryDataManager* pData = Gui::CUiSingleton<Gui::CTemporaryDataManager>::Instance();
  const QString strKey = "Test/UserName";
  EXPECT_EQ(pData->GetValue(strKey, "none").toString(), "none");
  // With no default given, a missing key yields an invalid QVariant.
  EXPECT_FALSE(pData->GetValue(strKey).isValid());

  pData->SetValue(strKey, "admin");
  EXPECT_EQ(Gui::CUiSingleton<Gui::CTemporaryDataManager>::Instance()->GetValue(strKey).toString(),
            "admin");
  pData->RemoveValue(strKey);
  EXPECT_EQ(pData->GetValue(strKey, "none").toString(), "none");
}

TEST(SingletonTest, ToolkitSingletonsAreInstantiatedInTheToolkitOnly) {
  // The caller uses the toolkit's instantiation, so host and plug-ins share one instance.
  Dl_info info{};
  // dladdr maps the function's address to the loaded object that contains it, and a nonzero return
  // means it was found. The file name must be the toolkit library, not this test program.
  ASSERT_NE(
      dladdr(reinterpret_cast<void*>(&Gui::CUiSingleton<Gui::CTemporaryDataManager>::Instance),
             &info),
      0);
  EXPECT_NE(std::string(info.dli_fname).find("libVorlanGUIToolkit"), std::string::npos)
      << info.dli_fname;
}

TEST(LineEditTest, FilterEditSignalsEveryChange) {
  Gui::CFilterLineEdit edit;
  QSignalSpy spy(&edit, &Gui::CFilterLineEdit::SignalFilterChanged);
  // Each typed character and the clear emit the current text, giving three signals: "a", "ab" and
  // "".
  QTest::keyClicks(&edit, "ab");
  edit.clear();
  ASSERT_EQ(spy.size(), 3);
  EXPECT_EQ(spy.at(0).at(0).toString(), "a");
  EXPECT_EQ(spy.at(1).at(0).toString(), "ab");
  EXPECT_EQ(spy.at(2).at(0).toString(), "");
}

TEST(LineEditTest, PasswordHidesAndValidateEditTellsValidity) {
  Gui::CPasswordLineEdit password;
  EXPECT_EQ(password.echoMode(), QLineEdit::Password);

  Gui::CValidateLineEdit port;
  port.setValidator(new Gui::CIntValidator(1, 65535, &port));
  port.setText("65536");
  // 65536 is Intermediate for 1..65535, which counts as not valid here. The same answer is
  // mirrored in the "inputValid" dynamic property.
  EXPECT_FALSE(port.IsInputValid());
  EXPECT_FALSE(port.property("inputValid").toBool());
  port.setText("8000");
  EXPECT_TRUE(port.IsInputValid());
  EXPECT_TRUE(port.property("inputValid").toBool());
}

TEST(FileTest, ReadAllReadsResourcesAndFilesAndIsEmptyOnFailure) {
  // Paths starting with ":/" are Qt resources. A missing file gives an empty string.
  EXPECT_TRUE(Gui::CFile::ReadAll(":/VorlanGUIToolkit/Qss/Toolkit.qss").contains("QDialog"));
  EXPECT_TRUE(Gui::CFile::ReadAll("/no/such/file.qss").isEmpty());

  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  file.write("Caf\xc3\xa9");
  file.close();
  // The raw bytes written to the file read back as UTF-8 into the same QString.
  EXPECT_EQ(Gui::CFile::ReadAll(file.fileName()), QString::fromUtf8("Caf\xc3\xa9"));
}
