/*
 * Converts a contact between 17 padded text fields and the 537 bytes of a log record. FieldTable
 * drives it all: widths for setField, offsets for fromBytes, box numbers for fieldOfBox. Since
 * setField pads and cuts, fields keep their full width, and records can be compared directly.
 */
#include "log/LogRecord.h"

#include "log/Windows1252.h"

#include <stdexcept>

namespace logbook {

// Rows must follow the enum, because fieldInfo uses the enumerator as index. Each offset is the
// previous offset plus width: 65 + 200 = 265 for Prog.
const std::array<FieldInfo, FieldCount> FieldTable = {{
    // field                       name                  width  offset  box
    {Field::Date,              "Date",                8,    0,   2},
    {Field::Frequency,         "Frequency",           8,    8,   4},
    {Field::Rst,               "Rst",                 4,   16,   5},
    {Field::Callsign,          "Callsign",           15,   20,   0},
    {Field::OperatorFirstName, "OperatorFirstName",  15,   35,   1},
    {Field::Time,              "Time",               15,   50,   3},
    {Field::Comments,          "Comments",          200,   65,   6},
    {Field::Prog,              "Prog",                5,  265,   7},
    {Field::PostalCode,        "PostalCode",          8,  270,   8},
    {Field::PostBox,           "PostBox",             6,  278,   9},
    {Field::City,              "City",               25,  284,  10},
    {Field::Qsl,               "Qsl",                 8,  309,  11},
    {Field::Department,        "Department",         30,  317,  12},
    {Field::ExtraAddress,      "ExtraAddress",       50,  347,  13},
    {Field::TrafficConditions, "TrafficConditions", 100,  397,  14},
    {Field::Country,           "Country",            30,  497,  15},
    {Field::Mode,              "Mode",               10,  527,  16},
}};

const FieldInfo& fieldInfo(Field field)
{
    return FieldTable[static_cast<std::size_t>(field)];
}

// Box order differs from file order, hence the search: box 0 finds Callsign in the fourth row.
Field fieldOfBox(int box)
{
    for (const FieldInfo& info : FieldTable) {
        if (info.box == box)
            return info.field;
    }
    throw std::out_of_range("no field for this box");
}

LogRecord::LogRecord()
{
    for (const FieldInfo& info : FieldTable)
        fields_[static_cast<std::size_t>(info.field)] = QString(info.width, QLatin1Char(' '));
}

const QString& LogRecord::field(Field which) const
{
    return fields_[static_cast<std::size_t>(which)];
}

// For Rst, of width 4, "599" is stored with one trailing blank and "59999" as "5999".
void LogRecord::setField(Field which, const QString& text)
{
    const int width = fieldInfo(which).width;
    fields_[static_cast<std::size_t>(which)] = text.left(width).leftJustified(width, QLatin1Char(' '));
}

QByteArray LogRecord::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(RecordLength);
    // Uses no offsets: the fields land in their places only because they are joined in file order
    // at full width.
    for (const QString& text : fields_)
        bytes += toWindows1252(text);
    return bytes;
}

LogRecord LogRecord::fromBytes(const QByteArray& bytes)
{
    // Bytes missing at the end of a short buffer read as blanks.
    LogRecord record;
    // A buffer of 20 bytes fills Date, Frequency and Rst; the later fields get empty text, which
    // setField pads.
    for (const FieldInfo& info : FieldTable)
        record.setField(info.field, fromWindows1252(bytes.mid(info.offset, info.width)));
    return record;
}

}  // namespace logbook
