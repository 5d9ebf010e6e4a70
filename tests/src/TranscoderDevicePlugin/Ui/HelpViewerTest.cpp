// The Help key shows the guide's section of the window it was pressed in: the section's own
// text with its subsections, up to the next heading of its level, whatever '#' its code holds.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"

// Outside any namespace: the macro declares the resource's function where it stands.
static void InitPluginResources() { Q_INIT_RESOURCE(TranscoderDevicePlugin); }

namespace TranscoderDevicePlugin {
namespace {

const char kGuide[] =
    "# Title\n"
    "intro\n"
    "## How to use\n"
    "use text\n"
    "### Configuring a transcoder\n"
    "config text\n"
    "```\n"
    "# not a heading\n"
    "## nor this\n"
    "```\n"
    "after the code\n"
    "#### Detail\n"
    "detail text\n"
    "### Backing up and restoring a transcoder\n"
    "backup text\n"
    "## Configuration\n"
    "settings\n";

struct SectionCase {
  const char* szHeading;
  const char* szFirstLine;
  const char* szLastLine;  // the section's last line
};

TEST(HelpViewerTest, ShowsTheNamedSectionWithItsSubsectionsOnly) {
  const SectionCase arrCases[] = {
      {"How to use", "## How to use", "backup text"},
      {"Configuring a transcoder", "### Configuring a transcoder", "detail text"},
      {"Backing up and restoring a transcoder", "### Backing up and restoring a transcoder",
       "backup text"},
      {"Configuration", "## Configuration", "settings"},
  };
  for (const SectionCase& struCase : arrCases) {
    SCOPED_TRACE(struCase.szHeading);
    const QStringList lstLines = HelpViewer::SectionMarkdown(QString::fromUtf8(kGuide),
                                                             QString::fromUtf8(struCase.szHeading))
                                     .trimmed()
                                     .split(QLatin1Char('\n'));
    EXPECT_EQ(lstLines.first(), QString::fromUtf8(struCase.szFirstLine));
    EXPECT_EQ(lstLines.last(), QString::fromUtf8(struCase.szLastLine));
  }
  // A '#' line inside a code block neither starts nor ends a section.
  EXPECT_TRUE(
      HelpViewer::SectionMarkdown(QString::fromUtf8(kGuide), QStringLiteral("nor this")).isEmpty());
  EXPECT_TRUE(
      HelpViewer::SectionMarkdown(QString::fromUtf8(kGuide), QStringLiteral("Missing")).isEmpty());
}

// Every section a dialog's Help opens is in the guide the plug-in carries.
TEST(HelpViewerTest, TheGuideHasEverySectionTheDialogsOpen) {
  InitPluginResources();
  QFile fileGuide(QStringLiteral(":/Vorlan/Help/README.md"));
  ASSERT_TRUE(fileGuide.open(QIODevice::ReadOnly));
  const QString strGuide = QString::fromUtf8(fileGuide.readAll());
  for (const char* szHeading : {kHelpHowToUse, kHelpConfiguring, kHelpBackup, kHelpProfiles}) {
    EXPECT_FALSE(HelpViewer::SectionMarkdown(strGuide, QString::fromLatin1(szHeading)).isEmpty())
        << szHeading;
  }
}

}  // namespace
}  // namespace TranscoderDevicePlugin
