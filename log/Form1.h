#pragma once
// The logbook window: the record editor in which the operator works on one log at a time.
// Seventeen boxes show one record; the frame's buttons and the menus step, append and delete;
// the open command chooses a log at load and whenever the operator opens another one.
//
// The shown record is written back, when one of its fields was changed, on a step, an append, the
// opening of another log and the leave command; the close box ends the program without writing.
#include "log/LogRecord.h"
#include "platform/Windows.h"

#include <QHash>
#include <array>
#include <cstdint>

class QAction;
class QMenu;

namespace platform {
class CaptionButton;
class CaptionLabel;
class Frame;
class TextBox;
namespace files {
class HeldFile;
}
}  // namespace platform

namespace logbook {

class Form1 : public platform::Window
{
    Q_OBJECT

public:
    enum class Button { AddRecord, DeleteRecord, PreviousRecord, NextRecord, OpenFile, ExitButton };

    Form1();

    // Makes the program's folder the current directory, then showAndOpen().
    void load() override;
    // The rest of Load: shows the window, then runs the open command of OpenFile.
    void showAndOpen();

    // The commands; each button and its menu item run the same one.
    void OpenCommand(const QString& prompt);
    void AddRecordCommand();
    void DeleteCommand();
    void LeaveCommand();
    void StepBack();
    void StepForward();
    // The open command with the prompt of its entry; the About box.
    void openFileClick();
    void newClick();
    void openClick();
    void realClick();

    // The procedures the commands share. All but FormToRecord do nothing while no log is current.
    void FormToRecord();
    void ShowRecord();
    void SaveIfChanged();
    void CompactFile();
    void ShowPosition();
    void PrepareFile();

    // The window's state.
    const LogRecord& currentRecord() const { return CurrentRecord; }
    const LogRecord& shownRecord() const { return ShownRecord; }
    std::int32_t recordNumber() const { return RecordNumber; }
    std::int32_t recordCount() const { return RecordCount; }
    const QString& fileName() const { return FileName; }
    std::int16_t fileNumber() const { return FileNumber; }
    bool modified() const { return Modified; }

    // The controls, by their names.
    platform::TextBox* fieldBox(int index) const;
    platform::CaptionLabel* label(int number) const;   // Label1 to Label17
    platform::Frame* fileIOFrame() const { return FileIOFrame; }
    platform::CaptionButton* button(Button which) const;
    QMenu* menu(const QString& name) const;          // file, saveas, ask
    QAction* menuItem(const QString& name) const;    // new, open, sepa3, save, ...

protected:
    // Benchmarks set the position directly, to reach records no stepping can reach in time.
    friend struct Form1Probe;

    // The close box: Unload, which ends the program at once without saving or compacting.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void setFocusOrder();
    void connectHandlers();

    void fieldBoxChanged();
    void fieldBoxGotFocus(int index);

    void giveFocusToFirstBox();
    // Copies the log's counted records into the temporary file; false, with the log cut in place
    // and the temporary file gone, when it cannot take them all.
    bool fillTemporaryFile(std::int16_t temporary, platform::files::HeldFile& held);
    void shortenLogInPlace();

    // The state, in the order the window declares it.
    LogRecord CurrentRecord;
    LogRecord ShownRecord;
    std::int32_t RecordNumber = 0;
    std::int32_t RecordCount = 0;
    QString FileName;
    std::int16_t FileNumber = 0;
    bool Modified = false;

    std::array<platform::TextBox*, FieldCount> FieldBoxes{};
    std::array<platform::CaptionLabel*, FieldCount> Labels{};
    platform::Frame* FileIOFrame = nullptr;
    std::array<platform::CaptionButton*, 6> Buttons{};
    QHash<QString, QMenu*> Menus;
    QHash<QString, QAction*> MenuItems;
};

}  // namespace logbook
