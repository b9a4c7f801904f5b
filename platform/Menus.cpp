/*
 * Turns menu rows into Qt menus in call order: a title opens a menu that receives the items and
 * separators after it, so the first row added must be a title.
 */
#include "platform/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

QAction* MenuBuilder::add(const char* name, MenuKind kind, const char16_t* caption)
{
    const QString key = QString::fromLatin1(name);
    if (kind == MenuKind::Title) {
        current_ = bar_->addMenu(QString::fromUtf16(caption));
        current_->setObjectName(key);
        current_->setSeparatorsCollapsible(false);
        titles_.insert(key, current_);
        return current_->menuAction();
    }
    QAction* action = kind == MenuKind::Separator ? current_->addSeparator()
                                                  : current_->addAction(QString::fromUtf16(caption));
    action->setObjectName(key);
    // A repeated name replaces the earlier entry here, though both actions stay in the menu.
    items_.insert(key, action);
    return action;
}

}  // namespace platform
