#pragma once

// What a test program takes of the system, as a program that leaks it would, and gives
// back as a window it chooses is made, so that that window shows as on a system with some
// to spare.

#include <windows.h>

#include <string>
#include <vector>

namespace TakenResources {

inline std::vector<HGDIOBJ> objects;
inline std::vector<ATOM> atoms;
inline HHOOK givingBack = nullptr;
inline bool (*givesBackAt)(const CBT_CREATEWNDW&) = nullptr;

inline LRESULT CALLBACK giveBackAtTheChosenWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && givesBackAt(*reinterpret_cast<const CBT_CREATEWNDW*>(lParam))) {
        for (HGDIOBJ object : objects)
            DeleteObject(object);
        for (ATOM atom : atoms)
            GlobalDeleteAtom(atom);
        objects.clear();
        atoms.clear();
        UnhookWindowsHookEx(givingBack);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

inline void TakeEveryGdiObject()
{
    while (HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0)))
        objects.push_back(brush);
}

inline void TakeEveryGlobalAtom()
{
    for (unsigned number = 0;; ++number) {
        const ATOM atom = GlobalAddAtomW((L"pestrol-taken-" + std::to_wstring(number)).c_str());
        if (!atom)
            return;
        atoms.push_back(atom);
    }
}

// Gives back all that was taken as the thread's first window for which window is true is
// made.
inline void GiveBackAt(bool (*window)(const CBT_CREATEWNDW&))
{
    givesBackAt = window;
    givingBack = SetWindowsHookExW(WH_CBT, giveBackAtTheChosenWindow, nullptr, GetCurrentThreadId());
}

} // namespace TakenResources
