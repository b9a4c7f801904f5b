#pragma once
// The program's one message box and one input box. Both are modal and hold the caller until
// answered. A BoxDriver can stand in for the real Qt boxes (tests script the answers through it).
#include <QString>

namespace platform {

enum class BoxIcon { None, Exclamation, Information };
enum class BoxButtons { Ok, OkCancel, RetryCancel };

// What a message box answers.
namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
}  // namespace Answer

// The title of every box that names none.
inline const QString ApplicationTitle = QStringLiteral("Torvane");

struct MessageRequest {
    QString text;
    QString title;  // never empty: ApplicationTitle when the caller named none
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

struct InputRequest {
    QString prompt;
    QString title;
};

class BoxDriver {
public:
    virtual ~BoxDriver() = default;
    virtual int message(const MessageRequest& request) = 0;
    // The text typed, or the empty text when cancelled.
    virtual QString input(const InputRequest& request) = 0;
};

// Shows a modal message box; returns Answer::Ok, Answer::Cancel or Answer::Retry.
// Escape or the close button answers Cancel where Cancel is offered, OK where OK is alone.
int messageBox(const QString& text, BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None,
               const QString& title = {});

// Shows a modal input box with the prompt (laid out as a label's caption), an empty line,
// OK and Cancel. Returns the text typed, or the empty text on Cancel.
QString inputBox(const QString& prompt, const QString& title);

// nullptr restores the real Qt boxes.
void setBoxDriver(BoxDriver* driver);
BoxDriver* boxDriver();

}  // namespace platform
