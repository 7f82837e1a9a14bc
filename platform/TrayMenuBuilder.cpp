#include "platform/TrayMenuBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>

#include "res/MenuResource.h"

namespace velmora {

namespace {

// The entries of a menu resource, known by their command and English text, get
// their translation; the others are left as they come.
void TranslateItems(std::vector<TrayMenuItem>& items) {
    for (TrayMenuItem& item : items) {
        const res::MenuItem* entry = item.IsCommand() ? res::FindMenuResourceItem(item.id) : nullptr;
        if (entry != nullptr && entry->text == item.text) {
            item.text = QCoreApplication::translate(res::kMenuTextContext, item.text.c_str()).toStdString();
        }
        TranslateItems(item.submenu);
    }
}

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

TrayMenu TranslatedTrayMenu(TrayMenu menu) {
    TranslateItems(menu.items);
    return menu;
}

std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& untranslated) {
    const TrayMenu menu = TranslatedTrayMenu(untranslated);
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
