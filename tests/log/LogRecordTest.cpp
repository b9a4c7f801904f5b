/*
 * Checks how seventeen texts are laid out in a record of 537 bytes and read back from it. The
 * golden table pairs each field's text with the bytes it must leave; goldenBytes joins those
 * bytes, and the result is compared with a record filled through setField and with one read by
 * fromBytes. The rows must therefore stay in file order. The other tests cover the field table,
 * the order of the boxes, cutting and filling, blank records and characters that the code page
 * lacks.
 */
#include "log/LogRecord.h"

#include <QByteArray>
#include <gtest/gtest.h>

using logbook::Field;
using logbook::LogRecord;

namespace {

// One field's text and the bytes it must leave in the record, written out by hand.
struct FieldCase {
    Field field;
    QString text;
    QByteArray bytes;
};

const std::vector<FieldCase>& goldenFields()
{
    // Texts that are too long are cut and short ones filled with blanks: the 14 characters of the
    // date keep 8, and the six of the first name get nine blanks. A line break counts as two
    // characters, so the comment is 20 bytes and 180 blanks.
    static const std::vector<FieldCase> cases = {
        {Field::Date, "24/12/98+extra", "24/12/98"},
        {Field::Frequency, "14.230", "14.230  "},
        {Field::Rst, "59", "59  "},
        {Field::Callsign, "F6ABC", "F6ABC          "},
        {Field::OperatorFirstName, QString::fromUtf8("Hélène"), "H\xE9l\xE8ne         "},
        {Field::Time, "18h05 UTC", "18h05 UTC      "},
        {Field::Comments, "Premier QSO\r\nen SSTV",
         QByteArray("Premier QSO\r\nen SSTV") + QByteArray(180, ' ')},
        {Field::Prog, "M1", "M1   "},
        {Field::PostalCode, "75001", "75001   "},
        {Field::PostBox, "BP 12", "BP 12 "},
        {Field::City, "Paris", "Paris                    "},
        {Field::Qsl, "OUI", "OUI     "},
        {Field::Department, "Seine", "Seine                         "},
        {Field::ExtraAddress, "", QByteArray(50, ' ')},
        {Field::TrafficConditions, "  QRM fort  ", QByteArray("  QRM fort") + QByteArray(90, ' ')},
        {Field::Country, QString::fromUtf8("Cœur €"), "C\x9C" "ur \x80" + QByteArray(24, ' ')},
        {Field::Mode, "Martin 1 (M1) long", "Martin 1 ("},
    };
    return cases;
}

QByteArray goldenBytes()
{
    QByteArray bytes;
    for (const FieldCase& c : goldenFields()) {
        // A row with the wrong number of bytes is reported by its field name here, before it
        // shifts everything after it in the joined record.
        EXPECT_EQ(c.bytes.size(), logbook::fieldInfo(c.field).width) << logbook::fieldInfo(c.field).name;
        bytes += c.bytes;
    }
    return bytes;
}

}  // namespace

TEST(LogRecordTest, FieldTableInFileOrderFillsTheRecordWithoutGaps)
{
    int offset = 0;
    // The offset adds up the widths so far. Date and Frequency take 8 bytes each, so Rst must
    // start at 16; a gap or an overlap would break the equality.
    for (std::size_t i = 0; i < logbook::FieldTable.size(); ++i) {
        const logbook::FieldInfo& info = logbook::FieldTable[i];
        EXPECT_EQ(static_cast<std::size_t>(info.field), i) << info.name;
        EXPECT_EQ(info.offset, offset) << info.name;
        // The addresses are compared, so fieldInfo must return the entry of the table itself and
        // not a copy.
        EXPECT_EQ(&logbook::fieldInfo(info.field), &info);
        offset += info.width;
    }
    EXPECT_EQ(offset, logbook::RecordLength);
    EXPECT_EQ(logbook::RecordLength, 537);
}

TEST(LogRecordTest, BoxesShowTheFieldsInTheirOwnOrder)
{
    // The index is the box number. Box 0 shows the call sign although three fields come before it
    // in the file.
    const Field byBox[] = {Field::Callsign, Field::OperatorFirstName, Field::Date, Field::Time,
                           Field::Frequency, Field::Rst, Field::Comments, Field::Prog,
                           Field::PostalCode, Field::PostBox, Field::City, Field::Qsl,
                           Field::Department, Field::ExtraAddress, Field::TrafficConditions,
                           Field::Country, Field::Mode};
    for (int box = 0; box < logbook::FieldCount; ++box) {
        // The two directions are checked against the same list, so fieldOfBox and the box number
        // in the table cannot drift apart.
        EXPECT_EQ(logbook::fieldOfBox(box), byBox[box]) << "box " << box;
        EXPECT_EQ(logbook::fieldInfo(byBox[box]).box, box);
    }
}

TEST(LogRecordTest, GoldenRecordBothWays)
{
    LogRecord record;
    for (const FieldCase& c : goldenFields())
        record.setField(c.field, c.text);

    const QByteArray golden = goldenBytes();
    ASSERT_EQ(golden.size(), 537);
    EXPECT_EQ(record.toBytes(), golden);

    const LogRecord read = LogRecord::fromBytes(golden);
    EXPECT_EQ(read, record);
    EXPECT_EQ(read.toBytes(), golden);
    // Reading keeps the blanks that fill a field; field() does not trim them.
    EXPECT_EQ(read.field(Field::Callsign), QStringLiteral("F6ABC          "));
    EXPECT_EQ(read.field(Field::OperatorFirstName), QString::fromUtf8("Hélène         "));
    // Six characters take six bytes in the file, as the ligature and the euro sign have one byte
    // each in the code page.
    EXPECT_EQ(read.field(Field::Country).left(6), QString::fromUtf8("Cœur €"));
}

TEST(LogRecordTest, FieldsAreCutOrFilledToTheirWidth)
{
    struct Case {
        QString text;
        QString stored;
    } const cases[] = {
        {"1234567890", "12345678"},
        {"abc", "abc     "},
        {"", "        "},
        {"12345678", "12345678"},
        {"   ab", "   ab   "},
        {"a\r\nb", "a\r\nb    "},
    };
    for (const Case& c : cases) {
        LogRecord record;
        record.setField(Field::Date, c.text);
        EXPECT_EQ(record.field(Field::Date), c.stored) << c.text.toStdString();
        EXPECT_EQ(LogRecord::fromBytes(record.toBytes()).field(Field::Date), c.stored);
        EXPECT_EQ(record.toBytes().size(), 537);
    }
}

TEST(LogRecordTest, SeventeenEmptyTextsAreAllBlanks)
{
    LogRecord record;
    EXPECT_EQ(record.toBytes(), QByteArray(537, ' '));
    // Each field gets a letter first, so that the null texts below have something to overwrite; a
    // setField that ignored them would leave the letters behind.
    for (const logbook::FieldInfo& info : logbook::FieldTable)
        record.setField(info.field, "x");
    for (const logbook::FieldInfo& info : logbook::FieldTable)
        record.setField(info.field, QString());
    EXPECT_EQ(record.toBytes(), QByteArray(537, ' '));
    EXPECT_EQ(record, LogRecord());
}

TEST(LogRecordTest, TextsOutsideTheCodePageNeverGrowARecord)
{
    LogRecord record;
    // Seventeen 16-bit characters of which the field keeps fifteen, the last pair cut in half.
    record.setField(Field::Callsign, QString::fromUtf8("Ω😀😀😀😀😀😀😀😀"));
    record.setField(Field::Mode, QString::fromUtf8("日本語"));
    const QByteArray bytes = record.toBytes();
    ASSERT_EQ(bytes.size(), 537);
    // The call sign starts after 8 + 8 + 4 = 20 bytes. Each 16-bit half that is kept becomes one
    // question mark, so fifteen fill the field.
    EXPECT_EQ(bytes.mid(20, 15), QByteArray(15, '?'));
    // Mode is the last field, from 527 to the end at 537: three characters give three question
    // marks, and seven blanks follow.
    EXPECT_EQ(bytes.mid(527, 10), QByteArray("???       "));
}
