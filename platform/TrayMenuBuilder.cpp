#include "platform/TrayMenuBuilder.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace velmora {

namespace {
QString Label(const TrayMenuItem& item) { return QString::fromStdString(item.text); }

// Adds the items to a menu: separators, commands (their id as the action's
// data) and submenus, each submenu a child of the menu that opens it.
void AddItems(QMenu& menu, const std::vector<TrayMenuItem>& items) {
    for (const TrayMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item.submenu.empty()) {
            action = menu.addAction(Label(item));
            action->setData(item.id);
        } else {
            // Parented to the menu that opens it: a pick in it also reaches
            // the menu's triggered(), and it goes with the menu.
            auto* submenu = new QMenu(Label(item), &menu);
            AddItems(*submenu, item.submenu);
            action = menu.addMenu(submenu);
        }
        action->setEnabled(item.enabled);
    }
}

}  // namespace

std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu) {
    auto popup = std::make_unique<QMenu>();
    AddItems(*popup, menu.items);
    if (menu.defaultPosition && *menu.defaultPosition < menu.items.size()) {
        QAction* action = popup->actions()[qsizetype(*menu.defaultPosition)];
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        popup->setDefaultAction(action);
    }
    return popup;
}

unsigned CommandOfAction(const QAction* action) {
    if (action == nullptr || action->isSeparator() || !action->isEnabled() || action->menu<QMenu*>() != nullptr) {
        return 0U;
    }
    return action->data().toUInt();
}

}  // namespace velmora
