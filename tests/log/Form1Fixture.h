#pragma once
// A logbook window in a fresh temporary folder (the current directory), with scripted boxes, a
// recorded end and a stand-in About box; helpers to build logs and to drive the window.
#include "log/Form1.h"
#include "log/LogRecord.h"
#include "platform/Boxes.h"
#include "platform/Files.h"
#include "platform/Program.h"
#include "platform/TextBox.h"
#include "platform/Windows.h"
#include "tests/support/EndRecorder.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace form1_testing {

using logbook::Field;
using logbook::Form1;
using logbook::LogRecord;
using logbook::RecordLength;

// Stands in for the About box, which lives outside the log's room.
class AboutStandIn : public platform::Window
{
public:
    AboutStandIn() : platform::Window(QStringLiteral("Form4"), platform::WindowSpec{}) {}
};

// Record n of a test log: every field tells its record apart (callsign "F<n>", comment "QSO <n>").
inline LogRecord numberedRecord(int n)
{
    LogRecord record;
    record.setField(Field::Callsign, QStringLiteral("F%1").arg(n));
    record.setField(Field::OperatorFirstName, QStringLiteral("Op%1").arg(n));
    record.setField(Field::Comments, QStringLiteral("QSO %1").arg(n));
    record.setField(Field::Mode, QStringLiteral("SSTV"));
    return record;
}

inline QByteArray numberedRecords(int first, int last)
{
    QByteArray bytes;
    for (int n = first; n <= last; ++n)
        bytes += numberedRecord(n).toBytes();
    return bytes;
}

inline QByteArray blankRecord()
{
    return QByteArray(RecordLength, ' ');
}

class Form1Test : public ::testing::Test
{
public:
    Form1Test()
    {
        platform::windows::registerWindow(QStringLiteral("Form4"), [] { return new AboutStandIn; });
        form = std::make_unique<Form1>();
    }

    ~Form1Test() override
    {
        form.reset();
        if (auto* about = platform::windows::find(QStringLiteral("Form4")))
            platform::windows::unload(about);
        platform::files::clearFaults();
        platform::files::closeAll();
    }

    void writeLog(const QString& name, int records) const { folder.write(name, numberedRecords(1, records)); }

    // The open command of OpenFile, answering the prompt and, for a missing file, the creation question.
    void open(const QString& name)
    {
        const bool missing = !folder.exists(name);
        boxes.answerInput(name);
        if (missing)
            boxes.answerMessage(platform::Answer::Ok);
        form->openFileClick();
    }

    // Opens a log of `records` numbered records and shows record `at`.
    void openAt(const QString& name, int records, int at)
    {
        writeLog(name, records);
        open(name);
        for (int n = 1; n < at; ++n)
            form->StepForward();
    }

    platform::TextBox* box(int k) const { return form->fieldBox(k); }
    QString text(int k) const { return box(k)->text(); }

    // Typing as the operator does: the box's whole text selected on entry, then the keys.
    void type(int k, const QString& keys) const
    {
        box(k)->setSelection(0, static_cast<int>(text(k).size()));
        QTest::keyClicks(box(k)->editor(), keys);
    }

    // After an end at once no handler runs any more: the next case needs a new run of the program.
    void newRun()
    {
        ends.reset();
        ends = std::make_unique<testing_support::EndRecorder>();
        form = std::make_unique<Form1>();
    }

    QString caption() const { return form->windowTitle(); }
    QByteArray log(const QString& name) const { return folder.read(name); }

    testing_support::TempFolder folder;
    testing_support::ScriptedBoxes boxes;
    std::unique_ptr<testing_support::EndRecorder> ends = std::make_unique<testing_support::EndRecorder>();
    std::unique_ptr<Form1> form;
};

}  // namespace form1_testing
