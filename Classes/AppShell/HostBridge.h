#pragma once

#include <functional>

// The library's side of the host boundary: the call-outs that ask the host's activity for
// something, the two callback slots through which the host's answers come back, and the hand-off
// of the channel login and payment to the navigator. The five native entry points live in
// HostBridge.cpp; the host events reach the game through the main-thread queue. Main (rendering)
// thread only.

// Callback slots: each call-out that registers one replaces the earlier registration.
using EditTextCallback = void (*)(const char* text, void* context);
using DownloadEndCallback = void (*)(const char* path, int type);
// The download types the host knows: the application package and the two resource packs.
constexpr int kPackageDownloadType = 2;
constexpr int kLevelPackDownloadType = 3;
constexpr int kSoundPackDownloadType = 4;

// Where the channel login and the channel payment go: the navigator's loginEndEvent and
// payEndEvent, which the navigator registers. An empty handler drops the event.
struct HostEventHandlers {
    std::function<void(const char* account, const char* openId, const char* sessionId)> loginEndEvent;
    std::function<void(const char* userId, int amount)> payEndEvent;
};
void setHostEventHandlers(HostEventHandlers handlers);

// Call-outs. Each reaches the activity of the host and calls one of its methods; a missing
// activity or method skips the call quietly. Null strings go to the host as "".
void showLoginView();
void showPayView(const char* userId, int amount);
// Nothing at all happens when `message` (the initial text) is null.
void showEditTextDialogByJNI(const char* title, const char* message, int inputMode, int inputFlag,
                             int returnType, int maxLength, EditTextCallback callback, void* context);
void showDownloadViewByJNI(const char* url, const char* fileName, int type, DownloadEndCallback callback);
void fixScreenSpaceByJNI(int x, int y, int width, int height);
// Every output is a string from malloc that the caller frees, or null when the host gave nothing.
void gainPhoneInfoByJNI(char** phoneNumber, char** phoneModel, char** macAddress, char** ipAddress, char** imei);
