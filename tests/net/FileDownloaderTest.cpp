/*
 * Runs the shared downloader against a loopback HTTP server and checks both what the delegate
 * hears and what lands on disk. The fixture points the engine's writable path at a temporary
 * folder, and results of a started transfer are awaited by stepping engine frames. Each outcome is
 * kept as a short string, so a test can compare the whole sequence of reports and not just the
 * last one. The downloader and the HTTP client are shared by the process, so the fixture empties
 * the delegate slot and destroys the client after each test, and tests put back the other settings
 * they change.
 */
#include "support/EngineHarness.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include "Net/DownloadDelegate.h"
#include "Net/FileDownloader.h"

#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Notes every outcome it hears.
class RecordingDownloadDelegate : public DownloadDelegate {
public:
    void onDownloadFinish(std::string name) override { events.push_back("finish " + name); }
    void onDownloadError(int code, const char* text) override
    {
        // The text is reduced to whether there was one, so tests fix the code but not the wording:
        // a 404 with a message becomes "error 404 text", a 101 with a null pointer "error 101
        // null".
        events.push_back("error " + std::to_string(code) + (text ? " text" : " null"));
    }

    std::vector<std::string> events;
};

// Binary mode keeps zero bytes and line ends unchanged. A file that cannot be opened reads as an
// empty string, so an empty result does not prove that the file is there.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for a folder as well as a file, since only the success of stat counts.
bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

class FileDownloaderTest : public ::testing::Test {
protected:
    FileDownloaderTest()
    {
        engine::FileUtils::instance().setWritablePath(m_writable.path());
        // Ends a transfer that hangs. The destructor destroys the client, so the bound is set
        // again for each test.
        engine::HttpClient::instance().setTransferTimeout(std::chrono::seconds(5));
    }
    ~FileDownloaderTest() override
    {
        // The destructor's body runs before the members go, so the delegate leaves the slot, and
        // the client its connections, while delegate, server and engine still exist.
        FileDownloader::shareDownloader()->releaseDelegate();
        engine::HttpClient::destroyInstance();
    }

    // Starts a download and steps frames until the delegate hears of it.
    void download(const std::string& name, const std::string& path = "/pic.png")
    {
        // A return of 1 means that a transfer was started. A failed ASSERT leaves only this
        // helper, so the calling test carries on after it.
        ASSERT_EQ(1, FileDownloader::shareDownloader()->downloadFile(m_server.url(path), name, &m_delegate));
        // Any recorded event ends the wait, so a test that downloads twice must clear the events
        // in between.
        ASSERT_TRUE(m_engine.stepFramesUntil([this] { return !m_delegate.events.empty(); }));
    }

    // The names in a folder of the writable directory, sorted, with the folder's own name first.
    std::vector<std::string> writableEntries(const std::string& folder = std::string()) const
    {
        std::vector<std::string> names;
        // The iterator does not descend: "announce" shows up as one entry, and its contents take a
        // second call with that folder.
        for (const auto& entry : std::filesystem::directory_iterator(m_writable.file(folder))) {
            const std::string name = entry.path().filename().string();
            names.push_back(folder.empty() ? name : folder + "/" + name);
        }
        // Directory order is unspecified; sorting lets tests compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are destroyed in reverse order: the delegate and the server go before the folder,
    // and the engine harness goes last.
    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_writable;
    testsupport::LoopbackServer m_server;
    RecordingDownloadDelegate m_delegate;
};

TEST_F(FileDownloaderTest, AWholeBodyIsWrittenUnderTheWritableDirectoryAndReportedByItsRelativeName)
{
    // The length is given because the body holds a zero byte: without it the string would end
    // after four of its seven bytes.
    const std::string picture("\x89PNG\0\1\2", 7);
    testsupport::ScriptedReply reply;
    reply.body = picture;
    m_server.setReply(reply);
    // The test makes no announce folder, so the download has to create it.
    download("announce/pic.png");

    EXPECT_EQ((std::vector<std::string>{"finish announce/pic.png"}), m_delegate.events);
    EXPECT_EQ(picture, readFile(m_writable.file("announce/pic.png")));
    EXPECT_FALSE(exists(m_writable.file("announce/pic.png.part")));
    const std::vector<testsupport::RecordedRequest> requests = m_server.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET", requests[0].method);
    EXPECT_EQ("/pic.png", requests[0].path);
    EXPECT_EQ("application/octet-stream; charset=UTF-8", requests[0].header("Content-type"));
}

TEST_F(FileDownloaderTest, AFileInTheWritableDirectoryIsOverwrittenAndOneTheFileUtilitiesFindIsNotFetched)
{
    ::mkdir(m_writable.file("announce").c_str(), 0777);
    // The temporary stream closes at the end of the statement, so the old contents are on disk
    // before the download starts.
    std::ofstream(m_writable.file("announce/pic.png")) << "old contents";
    testsupport::ScriptedReply reply;
    reply.body = "new";
    m_server.setReply(reply);
    download("announce/pic.png");
    EXPECT_EQ("new", readFile(m_writable.file("announce/pic.png")));

    testsupport::TempDir package;
    std::ofstream(package.file("packaged.png")) << "packaged";
    engine::FileUtils& files = engine::FileUtils::instance();
    // Search paths belong to the shared file utilities, so they are kept here and put back right
    // after the call that needs them.
    const std::vector<std::string> searchPaths = files.getSearchPaths();
    files.setSearchPaths({package.path()});
    m_delegate.events.clear();
    // Nothing is started, hence 0, yet the delegate hears a finish inside the call: no frame is
    // stepped before the check. The request count stays at the 1 from the first half.
    EXPECT_EQ(0, FileDownloader::shareDownloader()->downloadFile(m_server.url("/packaged.png"), "packaged.png", &m_delegate));
    files.setSearchPaths(searchPaths);
    EXPECT_EQ((std::vector<std::string>{"finish packaged.png"}), m_delegate.events);
    EXPECT_EQ(1u, m_server.requestCount());
}

TEST_F(FileDownloaderTest, RefusedAddressesAndNamesFailAtOnceWith101)
{
    FileDownloader* downloader = FileDownloader::shareDownloader();
    // Covers the empty name, dot segments, an absolute path, a doubled slash, a backslash, folders
    // other than announce, deeper folders and an embedded zero. The last needs its length of 3, or
    // the name would be just "a".
    const std::vector<std::string> names = {"",           "..",          "announce/../../x",    "/etc/passwd",
                                            "announce//x", "a\\b",        "./x",                 "announce/deep/x.png",
                                            "other/x.png", "deep/er/d.png", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        EXPECT_EQ(0, downloader->downloadFile(m_server.url("/x"), name, &m_delegate)) << name;
    }
    EXPECT_EQ(0, downloader->downloadFile("", "announce/x.png", &m_delegate));
    // Eleven names and one empty address make twelve equal events, all delivered inside the calls
    // since no frame is stepped.
    EXPECT_EQ(std::vector<std::string>(names.size() + 1, "error 101 null"), m_delegate.events);
    // With no delegate the refusal shows in the return value alone.
    EXPECT_EQ(0, downloader->downloadFile("", "x", nullptr));
    EXPECT_EQ(0u, m_server.requestCount());
}

TEST_F(FileDownloaderTest, FailuresAreReportedAndLeaveNoFile)
{
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
        std::string name;
        std::string expected;
        bool folderTaken = false;
    };
    testsupport::ScriptedReply notFound;
    notFound.status = 404;
    notFound.body = "missing";
    // Left at its defaults, so its body is empty; that is reported as 103 although the transfer
    // itself went through.
    testsupport::ScriptedReply empty;
    testsupport::ScriptedReply whole;
    whole.body = "bytes";
    testsupport::ScriptedReply dropped;
    dropped.body = "never sent";
    dropped.dropConnection = true;
    const Case cases[] = {
        {"HTTP failure", notFound, "announce/a.png", "error 404 text"},
        {"dropped connection", dropped, "announce/b.png", "error -1 text"},
        {"empty body", empty, "announce/c.png", "error 103 null"},
        {"folder taken by a file", whole, "announce/d.png", "error 102 null", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This row must stay last: it replaces the announce folder with a file of that name, and
        // the rows before it need the folder.
        if (c.folderTaken) {
            std::filesystem::remove_all(m_writable.file("announce"));
            std::ofstream(m_writable.file("announce")) << "not a folder";
        }
        m_delegate.events.clear();
        m_server.setReply(c.reply);
        download(c.name);
        EXPECT_EQ(std::vector<std::string>{c.expected}, m_delegate.events);
        EXPECT_FALSE(exists(m_writable.file(c.name)));
        // The single entry is the folder in the first three rows and the planted file in the last.
        EXPECT_EQ(std::vector<std::string>{"announce"}, writableEntries());
    }
}

TEST_F(FileDownloaderTest, ABodyBeyondTheCapIsCutOffAndLeavesNoFile)
{
    FileDownloader* downloader = FileDownloader::shareDownloader();
    EXPECT_EQ(8u * 1024 * 1024, FileDownloader::kDefaultMaxFileSize);
    testsupport::ScriptedReply reply;
    reply.body = std::string(64 * 1024, 'p');
    m_server.setReply(reply);
    // The cap is inclusive: 65536 bytes pass under a cap of 65536, and the same body fails below
    // under 65535.
    downloader->setMaxFileSize(reply.body.size());
    download("announce/whole.png");
    EXPECT_EQ(std::vector<std::string>{"finish announce/whole.png"}, m_delegate.events);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two 64 KB bodies.
    EXPECT_TRUE(reply.body == readFile(m_writable.file("announce/whole.png")));

    m_delegate.events.clear();
    downloader->setMaxFileSize(reply.body.size() - 1);
    download("announce/cut.png");
    // The cap sits on the shared downloader and would carry over into later tests.
    downloader->setMaxFileSize(FileDownloader::kDefaultMaxFileSize);
    EXPECT_EQ(std::vector<std::string>{"error 103 null"}, m_delegate.events);
    EXPECT_EQ(std::vector<std::string>{"announce/whole.png"}, writableEntries("announce"));
}

TEST_F(FileDownloaderTest, AfterReleaseALateCompletionReachesNobody)
{
    testsupport::ScriptedReply reply;
    reply.body = "late";
    m_server.setReply(reply);
    FileDownloader* downloader = FileDownloader::shareDownloader();
    ASSERT_EQ(1, downloader->downloadFile(m_server.url("/late.png"), "late.png", &m_delegate));
    downloader->releaseDelegate();
    // No event will come, so the file's appearance is the sign that the transfer completed;
    // releasing the delegate does not cancel it.
    ASSERT_TRUE(m_engine.stepFramesUntil([this] { return exists(m_writable.file("late.png")); }));
    EXPECT_TRUE(m_delegate.events.empty());
}

TEST_F(FileDownloaderTest, AScreenThatGoesAwayMidDownloadLeavesTheSlotEmptyAndOthersKeepIt)
{
    testsupport::ScriptedReply reply;
    reply.body = "late";
    m_server.setReply(reply);
    FileDownloader* downloader = FileDownloader::shareDownloader();
    auto leaving = std::make_unique<RecordingDownloadDelegate>();
    ASSERT_EQ(1, downloader->downloadFile(m_server.url("/gone.png"), "gone.png", leaving.get()));
    // The downloader is not told: the delegate's own end must empty the slot, or the completion
    // would call a destroyed object.
    leaving.reset();
    ASSERT_TRUE(m_engine.stepFramesUntil([this] { return exists(m_writable.file("gone.png")); }));

    // Another delegate going away does not take the slot from the one in it.
    ASSERT_EQ(1, downloader->downloadFile(m_server.url("/kept.png"), "kept.png", &m_delegate));
    // This delegate never held the slot, so its end must leave m_delegate in place.
    std::make_unique<RecordingDownloadDelegate>().reset();
    ASSERT_TRUE(m_engine.stepFramesUntil([this] { return !m_delegate.events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"finish kept.png"}, m_delegate.events);
}

TEST_F(FileDownloaderTest, TwoDownloadsInFlightEachWriteTheirOwnBodyUnderTheirOwnName)
{
    // The body is built from the request's path, so bodies or names swapped between the two
    // transfers would show.
    m_server.setResponder([](const testsupport::RecordedRequest& request) {
        testsupport::ScriptedReply reply;
        reply.body = "body of " + request.path;
        return reply;
    });
    FileDownloader* downloader = FileDownloader::shareDownloader();
    ASSERT_EQ(1, downloader->downloadFile(m_server.url("/first.png"), "first.png", &m_delegate));
    ASSERT_EQ(1, downloader->downloadFile(m_server.url("/second.png"), "second.png", &m_delegate));
    ASSERT_TRUE(m_engine.stepFramesUntil([this] { return m_delegate.events.size() == 2; }));

    EXPECT_EQ((std::vector<std::string>{"finish first.png", "finish second.png"}), m_delegate.events);
    EXPECT_EQ("body of /first.png", readFile(m_writable.file("first.png")));
    EXPECT_EQ("body of /second.png", readFile(m_writable.file("second.png")));
}

TEST(FileDownloaderNameTest, TheFileNameOfAnAddressIsItsLastPlainSegment)
{
    // Query and fragment are cut before the last slash is looked for: "pic.png#x/y" gives
    // "pic.png", not "y". An address without a plain last segment gives an empty name, which
    // downloadFile refuses.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/a/b/pic.png", "pic.png"},
        {"http://host/a/pic.png?size=2#top", "pic.png"},
        {"http://host/a/pic.png#x/y", "pic.png"},
        {"http://host/a/", ""},
        {"http://host/a/..", ""},
        {"http://host/a/.", ""},
        {"http://host/a\\b.png", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, FileDownloader::fileNameFromUrl(c.first)) << c.first;
}

} // namespace
