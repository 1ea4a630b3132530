// The original platform's numeric constants: message boxes, keys, form
// settings. Kept with their original values so window code reads as written.
#pragma once

namespace ui {

// Message box buttons, icons and default button (flags are added together).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Parts of a message box's flags.
inline constexpr int buttonsOf(int flags) { return flags & 0x0F; }
inline constexpr int iconOf(int flags) { return flags & 0x70; }
inline constexpr int defaultButtonOf(int flags) { return (flags & 0x300) >> 8; }

// Key codes (KeyDown/KeyUp) as the original numbered them.
namespace Key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
inline constexpr int ImeProcessed = 229;  // KeyDown code of a character typed through an input method
}  // namespace Key

// Shift argument of key events.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Form settings.
enum BorderStyle { bsNone = 0, bsFixedSingle = 1, bsSizable = 2, bsFixedDialog = 3, bsFixedToolWindow = 4, bsSizableToolWindow = 5 };
enum WindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum StartUpPosition { spManual = 0, spCenterOwner = 1, spCenterScreen = 2, spWindowsDefault = 3 };
enum ShowMode { Modeless = 0, Modal = 1 };

// Why a form is being unloaded (QueryUnload's unloadMode).
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4, vbFormOwner = 5 };

// Alignment of text boxes, labels and grid columns.
enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// How a started program's window opens.
enum WindowStyle { vbHide = 0, vbNormalFocus = 1, vbMinimizedFocus = 2, vbMaximizedFocus = 3, vbNormalNoFocus = 4, vbMinimizedNoFocus = 6 };

// Twips per pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

}  // namespace ui
