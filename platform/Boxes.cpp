/*
 * Packs the caller's arguments into a request, puts the application's title in place of an empty
 * one, and passes the request to the installed driver or, without one, to a modal Qt dialog. The
 * driver is looked up at each call, so a change applies from the next box on. For a real message
 * box, one ButtonSet decides which buttons are added and also turns the pressed one back into an
 * Answer number.
 */
#include "platform/Boxes.h"

#include "platform/InputDialog.h"

#include <QPushButton>
#include <QMessageBox>

#include <vector>

namespace platform {
namespace {

// Not owned: nothing here deletes it, so a driver has to stay alive until another one or nullptr
// replaces it.
BoxDriver* installedDriver = nullptr;

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? ApplicationTitle : title;
}

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A button offered by a box: the Qt button, its French caption and what it answers.
struct OfferedButton {
    QMessageBox::StandardButton qt;
    const char* caption;
    int answer;
};

constexpr OfferedButton OkButton{QMessageBox::Ok, "OK", Answer::Ok};
constexpr OfferedButton CancelButton{QMessageBox::Cancel, "Annuler", Answer::Cancel};
constexpr OfferedButton RetryButton{QMessageBox::Retry, "Réessayer", Answer::Retry};

// The buttons in order (the first is the default), and the one Escape and the close button press.
struct ButtonSet {
    std::vector<OfferedButton> buttons;
    OfferedButton escape;
};

ButtonSet buttonSet(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::OkCancel:
        return {{OkButton, CancelButton}, CancelButton};
    case BoxButtons::RetryCancel:
        return {{RetryButton, CancelButton}, CancelButton};
    case BoxButtons::Ok:
        break;
    }
    return {{OkButton}, OkButton};
}

int realMessage(const MessageRequest& request)
{
    QMessageBox box;
    // Plain text keeps Qt from reading markup into a message that happens to contain tags.
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(qtIcon(request.icon));
    box.setWindowModality(Qt::ApplicationModal);

    const ButtonSet set = buttonSet(request.buttons);
    bool first = true;
    for (const OfferedButton& offered : set.buttons) {
        QPushButton* button = box.addButton(offered.qt);
        // Replaces Qt's own caption for the standard button; the literal is decoded as UTF-8
        // because of the accents in "Réessayer".
        button->setText(QString::fromUtf8(offered.caption));
        if (first)
            box.setDefaultButton(offered.qt);
        first = false;
    }
    // Has to follow the loop: button() finds only buttons already added to the box.
    box.setEscapeButton(box.button(set.escape.qt));
    box.exec();

    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const OfferedButton& offered : set.buttons) {
        if (offered.qt == pressed)
            return offered.answer;
    }
    // Reached when no offered button matches, for example when the box ended without a clicked
    // button; it then counts as Escape.
    return set.escape.answer;
}

QString realInput(const InputRequest& request)
{
    InputDialog box(request.prompt, request.title);
    // Cancelling gives the same empty text as accepting an empty line, so callers cannot tell the
    // two apart.
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.text();
}

}  // namespace

int messageBox(const QString& text, BoxButtons buttons, BoxIcon icon, const QString& title)
{
    const MessageRequest request{text, titleOrDefault(title), icon, buttons};
    if (installedDriver)
        return installedDriver->message(request);
    return realMessage(request);
}

QString inputBox(const QString& prompt, const QString& title)
{
    const InputRequest request{prompt, titleOrDefault(title)};
    if (installedDriver)
        return installedDriver->input(request);
    return realInput(request);
}

void setBoxDriver(BoxDriver* driver)
{
    installedDriver = driver;
}

BoxDriver* boxDriver()
{
    return installedDriver;
}

}  // namespace platform
