#pragma once
// Menu bars built from a window's menu table: titles, each followed by its items and separators.
// Every menu and action is named after its row; separators never collapse (two may stand in a
// row); no item has a shortcut key, and none is ever disabled.
#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

enum class MenuKind { Title, Item, Separator };

class MenuBuilder {
public:
    explicit MenuBuilder(QMenuBar* bar) : bar_(bar) {}

    // Adds one row of the table; returns its action (a title's is that of its menu).
    QAction* add(const char* name, MenuKind kind, const char16_t* caption);

    const QHash<QString, QMenu*>& titles() const { return titles_; }
    const QHash<QString, QAction*>& items() const { return items_; }

private:
    QMenuBar* bar_;
    QMenu* current_ = nullptr;
    QHash<QString, QMenu*> titles_;
    QHash<QString, QAction*> items_;
};

}  // namespace platform
