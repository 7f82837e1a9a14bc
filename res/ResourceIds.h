#pragma once

// Numbers of the program's resources, controls, commands and messages.
namespace velmora::res {

// Dialog templates, texts, icon, menu, bitmap.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDS_ABOUTBOX = 101;       // "&About Velmora Timer..."
inline constexpr unsigned IDD_TIMER_DIALOG = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;      // application icon
inline constexpr unsigned IDR_TRAY_MENU = 129;      // tray menu; also the tray icon's id
inline constexpr unsigned IDB_HELP = 134;           // help picture of the About box

// Commands of the tray menu.
inline constexpr unsigned ID_EXIT = 32771;
inline constexpr unsigned ID_DISABLE = 32774;
inline constexpr unsigned ID_MINIMIZE = 32775;
inline constexpr unsigned ID_MAXIMIZE = 32776;
// The program's own entries after the tray menu's six.
inline constexpr unsigned ID_PAUSE_15 = 32779;                  // Pause > 15 minutes
inline constexpr unsigned ID_PAUSE_30 = 32780;                  // Pause > 30 minutes
inline constexpr unsigned ID_PAUSE_60 = 32781;                  // Pause > 1 hour
inline constexpr unsigned ID_PAUSE_120 = 32782;                 // Pause > 2 hours
inline constexpr unsigned ID_PAUSE_UNTIL_NEXT_PERIOD = 32783;   // Pause > Until the next period
inline constexpr unsigned ID_RESUME = 32784;
inline constexpr unsigned ID_OPTIONS = 32785;
inline constexpr unsigned ID_NEXT_CHIME_INFO = 32786;           // "Next chime at ..." (disabled)

// Window-menu commands.
inline constexpr unsigned IDM_ABOUTBOX = 16;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_MAXIMIZE = 0xF030;
inline constexpr unsigned SC_CLOSE = 0xF060;

// Dialog commands.
inline constexpr unsigned IDOK = 1;
inline constexpr unsigned IDCANCEL = 2;
inline constexpr unsigned ID_HELP = 57670;

// Controls of the main dialog.
inline constexpr unsigned IDC_MIN_MINUTES = 1000;
inline constexpr unsigned IDC_MAX_MINUTES = 1001;
inline constexpr unsigned IDC_CHIME_SOUND = 1002;
inline constexpr unsigned IDC_NEXT_CHIME = 1003;      // countdown label
inline constexpr unsigned IDC_NEXT_CHIME_LABEL = 1004;
inline constexpr unsigned IDC_CHIME_POPUP = 1010;
inline constexpr unsigned IDC_START_MINUTE = 1011;
inline constexpr unsigned IDC_END_MINUTE = 1012;
inline constexpr unsigned IDC_END_HOUR = 1013;
inline constexpr unsigned IDC_START_HOUR = 1014;
inline constexpr unsigned IDC_END_PM = 1015;
inline constexpr unsigned IDC_START_PM = 1016;
inline constexpr unsigned IDC_HELP_BUTTON = 1017;

// The tray icon's callback message.
inline constexpr unsigned WM_TRAY_NOTIFY = 32778;

}  // namespace velmora::res
