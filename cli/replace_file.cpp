/*
 * Replaces a file's contents in one step: the new bytes go to a temporary file beside the target,
 * which is then renamed over it. The temporary must share the target's folder, since a rename
 * cannot cross file systems. Each failure after its creation deletes it and returns the system's
 * error, leaving the target untouched. Windows and POSIX have their own version of the same
 * sequence.
 */
#include "cli/replace_file.h"

#ifdef _WIN32
#include <windows.h>

#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#endif

namespace tubepi::cli {

namespace {

// A bare name such as "sheet.html" has an empty parent path, which stands for the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

#ifdef _WIN32

std::error_code ReplaceFileWith(const std::filesystem::path& path, std::string_view contents) {
    const auto lastError = [] { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); };
    wchar_t temporary[MAX_PATH];
    // With 0 as the number, the call picks an unused name and creates the file.
    if (GetTempFileNameW(FolderOf(path).c_str(), L"tps", 0, temporary) == 0) return lastError();
    {
        std::ofstream file(std::filesystem::path(temporary), std::ios::binary | std::ios::trunc);
        file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Closing flushes the buffer, so a full disk may show only here; the stream is tested
        // afterwards.
        file.close();
        if (!file) {
            DeleteFileW(temporary);
            return std::make_error_code(std::errc::io_error);
        }
    }
    if (!MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Taken before DeleteFileW, which may overwrite the last error.
        const std::error_code error = lastError();
        DeleteFileW(temporary);
        return error;
    }
    return {};
}

#else

std::error_code ReplaceFileWith(const std::filesystem::path& path, std::string_view contents) {
    const auto lastError = [] { return std::error_code(errno, std::generic_category()); };
    // mkstemp needs the six X at the end and replaces them in place: "out/a.csv" becomes
    // "out/.a.csv." plus six characters.
    std::string temporary = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return lastError();
    const auto fail = [&](std::error_code error) {
        close(fd);
        unlink(temporary.c_str());
        return error;
    };
    // mkstemp makes the file private; the sheet gets the permissions any new file would.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) return fail(lastError());
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t count = write(fd, contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return fail(lastError());
        }
        written += static_cast<std::size_t>(count);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (fsync(fd) != 0) return fail(lastError());
    // Not through fail, which would close the descriptor a second time.
    if (close(fd) != 0) {
        const std::error_code error = lastError();
        unlink(temporary.c_str());
        return error;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(temporary.c_str());
        return error;
    }
    return {};
}

#endif

}  // namespace tubepi::cli
