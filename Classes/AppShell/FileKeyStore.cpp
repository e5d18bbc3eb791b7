#include "AppShell/FileKeyStore.h"

#include "engine/base/Log.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

FileKeyStore::FileKeyStore(std::string folder)
    : m_path(std::move(folder) + kFileName)
{
}

bool FileKeyStore::loadKey(Key& key)
{
    if (sodium_init() < 0) return false;
    if (readKey(key)) return true;
    return createKey(key);
}

bool FileKeyStore::readKey(Key& key) const
{
    const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(kKeySize);
    // A key that another user could read or replace is no secret any more: a new one takes its place.
    if (ok && (info.st_uid != geteuid() || (info.st_mode & 0077) != 0)) {
        close(fd);
        engine::log("local key file open to others, making a new key");
        return false;
    }
    ok = ok && read(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize);
    close(fd);
    if (!ok && info.st_size != 0) engine::log("local key file unreadable, making a new key");
    return ok;
}

bool FileKeyStore::createKey(Key& key) const
{
    randombytes_buf(key.data(), kKeySize);
    // A fresh file under a temporary name, renamed in place, so a half-written key never stays.
    const std::string temporary = m_path + ".new";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        engine::log("local key file cannot be created");
        return false;
    }
    const bool written = write(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), m_path.c_str()) != 0) {
        unlink(temporary.c_str());
        engine::log("local key file cannot be written");
        return false;
    }
    return true;
}
