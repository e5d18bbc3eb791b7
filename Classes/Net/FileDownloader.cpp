/*
 * Fetches a file over HTTP into the writable directory and tells a delegate how it went.
 * downloadFile either reports at once to the delegate it was given or fills the slot and sends a
 * request; onHttpDownloadEnd later turns the answer into one call on that slot. The body grows in
 * a numbered part file and takes its real name by a rename, so a half-written file never passes
 * the exists check of a later call.
 */
#include "Net/FileDownloader.h"

#include "Net/DownloadDelegate.h"

#include "AppShell/DataUtil.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

const char* const kDownloadHeader = "Content-type: application/octet-stream; charset=UTF-8";

// A path that does not exist makes stat fail and counts as no directory, as does a plain file.
bool isDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

FileDownloader* FileDownloader::shareDownloader()
{
    // The retain keeps the instance alive once the autorelease pool drops its own reference;
    // without it the static pointer would dangle.
    static FileDownloader* instance = [] {
        FileDownloader* downloader = engine::createAutoreleased<FileDownloader>();
        downloader->retain();
        return downloader;
    }();
    return instance;
}

int FileDownloader::downloadFile(std::string url, std::string name, DownloadDelegate* delegate)
{
    // Names are plain file names or "announce/" and a file name, as the writable files are.
    const bool safeName = DataUtil::isWritableFileName(name);
    if (url.empty() || !safeName) {
        if (!name.empty() && !safeName) {
            engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "download: refused file name %s", name.c_str());
        }
        if (delegate) delegate->onDownloadError(kBadRequest, nullptr);
        return 0;
    }
    // An existing file ends the call whatever the address is, so changed content needs a new name
    // to be fetched.
    if (engine::FileUtils::instance().isFileExist(name)) {
        if (delegate) delegate->onDownloadFinish(name);
        return 0;
    }
    // Set only once a request will really go out: the early returns above leave the delegate of a
    // running download in place.
    m_delegate = delegate;
    const std::string fullPath = engine::FileUtils::instance().getWritablePath() + name;
    makeFolderOf(fullPath);
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setMethod(engine::HttpRequest::Method::Get);
    request->setUrl(url);
    request->setHeaders({kDownloadHeader});
    // Each request carries its own name, so a download started while another is in flight
    // cannot write the earlier body under the later name.
    request->setTag(name);
    // The body goes to a file of this request's own while it arrives; it takes the name once whole.
    request->setResponseFile(fullPath + ".part" + std::to_string(m_nextPartNumber++));
    // The cap is copied into the request, so a later setMaxFileSize affects only downloads started
    // after it.
    request->setMaxResponseSize(m_maxFileSize);
    request->setCompletion(this, static_cast<engine::HttpCompletion>(&FileDownloader::onHttpDownloadEnd));
    engine::HttpClient::instance().send(request);
    request->release();
    return 1;
}

void FileDownloader::onHttpDownloadEnd(engine::HttpClient*, engine::HttpResponse* response)
{
    const std::string& partial = response->getRequest()->getResponseFile();
    if (!response->isSucceeded()) {
        switch (response->getBodyFault()) {
        case engine::HttpResponse::BodyFault::FileUnwritable:
            return report(kWriteFailed);
        case engine::HttpResponse::BodyFault::TooLarge:
            engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "download beyond %zu bytes dropped",
                              response->getRequest()->getMaxResponseSize());
            return report(kEmptyBody);
        case engine::HttpResponse::BodyFault::None:
            // The text pointer is lent for the call; a delegate that keeps the message has to copy
            // it.
            if (m_delegate) m_delegate->onDownloadError(response->getResponseCode(), response->getErrorText().c_str());
            return;
        }
    }
    // An empty file under the final name would count as already downloaded on the next call.
    if (response->getBodySize() == 0) {
        std::remove(partial.c_str());
        // Reported, so a screen waiting on a chain of downloads goes on.
        return report(kEmptyBody);
    }
    const std::string& fileName = response->getRequest()->getTag();
    const std::string fullPath = engine::FileUtils::instance().getWritablePath() + fileName;
    // The part file lies beside its target, as in "announce/a.png.part0" and "announce/a.png", so
    // the rename stays within one folder.
    if (std::rename(partial.c_str(), fullPath.c_str()) != 0) {
        std::remove(partial.c_str());
        return report(kWriteFailed);
    }
    if (m_delegate) m_delegate->onDownloadFinish(fileName);
}

std::string FileDownloader::fileNameFromUrl(const std::string& url)
{
    // The query goes first, since a slash inside it would be taken for the last path separator.
    // For "a/b/pic.png?v=2" the cut is at 11 and the last slash at 3, which leaves "pic.png". With
    // neither mark, end is npos and substr keeps the whole string.
    const std::string::size_type end = url.find_first_of("?#");
    const std::string path = url.substr(0, end);
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return engine::FileUtils::isSafeRelativeName(name) && name.find('/') == std::string::npos ? name : std::string();
}

void FileDownloader::makeFolderOf(const std::string& fullPath)
{
    const std::string::size_type slash = fullPath.rfind('/');
    if (slash == std::string::npos || slash == 0) return;
    const std::string folder = fullPath.substr(0, slash);
    // One level only: the writable directory holds the one folder downloads may use.
    if (!isDirectory(folder)) ::mkdir(folder.c_str(), 0777);
}

void FileDownloader::report(int code)
{
    if (m_delegate) m_delegate->onDownloadError(code, nullptr);
}
