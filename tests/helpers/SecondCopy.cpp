// Another running copy of the logbook, for the tests of two copies in one folder. In the folder
// given it opens the log given, as the operator does, then leaves with "Quitter", which compacts
// the log and ends the program. Every message box it meets is answered OK and printed, one line each.
#include "log/Form1.h"
#include "platform/Boxes.h"
#include "platform/Controls.h"
#include "platform/Look.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

class PrintedBoxes : public platform::BoxDriver {
public:
    explicit PrintedBoxes(QString logName) : logName_(std::move(logName)) { platform::setBoxDriver(this); }

    int message(const platform::MessageRequest& request) override
    {
        std::printf("%s\n", request.text.toUtf8().constData());
        return platform::Answer::Ok;
    }
    QString input(const platform::InputRequest&) override { return logName_; }

private:
    QString logName_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER LOG\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplication(app);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    PrintedBoxes boxes(QString::fromLocal8Bit(argv[2]));

    logbook::Form1 form;
    form.showModeless();
    form.button(logbook::Form1::Button::OpenFile)->click();
    form.button(logbook::Form1::Button::ExitButton)->click();
    return 1;   // the leave command ends the program itself
}
