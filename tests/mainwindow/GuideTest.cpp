/*
 * Checks that the guide beside the program has a heading directly followed by a picture for each
 * view in viewTable, and that its references stay within the guide. Both checks search the raw
 * HTML, so they depend on its exact spacing and quotes.
 */
#include "support/WaveFiles.h"
#include "views/framework/ViewTable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Guide, CoversEveryViewAndNeedsNothingOutsideItsFolder)
{
    const QDir folder(QFileInfo(PELMORA_PROGRAM).dir().filePath("guide"));
    const QString page = readFile(folder.filePath("index.html"));

    for (const ViewData& view : viewTable)
        EXPECT_TRUE(page.contains(QString(">%1</h3>\n<img").arg(view.title))) << view.title;

    auto references = QRegularExpression(R"re((?:href|src)="([^"]*)")re").globalMatch(page);
    while (references.hasNext()) {
        const QString target = references.next().captured(1);
        // "#pitch" needs an element with the id "pitch"; a web address fails, as it doesn't start
        // with "pictures/".
        const bool found = target.startsWith('#') ? page.contains("id=\"" + target.mid(1) + '"')
                                                  : target.startsWith("pictures/") && folder.exists(target);
        EXPECT_TRUE(found) << qPrintable(target);
    }
}
