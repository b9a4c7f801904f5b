// Names as typed in capitals reach the files that exist in any case; "\" separates folders.
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownCode.h"

#include <QDir>
#include <gtest/gtest.h>

namespace files = platform::files;
using testing_support::thrownCode;

namespace {

// Checks how typed names are turned into paths that exist on disk. The fixture fills a temporary
// folder with files whose content is their own name, so a test can tell by reading which of
// several similar files was reached. The tests follow names from resolve() alone, through the
// refusals shared by resolve(), exists() and openRandom(), to real opening and creating. Open file
// numbers are shared state, so TearDown() closes them all.
class FileNamesTest : public ::testing::Test {
protected:
    FileNamesTest()
    {
        QDir(folder.path()).mkpath("logs/old");
        for (const char* name : {"logs/dx.log", "logs/old/a.log", "dx.log", "dup.log", "Dup.Log", "dUP.lOG",
                                 "Exact.Log", "EXACT.LOG", "exact.log", "été.log"})
            folder.write(QString::fromUtf8(name), name);
    }
    void TearDown() override { files::closeAll(); }

    testing_support::TempFolder folder;
};

TEST_F(FileNamesTest, EachPartMatchesWhatExistsWhateverItsCase)
{
    // An exact match wins, as with Exact.Log. Otherwise the picks agree with byte order, where
    // capitals come first: DUP.LOG takes Dup.Log before dUP.lOG and dup.log. Parts that do not
    // exist keep the typed case, and after the missing NOPE even DX.LOG stays as typed.
    const struct {
        const char* typed;
        const char* resolved;
    } cases[] = {
        {"DX.LOG", "dx.log"},
        {"LOGS\\DX.LOG", "logs/dx.log"},
        {"LOGS/OLD\\A.LOG", "logs/old/a.log"},
        {"EXACT.LOG", "EXACT.LOG"},
        {"Exact.Log", "Exact.Log"},
        {"exact.LOG", "EXACT.LOG"},
        {"DUP.LOG", "Dup.Log"},
        {"ÉTÉ.LOG", "été.log"},
        {"LOGS\\NEW.LOG", "logs/NEW.LOG"},
        {"NOPE\\DX.LOG", "NOPE/DX.LOG"},
        {"LOGS\\..\\DX.LOG", "logs/../dx.log"},
        {".\\LOGS\\\\DX.LOG", "./logs//dx.log"},
        {"DX.LOG\\", "dx.log/"},
        {"AB:C", "AB:C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::resolve(QString::fromUtf8(c.typed)), QString::fromUtf8(c.resolved)) << c.typed;
    }
    // Uppercasing also changes the temporary folder's own path, so matching has to start at the
    // root.
    const QString absolute = folder.path() + QStringLiteral("/LOGS/OLD/A.LOG");
    EXPECT_EQ(files::resolve(absolute.toUpper()), folder.file("logs/old/a.log"));
    EXPECT_EQ(files::resolve(QString(absolute).replace(QLatin1Char('/'), QLatin1Char('\\'))),
              folder.file("logs/old/a.log"));
}

TEST_F(FileNamesTest, RefusedNamesAndDrivesFailWithTheirCodes)
{
    // A single letter before a colon is a drive, code 68. Code 64 covers unusable names: empty, a
    // part above 255 bytes, an embedded NUL, or a lone surrogate that has no UTF-8 form.
    const struct {
        QString name;
        std::int16_t code;
    } cases[] = {
        {QStringLiteral("C:\\LOGS\\DX.DAT"), 68},
        {QStringLiteral("c:DX.LOG"), 68},
        {QStringLiteral("Z:"), 68},
        {QString(), 64},
        {QStringLiteral("LOGS\\") + QString(256, QLatin1Char('X')), 64},
        {QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"), 64},
        {QStringLiteral("BAD") + QChar(0xD800), 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(thrownCode([&] { files::resolve(c.name); }), c.code);
        EXPECT_EQ(thrownCode([&] { files::exists(c.name); }), c.code);
        EXPECT_EQ(thrownCode([&] { files::openRandom(1, c.name, 537); }), c.code);
        EXPECT_FALSE(files::isOpen(1));
    }
}

TEST_F(FileNamesTest, OpeningExistingAndCreatingGoThroughTheMatchedNames)
{
    // The name logs/dx.log has 11 bytes, so record 1 at length 11 is the whole content.
    files::openRandom(1, "LOGS\\DX.LOG", 11);
    EXPECT_EQ(files::readRecord(1, 1), QByteArray("logs/dx.log"));
    EXPECT_TRUE(files::exists("LOGS\\OLD\\A.LOG"));
    EXPECT_EQ(files::idOf("LOGS/DX.LOG"), files::idOf(1));
    EXPECT_NE(files::idOf("DX.LOG"), files::idOf(1));

    EXPECT_FALSE(files::exists("LOGS\\NEW.LOG"));
    // The existing folder part is matched to logs, while the new file keeps its capitals.
    files::openRandom(2, "LOGS\\NEW.LOG", 11);
    EXPECT_TRUE(folder.exists("logs/NEW.LOG"));
    EXPECT_TRUE(files::exists("logs/new.log"));

    EXPECT_FALSE(files::exists("NOPE\\NEW.LOG"));
    EXPECT_FALSE(files::idOf("NOPE\\NEW.LOG").valid);
    EXPECT_EQ(thrownCode([] { files::openRandom(3, "NOPE\\NEW.LOG", 11); }), 76);
    EXPECT_FALSE(folder.exists("NOPE"));
}

}  // namespace
