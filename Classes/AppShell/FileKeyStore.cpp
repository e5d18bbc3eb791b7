/*
 * Supplies a fixed-size key from a file, making a new random one when the file is absent or
 * unacceptable. loadKey tries readKey first and falls back to createKey, which replaces the file.
 * Both log through report, which says each finding once until a key is obtained.
 */
#include "AppShell/FileKeyStore.h"

#include "engine/base/Log.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// No separator is put between folder and file name, so the folder has to bring its own.
FileKeyStore::FileKeyStore(std::string folder)
    : m_path(std::move(folder) + kFileName)
{
}

bool FileKeyStore::loadKey(Key& key)
{
    // sodium_init returns 1 when the library is already initialised, so only a negative value is a
    // failure. It must come before createKey draws random bytes.
    if (sodium_init() < 0) return false;
    if (readKey(key) || createKey(key)) {
        // Forgetting the findings on success lets a problem that comes back later be logged again;
        // while loading keeps failing, repeated attempts stay quiet.
        saidSinceLastKey().clear();
        return true;
    }
    return false;
}

// Static, so the list is shared by all FileKeyStore objects.
std::vector<std::string>& FileKeyStore::saidSinceLastKey()
{
    static std::vector<std::string> said;
    return said;
}

void FileKeyStore::report(const std::string& finding)
{
    std::vector<std::string>& said = saidSinceLastKey();
    if (std::find(said.begin(), said.end(), finding) != said.end()) return;
    said.push_back(finding);
    engine::log("local key file %s", finding.c_str());
}

bool FileKeyStore::readKey(Key& key) const
{
    // O_NOFOLLOW makes open fail with ELOOP when the last path component is a symbolic link. A
    // missing file, ENOENT, is the normal first run and is not reported.
    const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ELOOP) report("is a symbolic link, making a new key in its place");
        else if (errno != ENOENT) report(std::string("cannot be opened (") + std::strerror(errno) + "), making a new key");
        return false;
    }
    struct stat info {};
    // Examines the open descriptor, not the path, so the checks apply to the very file that is
    // read below.
    const bool found = fstat(fd, &info) == 0;
    std::string refusal;
    if (!found) refusal = "cannot be examined";
    else if (!S_ISREG(info.st_mode)) refusal = "is not a file";
    else if (info.st_size != static_cast<off_t>(kKeySize))
        refusal = "holds " + std::to_string(info.st_size) + " bytes, not " + std::to_string(kKeySize);
    // A key that another user could read or replace is no secret any more: a new one takes its place.
    else if (info.st_uid != geteuid()) refusal = "belongs to another user";
    else if ((info.st_mode & 0077) != 0) refusal = "can be read or written by other users";
    // A short read counts as failure and may leave part of the buffer filled; createKey then
    // overwrites all of it.
    const bool ok = refusal.empty() && read(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize);
    close(fd);
    if (!refusal.empty()) report(refusal + ", making a new key");
    else if (!ok) report("cannot be read, making a new key");
    return ok;
}

bool FileKeyStore::createKey(Key& key) const
{
    randombytes_buf(key.data(), kKeySize);
    // A fresh file under a temporary name, renamed in place, so a half-written key never stays.
    const std::string temporary = m_path + ".new";
    // Clears a leftover from an interrupted run, as O_EXCL would otherwise make the open fail.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        report(std::string("cannot be created (") + std::strerror(errno) + ")");
        return false;
    }
    // The fsync comes before the rename so that the final name is not given to data still waiting
    // to be written. On failure the buffer holds random bytes that were not stored, so callers
    // must heed the false result.
    const bool written = write(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), m_path.c_str()) != 0) {
        unlink(temporary.c_str());
        report("cannot be written");
        return false;
    }
    return true;
}
