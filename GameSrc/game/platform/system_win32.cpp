// system_win32.cpp — the desktop facts and the default handler on Windows
// (window.cpp has the Linux ones).
#ifdef _WIN32
#include "window.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

bool OpenWithDefaultHandler(const std::wstring& target) {
    // ShellExecuteW returns a value above 32 on success.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

const wchar_t* OsName() { return L"Windows"; }

void OsVersion(long* major, long* minor, long* build) {
    *major = *minor = *build = 0;
    // GetVersionEx reports what the manifest claims; ntdll reports the system itself.
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto rtlGetVersion = ntdll ? reinterpret_cast<GetVersion>(
                                     reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                               : nullptr;
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    if (rtlGetVersion && rtlGetVersion(&info) == 0) {
        *major = static_cast<long>(info.dwMajorVersion);
        *minor = static_cast<long>(info.dwMinorVersion);
        *build = static_cast<long>(info.dwBuildNumber);
    }
}

void MemoryKiB(long* totalKiB, long* freeKiB) {
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        *totalKiB = static_cast<long>(status.ullTotalPhys / 1024);
        *freeKiB = static_cast<long>(status.ullAvailPhys / 1024);
    } else {
        *totalKiB = *freeKiB = 0;
    }
}

}  // namespace platform
#endif  // _WIN32
