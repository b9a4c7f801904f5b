// The message and input boxes: what reaches a box driver, and the real Qt boxes answered by hand.
#include "platform/Boxes.h"
#include "platform/InputDialog.h"
#include "tests/support/ScriptedBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using platform::BoxButtons;
using platform::BoxIcon;
namespace Answer = platform::Answer;

namespace {

// Runs act on the next modal box to appear, from the event loop the box runs.
void whenBoxShows(std::function<void(QWidget*)> act)
{
    // The timer fires only once an event loop runs, so this must be called before the box is
    // opened, as that call does not return until the box is closed. While no modal box is active
    // the function sets itself up again. The action is captured by value because it runs after
    // this function has returned.
    QTimer::singleShot(0, [act] {
        if (QWidget* box = QApplication::activeModalWidget())
            act(box);
        else
            whenBoxShows(act);
    });
}

TEST(Boxes, TheDriverGetsTheRequestWithTheTitleDefaulted)
{
    // Answers are queued ahead and handed out in order, with messages and inputs recorded in
    // separate lists.
    testing_support::ScriptedBoxes boxes;
    boxes.answerMessage(Answer::Retry);
    boxes.answerMessage(Answer::Cancel);
    boxes.answerInput(QStringLiteral("F6KJS.LOG"));
    boxes.answerInput(QString());
    EXPECT_EQ(platform::messageBox(QStringLiteral("Disque plein"), BoxButtons::RetryCancel, BoxIcon::Exclamation,
                                   QStringLiteral("Erreur de fichier")),
              Answer::Retry);
    // Icon and title are left out here, so the request must arrive with no icon and the default
    // title, as checked below.
    EXPECT_EQ(platform::messageBox(QStringLiteral("Sûr ?"), BoxButtons::OkCancel), Answer::Cancel);
    EXPECT_EQ(platform::inputBox(QStringLiteral("Nom du journal"), QStringLiteral("Entrez le nom du fichier")),
              QStringLiteral("F6KJS.LOG"));
    // An empty title is replaced by the default one. The comparison takes a null and an empty text
    // as equal, so it does not tell them apart.
    EXPECT_EQ(platform::inputBox(QStringLiteral("Nom"), QString()), QString());

    // The sizes are asserted and not just expected, since the lines that follow index into the
    // lists.
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Erreur de fichier"));
    EXPECT_EQ(boxes.messages[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(boxes.messages[0].buttons, BoxButtons::RetryCancel);
    EXPECT_EQ(boxes.messages[1].title, QStringLiteral("Torvane"));
    EXPECT_EQ(boxes.messages[1].icon, BoxIcon::None);
    ASSERT_EQ(boxes.inputs.size(), 2u);
    EXPECT_EQ(boxes.inputs[0].prompt, QStringLiteral("Nom du journal"));
    EXPECT_EQ(boxes.inputs[0].title, QStringLiteral("Entrez le nom du fichier"));
    EXPECT_EQ(boxes.inputs[1].title, QStringLiteral("Torvane"));
}

enum class Act { Escape, CloseButton, ClickOk, ClickCancel, ClickRetry, Enter };

// Answers the box the way a user would. The click cases need a button the box really has, because
// button() gives a null pointer for one that was not asked for.
void actOn(QMessageBox* box, Act act)
{
    switch (act) {
    case Act::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Act::CloseButton:
        // Closing the window counts as Qt's escape button: Cancel where there is one, or the only
        // button of the box, so an Ok box answers Ok.
        box->close();
        break;
    case Act::ClickOk:
        box->button(QMessageBox::Ok)->click();
        break;
    case Act::ClickCancel:
        box->button(QMessageBox::Cancel)->click();
        break;
    case Act::ClickRetry:
        box->button(QMessageBox::Retry)->click();
        break;
    case Act::Enter:
        // The key goes to the box and not to a button, so the answer shows which button is the
        // default: Retry in the case that uses it.
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
}

TEST(RealBoxes, MessageBoxShowsItsRequestAndMapsTheAnswer)
{
    struct Case {
        BoxButtons buttons;
        BoxIcon icon;
        Act act;
        int answer;
        QMessageBox::StandardButtons shownButtons;
        QMessageBox::Icon shownIcon;
    };
    const Case cases[] = {
        {BoxButtons::Ok, BoxIcon::None, Act::Escape, Answer::Ok, QMessageBox::Ok, QMessageBox::NoIcon},
        {BoxButtons::Ok, BoxIcon::Information, Act::CloseButton, Answer::Ok, QMessageBox::Ok, QMessageBox::Information},
        {BoxButtons::OkCancel, BoxIcon::Exclamation, Act::Escape, Answer::Cancel, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning},
        {BoxButtons::OkCancel, BoxIcon::None, Act::CloseButton, Answer::Cancel, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::NoIcon},
        {BoxButtons::OkCancel, BoxIcon::None, Act::ClickOk, Answer::Ok, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::NoIcon},
        {BoxButtons::RetryCancel, BoxIcon::Exclamation, Act::Enter, Answer::Retry,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning},
        {BoxButtons::RetryCancel, BoxIcon::Exclamation, Act::Escape, Answer::Cancel,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning},
        {BoxButtons::RetryCancel, BoxIcon::None, Act::ClickCancel, Answer::Cancel,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoIcon},
    };
    // The tags, the ampersand and the run of three blanks must all reach the box unchanged, which
    // together with the plain text format shows that nothing is read as markup.
    const QString text = QStringLiteral("Le fichier <b>A&B</b>   n'existe pas.");
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the row number. With a copy it would be meaningless.
        const int row = static_cast<int>(&c - cases);
        QString title;
        QString shownText;
        // The format and the icon start with values that no row expects, so the checks fail if the
        // action below never fills them in.
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::Critical;
        // Capturing by reference is sound because messageBox below runs the action and returns
        // while these variables still exist.
        whenBoxShows([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box) {
                // Some other modal widget is closed so that its event loop ends; the starting
                // values then make the checks fail.
                widget->close();
                return;
            }
            // Everything is read before the box is answered, since the answer closes it.
            title = box->windowTitle();
            shownText = box->text();
            format = box->textFormat();
            buttons = box->standardButtons();
            icon = box->icon();
            actOn(box, c.act);
        });
        // The call blocks until the action set up above has answered the box, and the checks that
        // follow look at what the action noted.
        EXPECT_EQ(platform::messageBox(text, c.buttons, c.icon), c.answer) << row;
        EXPECT_EQ(title, QStringLiteral("Torvane")) << row;
        EXPECT_EQ(shownText, text) << row;
        EXPECT_EQ(format, Qt::PlainText) << row;
        EXPECT_EQ(buttons, c.shownButtons) << row;
        EXPECT_EQ(icon, c.shownIcon) << row;
    }
}

TEST(RealBoxes, InputBoxGivesTheTextTypedOrNothingWhenCancelled)
{
    struct Case {
        const char* typed;
        // Runs after the text has been typed and ends the dialog in one particular way: the Return
        // key, a button, Escape or closing the window.
        std::function<void(platform::InputDialog*)> answer;
        QString result;
    };
    const Case cases[] = {
        {"f6kjs.log", [](platform::InputDialog* box) { QTest::keyClick(box->line(), Qt::Key_Return); },
         QStringLiteral("f6kjs.log")},
        {" a b ", [](platform::InputDialog* box) {
             // The button is found by its caption, so this row also depends on the caption being
             // exactly OK. The outer blanks of the typed text must come back untrimmed.
             for (QPushButton* button : box->findChildren<QPushButton*>()) {
                 if (button->text() == QStringLiteral("OK"))
                     button->click();
             }
         },
         QStringLiteral(" a b ")},
        {"perdu", [](platform::InputDialog* box) { QTest::keyClick(box, Qt::Key_Escape); }, QString()},
        {"perdu", [](platform::InputDialog* box) { box->close(); }, QString()},
        {"perdu", [](platform::InputDialog* box) {
             // Cancelling must drop the typed text, as Escape and closing do in the rows before.
             for (QPushButton* button : box->findChildren<QPushButton*>()) {
                 if (button->text() == QStringLiteral("Annuler"))
                     button->click();
             }
         },
         QString()},
    };
    const QString prompt = QStringLiteral("Tapez le nom <b>du</b> journal :");
    for (const Case& c : cases) {
        const int row = static_cast<int>(&c - cases);
        QString title;
        QString shownPrompt;
        Qt::TextFormat format = Qt::AutoText;
        // Starts as false so that the check fails unless the action really found an empty line.
        bool lineStartsEmpty = false;
        whenBoxShows([&](QWidget* widget) {
            auto* box = qobject_cast<platform::InputDialog*>(widget);
            if (!box) {
                widget->close();
                return;
            }
            title = box->windowTitle();
            shownPrompt = box->promptLabel()->text();
            format = box->promptLabel()->textFormat();
            // Must be read before the typing on the next line, which fills the input line.
            lineStartsEmpty = box->line()->text().isEmpty();
            QTest::keyClicks(box->line(), QString::fromLatin1(c.typed));
            c.answer(box);
            // A box that the answer left open is rejected here; otherwise inputBox would never
            // return and the test would wait for ever.
            if (box->isVisible())
                box->reject();
        });
        const QString result = platform::inputBox(prompt, QStringLiteral("Entrez le nom du fichier"));
        // For cancelled rows the expected result is a null text, which also compares equal to an
        // empty one.
        EXPECT_EQ(result, c.result) << row;
        EXPECT_EQ(title, QStringLiteral("Entrez le nom du fichier")) << row;
        EXPECT_EQ(shownPrompt, prompt) << row;
        EXPECT_EQ(format, Qt::PlainText) << row;
        EXPECT_TRUE(lineStartsEmpty) << row;
    }
}

}  // namespace
