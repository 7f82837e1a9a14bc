#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tray/Handles.h"

namespace velmora {

// Flags of NotifyIconData::uFlags: which fields a call to the shell sets.
inline constexpr unsigned NIF_MESSAGE = 1;  // uCallbackMessage
inline constexpr unsigned NIF_ICON = 2;     // hIcon
inline constexpr unsigned NIF_TIP = 4;      // szTip
inline constexpr unsigned NIF_STATE = 8;    // dwState under dwStateMask
inline constexpr unsigned NIF_INFO = 16;    // szInfo, szInfoTitle, uTimeout, dwInfoFlags

// Icon state bits of dwState / dwStateMask.
inline constexpr std::uint32_t NIS_HIDDEN = 1;  // the shell holds the icon but does not show it

// Balloon icon kinds of dwInfoFlags.
inline constexpr std::uint32_t NIIF_NONE = 0;
inline constexpr std::uint32_t NIIF_INFO = 1;
inline constexpr std::uint32_t NIIF_WARNING = 2;
inline constexpr std::uint32_t NIIF_ERROR = 3;

// The notification icon's record. One record describes the icon; every call to
// the shell passes it whole and uFlags says which fields that call sets.
// Text fields hold UTF-8 and always end with a zero byte.
struct NotifyIconData {
    unsigned uID = 0;                        // the icon's id
    unsigned uFlags = 0;                     // NIF_* bits
    unsigned uCallbackMessage = 0;           // the owner's number for the icon's events
    IconHandle hIcon = IconHandle::None;
    std::array<char, 128> szTip{};           // tooltip
    std::uint32_t dwState = 0;               // NIS_* bits
    std::uint32_t dwStateMask = 0;           // which NIS_* bits dwState sets
    std::array<char, 256> szInfo{};          // balloon text; empty: no balloon
    unsigned uTimeout = 0;                   // balloon timeout in milliseconds
    std::array<char, 64> szInfoTitle{};      // balloon title; may be empty
    std::uint32_t dwInfoFlags = 0;           // NIIF_* balloon icon kind

    friend bool operator==(const NotifyIconData&, const NotifyIconData&) = default;
};

// The text a fixed-size field of the record holds: its bytes up to the first zero.
template <std::size_t N>
std::string_view FieldText(const std::array<char, N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

}  // namespace velmora
