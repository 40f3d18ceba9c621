// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replace_file.h"

#ifdef _WIN32
#include <windows.h>

#include <fstream>
#include <string>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#endif

namespace tubepi::platform {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

#ifdef _WIN32

namespace {

std::error_code LastError() { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); }

// The file the path leads to, through any links; the path itself where nothing is there yet.
std::filesystem::path FinalPath(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length);
        length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(file);
    if (length == 0 || length >= final.size()) return path;
    final.resize(length);
    return final;
}

}  // namespace

std::error_code ReplaceFileWith(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path target = FinalPath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // A read-only file is refused, as the console's > refuses it.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
    }
    wchar_t temporary[MAX_PATH];
    if (GetTempFileNameW(FolderOf(target).c_str(), L"tps", 0, temporary) == 0) return LastError();
    {
        std::ofstream file(std::filesystem::path(temporary), std::ios::binary | std::ios::trunc);
        file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        file.close();
        if (!file) {
            DeleteFileW(temporary);
            return std::make_error_code(std::errc::io_error);
        }
    }
    // ReplaceFileW keeps the replaced file's attributes and permissions.
    const bool replaced =
        exists ? ReplaceFileW(target.c_str(), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
               : MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        const std::error_code error = LastError();
        DeleteFileW(temporary);
        return error;
    }
    return {};
}

#else

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// The file the path leads to through any symbolic links, which stay as they are; it need not
// exist yet, as a link may lead to a file still to be made.
std::error_code FollowLinks(std::filesystem::path& path) {
    std::error_code error;
    for (int links = 0; std::filesystem::is_symlink(path, error); ++links) {
        if (links == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) return error;
        path = next.is_absolute() ? next : FolderOf(path) / next;
    }
    return {};
}

std::error_code WriteAll(int fd, std::string_view contents) {
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t count = write(fd, contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

// A device or a pipe (/dev/stdout, a FIFO) is written into, never replaced by a file.
std::error_code WriteInto(const std::filesystem::path& path, std::string_view contents) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, contents);
    if (close(fd) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

std::error_code ReplaceFileWith(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path target = path;
    if (const std::error_code error = FollowLinks(target)) return error;
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (exists && !S_ISREG(existing.st_mode)) return WriteInto(target, contents);
    // The file is replaced only where the shell's > could write it: the check is the kernel's
    // own for this user (root may write a read-only file, as with >).
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();

    std::string temporary = (FolderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return LastError();
    const auto fail = [&](std::error_code error) {
        close(fd);
        unlink(temporary.c_str());
        return error;
    };
    // mkstemp makes the file private: the sheet keeps the mode of the file it replaces, and a
    // new one gets the mode any new file would.
    mode_t mode = existing.st_mode & 0777;
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) return fail(LastError());
    if (const std::error_code error = WriteAll(fd, contents)) return fail(error);
    if (fsync(fd) != 0) return fail(LastError());
    if (close(fd) != 0) {
        const std::error_code error = LastError();
        unlink(temporary.c_str());
        return error;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code error = LastError();
        unlink(temporary.c_str());
        return error;
    }
    return {};
}

#endif

}  // namespace tubepi::platform
