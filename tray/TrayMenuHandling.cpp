// CSystemTray: the icon's mouse events and the tray menu.
#include "tray/CSystemTray.h"
#include "tray/TrayMessages.h"

#include <utility>

namespace velmora {

std::optional<TrayMenu> CSystemTray::LoadTrayMenu() const {
    std::optional<TrayMenu> menu = TrayMenu::Load(m_nid.uID & 0xFFFFU);
    if (menu) {
        menu->items.insert(menu->items.end(), m_extraItems.begin(), m_extraItems.end());
    }
    return menu;
}

bool CSystemTray::AnnounceMenu() {
    std::optional<TrayMenu> popup = LoadTrayMenu();
    if (!popup) {
        return false;
    }
    popup->SetDefaultItem(m_nDefaultItem, m_bDefaultByPosition == 1);
    m_shell.SetHostMenu(*popup);
    return true;
}

void CSystemTray::SetExtraMenuItems(std::vector<TrayMenuItem> items) {
    if (items == m_extraItems) {
        return;  // a host redraws its menu on every change it hears of
    }
    m_extraItems = std::move(items);
    if (m_bIconRemoved == 0) {
        AnnounceMenu();
    }
}

void CSystemTray::PrepareTrayMenu(TrayMenu& /*popup*/) {}

int CSystemTray::OnTrayMessage(std::uintptr_t id, std::intptr_t event) {
    if (id != m_nid.uID) {
        return 0;
    }
    const auto mouse = static_cast<unsigned>(static_cast<std::uintptr_t>(event) & 0xFFFFU);

    if (mouse == WM_RBUTTONUP) {
        std::optional<TrayMenu> popup = LoadTrayMenu();
        if (!popup) {
            return 0;
        }
        popup->SetDefaultItem(m_nDefaultItem, m_bDefaultByPosition == 1);
        PrepareTrayMenu(*popup);
        m_shell.PopUpMenu(*popup);
        return 1;
    }

    if (mouse == WM_LBUTTONDBLCLK) {
        unsigned command = m_nDefaultItem;
        if (m_bDefaultByPosition == 1) {
            const std::optional<TrayMenu> popup = LoadTrayMenu();
            if (!popup) {
                return 0;
            }
            // A position past the end or on a separator names no command:
            // nothing is sent rather than a meaningless id.
            const std::optional<unsigned> atPosition = popup->CommandAt(m_nDefaultItem);
            if (!atPosition) {
                return 0;
            }
            command = *atPosition;
        }
        m_shell.PostCommand(command);
        return 1;
    }

    return 1;
}

int CSystemTray::SetDefaultMenuItem(unsigned item, int byPosition) {
    const int normalized = byPosition == 1 ? 1 : 0;
    if (item == m_nDefaultItem && normalized == m_bDefaultByPosition) {
        return 1;
    }
    m_nDefaultItem = item;
    m_bDefaultByPosition = normalized;

    // The stored values take effect at the next menu and the next double-click;
    // a host that draws the menu itself is told now.
    return AnnounceMenu() ? 1 : 0;
}

}  // namespace velmora
