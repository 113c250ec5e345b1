// Resource and control identifiers, shared by brennock.rc and the code.
// Kept free of <windows.h> so the portable core and its tests can use it too.
#ifndef BRENNOCK_RESOURCE_H
#define BRENNOCK_RESOURCE_H

// Dialog templates and the icon
#define IDD_LAUNCHER 101
#define IDI_LAUNCHER 104
#define IDD_ABOUT 105

// Standard dialog commands (same values as <winuser.h>)
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// General setup
#define IDC_MAX_CLIENTS 1000
#define IDC_GAME_TYPE 1001
#define IDC_RCON_PASSWORD 1012
#define IDC_TEAM_DAMAGE 1018

// General info
#define IDC_HOST_NAME 1013
#define IDC_ADMIN_NAME 1014
#define IDC_MOTD 1015
#define IDC_URL 1016
#define IDC_CONNECTION 1019

// Advanced setup
#define IDC_ALLOW_DOWNLOAD 1017
#define IDC_GAMESPY 1020
#define IDC_MIN_PING 1022
#define IDC_MAX_PING 1023

// Limits
#define IDC_FRAG_LIMIT 1028
#define IDC_TIME_LIMIT 1029
#define IDC_INACTIVE_SPECTATE 1030
#define IDC_INACTIVE_KICK 1031

// Map selection
#define IDC_ADD_MAP 1008
#define IDC_REMOVE_MAP 1009
#define IDC_SET_DEFAULT_MAP 1010
#define IDC_MAP_CHOOSER 1011
#define IDC_ROTATION 1026
#define IDC_DEFAULT_MAP 1027

// Installation and program
#define IDC_INSTALL_DIR 1032
#define IDC_ABOUT 1034
#define IDC_ABOUT_TEXT 1035
#define IDC_EXECUTABLE 1036

#endif
