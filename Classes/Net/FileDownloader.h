#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>

class DownloadDelegate;

namespace engine {
class HttpClient;
class HttpResponse;
}

// Fetches one file at a time by HTTP GET into the writable directory and reports the outcome to
// the one delegate slot. The process-wide instance is created on first use; screens call
// releaseDelegate when they leave the stage. Main thread only.
class FileDownloader : public engine::Ref {
public:
    // Codes passed to onDownloadError besides the HTTP client's response code.
    static constexpr int kBadRequest = 101;
    static constexpr int kWriteFailed = 102;
    // Also an answer cut off beyond the size cap.
    static constexpr int kEmptyBody = 103;
    static constexpr std::size_t kDefaultMaxFileSize = 8 * 1024 * 1024;

    static FileDownloader* shareDownloader();
    bool init() { return true; }

    // Returns 1 when a request was sent, 0 when the outcome was reported at once (a refused
    // address or name, or a file already there).
    int downloadFile(std::string url, std::string name, DownloadDelegate* delegate);
    void onHttpDownloadEnd(engine::HttpClient* client, engine::HttpResponse* response);
    void releaseDelegate() { m_delegate = nullptr; }
    // The largest file taken; a longer answer is cut off and reported as an empty body.
    void setMaxFileSize(std::size_t bytes) { m_maxFileSize = bytes; }
    // Empties the slot only when it holds the delegate.
    void forgetDelegate(DownloadDelegate* delegate)
    {
        if (m_delegate == delegate) m_delegate = nullptr;
    }

    // The last path segment of an address without its query and fragment, or empty when that
    // segment is not a plain file name.
    static std::string fileNameFromUrl(const std::string& url);

private:
    static void makeFolderOf(const std::string& fullPath);
    void report(int code);

    DownloadDelegate* m_delegate = nullptr;
    std::size_t m_maxFileSize = kDefaultMaxFileSize;
    unsigned m_nextPartNumber = 0;
};
