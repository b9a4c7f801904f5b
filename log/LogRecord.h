#pragma once
// One contact of the log: 17 fixed-width text fields, 537 characters in all.
// A field set from a text is left-aligned, filled with blanks and cut to its width, silently.
#include <QByteArray>
#include <QString>
#include <array>

namespace logbook {

// In file order.
enum class Field {
    Date, Frequency, Rst, Callsign, OperatorFirstName, Time, Comments, Prog, PostalCode,
    PostBox, City, Qsl, Department, ExtraAddress, TrafficConditions, Country, Mode
};

inline constexpr int FieldCount = 17;
inline constexpr int RecordLength = 537;

struct FieldInfo {
    Field field;
    const char* name;
    int width;
    int offset;   // first byte within the record
    int box;      // index of the FieldBoxes element that shows it
};

// The fields in file order.
extern const std::array<FieldInfo, FieldCount> FieldTable;

const FieldInfo& fieldInfo(Field field);
// The field that box 0..16 shows (Callsign, OperatorFirstName, Date, Time, ...).
Field fieldOfBox(int box);

class LogRecord {
public:
    LogRecord();   // every field all blanks

    // The field at its full width, trailing blanks kept.
    const QString& field(Field field) const;
    void setField(Field field, const QString& text);

    // The 537 bytes in Windows-1252.
    QByteArray toBytes() const;
    static LogRecord fromBytes(const QByteArray& bytes);

    friend bool operator==(const LogRecord&, const LogRecord&) = default;

private:
    std::array<QString, FieldCount> fields_;
};

}  // namespace logbook
