// The logbook with the real Qt boxes, answered with real keys and clicks as they come up.
#include "tests/log/Form1Fixture.h"

#include "platform/Controls.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace form1_testing {
namespace {

// Answers the real modal boxes in turn: each step gets the next box that comes up.
class RealBoxAnswers
{
public:
    using Step = std::function<void(QWidget*)>;

    // Runs the logbook against Qt's own modal boxes. Such a box holds up the command that opened
    // it in an event loop of its own, so a test hands its steps to RealBoxAnswers before it gives
    // the command, and a timer running inside that loop finds each box and plays the next step on
    // it. Steps store what they read in variables of the test, which must therefore outlive the
    // answers. After the command, done() tells whether each expected box came up.
    explicit RealBoxAnswers(std::deque<Step> steps) : steps_(std::move(steps)) { poll(); }
    ~RealBoxAnswers()
    {
        // A box still up would hold the test: close it.
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    }
    bool done() const { return steps_.empty(); }

private:
    void poll()
    {
        QWidget* box = QApplication::activeModalWidget();
        // A box already answered may still be the active one for a moment; without this check it
        // would use up the step meant for the next box.
        if (box != nullptr && box != answered_ && !steps_.empty()) {
            answered_ = box;
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(box);
        }
        // The next look is set only after the step has returned, so a step must not itself wait
        // for a further box: nobody would answer it.
        if (!steps_.empty())
            QTimer::singleShot(10, &context_, [this] { poll(); });
    }

    std::deque<Step> steps_;
    // Becomes null when the box is deleted, so a later box at the same address still counts as
    // new.
    QPointer<QWidget> answered_;
    QObject context_;   // ends the polling with this object
};

void typeAndEnter(QWidget* box, const QString& keys)
{
    auto* line = box->findChild<QLineEdit*>();
    // A box with no line to type in is not the expected prompt. Closing it lets the command
    // return, and the test then fails at its checks instead of hanging.
    if (line == nullptr) {
        box->close();
        return;
    }
    QTest::keyClicks(line, keys);
    QTest::keyClick(line, Qt::Key_Return);
}

struct Shown {
    QString title;
    QString text;
};

// Reads a message box, then clicks its button of the given role.
RealBoxAnswers::Step clickRole(Shown& shown, QMessageBox::ButtonRole role)
{
    return [&shown, role](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            widget->close();
            return;
        }
        shown = {box->windowTitle(), box->text()};
        for (QAbstractButton* button : box->buttons()) {
            // Chosen by role because the captions of standard buttons change with language and
            // platform.
            if (box->buttonRole(button) == role) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // No button has the role: the box is still ended, or the command would never return.
        box->reject();
    };
}

class Form1RealBoxes : public Form1Test
{
public:
    // The base fixture is built first, scripted boxes included, so clearing the driver here has
    // the last word.
    Form1RealBoxes() { platform::setBoxDriver(nullptr); }
};

TEST_F(Form1RealBoxes, ANewLogIsNamedAndCreatedThroughTheRealBoxes)
{
    form->showModeless();
    Shown question;
    QStringList promptLines;
    RealBoxAnswers answers({
        [&promptLines](QWidget* box) {
            if (auto* prompt = box->findChild<QLabel*>())
                promptLines = prompt->text().split(QLatin1Char('\n'));
            // Blanks around the name and small letters must be gone by the time it is used: the
            // question and the file say QSO.LOG.
            typeAndEnter(box, QStringLiteral("  qso.log "));
        },
        clickRole(question, QMessageBox::AcceptRole),
    });
    form->openFileClick();
    EXPECT_TRUE(answers.done());
    // The prompt's three parts, one a line.
    ASSERT_EQ(promptLines.size(), 3);
    EXPECT_EQ(promptLines[1], QStringLiteral("ex: C:\\...\\vek.kpl"));
    EXPECT_EQ(question.title, QStringLiteral("Créer le fichier ?"));
    EXPECT_EQ(question.text, QStringLiteral("Le fichier QSO.LOG n'existe pas. Voulez-vous le créer ?"));
    EXPECT_EQ(log("QSO.LOG"), blankRecord());
    EXPECT_EQ(caption(), QStringLiteral("QSO.LOG: Enregistrement  1 of  1"));
}

TEST_F(Form1RealBoxes, CancellingTheRealDeleteQuestionKeepsTheOnlyRecord)
{
    writeLog("ONE.LOG", 1);
    form->showModeless();
    RealBoxAnswers opening({[](QWidget* box) { typeAndEnter(box, QStringLiteral("one.log")); }});
    form->openFileClick();
    // Without an open log the delete below would ask nothing, so going on would make no sense.
    ASSERT_TRUE(opening.done());
    Shown question;
    RealBoxAnswers answers({clickRole(question, QMessageBox::RejectRole)});
    QTest::mouseClick(form->button(Form1::Button::DeleteRecord), Qt::LeftButton);
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(question.title, QStringLiteral("A propos de suppression du fichier !"));
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("C'est le dernier enregistrement du fichier.")));
    EXPECT_EQ(ends->atOnce, 0);
    EXPECT_EQ(log("ONE.LOG"), numberedRecords(1, 1));
}

}  // namespace
}  // namespace form1_testing
