#pragma once
// The real input box behind platform::inputBox(): the prompt, OK and Cancel beside it, and one
// empty line below. A plain dialog: Enter answers OK, Escape and the close button Cancel.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace platform {

class InputDialog : public QDialog
{
    Q_OBJECT

public:
    InputDialog(const QString& prompt, const QString& title);

    QString text() const;
    QLabel* promptLabel() const { return prompt_; }
    QLineEdit* line() const { return line_; }

private:
    QLabel* prompt_ = nullptr;
    QLineEdit* line_ = nullptr;
};

}  // namespace platform
