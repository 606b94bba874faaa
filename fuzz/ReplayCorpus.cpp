/*
 * Feeds each file of the corpus folder to the fuzz target as an ordinary test, where a broken
 * expectation aborts the whole run.
 */
#include "FuzzWave.h"
#include "support/WaveFiles.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(Fuzz, TheCorpusIsHarmless)
{
    const QFileInfoList inputs = QDir(CORPUS_FOLDER).entryInfoList(QDir::Files);
    // Without this, an empty folder would pass unnoticed.
    ASSERT_FALSE(inputs.empty());
    for (const QFileInfo& input : inputs) {
        const QByteArray bytes = readFile(input.filePath());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}
