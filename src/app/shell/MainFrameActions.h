// The rows of the main window's action table: every command of the menus and the toolbar with
// its texts, shortcut, icon, handler and enabling rule.
#pragma once

class CMainFrame;

void AddMainFrameActions(CMainFrame& frame);
