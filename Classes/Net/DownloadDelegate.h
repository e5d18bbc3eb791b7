#pragma once

#include <string>

// What a screen that fetches files implements to hear the outcome of its download. A screen going
// away leaves the downloader's slot empty, so no late completion reaches it.
class DownloadDelegate {
public:
    // The file is available under the relative name that was asked for.
    virtual void onDownloadFinish(std::string name) = 0;
    // The download failed; text may be null.
    virtual void onDownloadError(int code, const char* text) = 0;

    virtual ~DownloadDelegate();
};
