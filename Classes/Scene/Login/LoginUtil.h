#pragma once

// The login steps the screens share. The three "to" operations send nothing: each asks the host
// to show its channel login view; callers pick the one that names their situation (first login,
// failed login, account change). Static, stateless; main thread only.
class LoginUtil {
public:
    LoginUtil() = delete;

    static void toLoginLayer();
    static void toManualLoginLayer();
    static void toAccountChangeLayer();
};
