/*
 * Reads text under size and line caps, and puts system errors into words. A path is opened and
 * checked before its descriptor goes to read_all, while an open descriptor goes there directly.
 * Either way the result holds the whole text or an error, never a part of the text.
 */
#include "runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + escaped(path.string()) + "'"; }

TextRead failed(std::string error, bool missing = false) {
    TextRead r;
    r.error = std::move(error);
    r.missing = missing;
    return r;
}

// Reads to the end, one byte past the cap at most.
TextRead read_all(int fd, const std::string& name, const TextLimits& limits) {
    std::string text;
    char buffer[65536];
    for (;;) {
        // Never 0, since the loop returns once the text passes the cap. With a cap of 10 and 10
        // bytes held, room is 1: one more byte proves the text too long, and a read of 0 proves it
        // complete.
        const size_t room = limits.max_bytes + 1 - text.size();
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
        if (n < 0) {
            // A signal broke in before any byte came, so the read is tried again.
            if (errno == EINTR) continue;
            return failed("cannot read " + name + ": " + error_reason(errno));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > limits.max_bytes)
            return failed(name + " is longer than " + std::to_string(limits.max_bytes) + " bytes");
    }
    if (const size_t line = first_long_line(text, limits.max_line))
        return failed("line " + std::to_string(line) + " of " + name + " is longer than " +
                      std::to_string(limits.max_line) + " characters");
    TextRead r;
    r.text = std::move(text);
    return r;
}

}  // namespace

TextRead read_text_file(const std::filesystem::path& path, const TextLimits& limits, bool follow_links) {
    // Not blocking, so that a FIFO in place of the file cannot hang the open.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    // This concerns only the last part of the path; links among its directories are still
    // followed.
    if (!follow_links) flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // Kept at once, as building the message may change errno.
        const int e = errno;
        // When links are followed, ELOOP means too many of them, and gets the general message
        // below.
        if (e == ELOOP && !follow_links) return failed(quoted(path) + " is a symbolic link");
        return failed("cannot read " + quoted(path) + ": " + error_reason(e), e == ENOENT);
    }
    struct stat info {};
    TextRead r;
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile. The size test only refuses early: read_all counts again, as the file
    // may grow.
    if (::fstat(fd, &info) != 0)
        r = failed("cannot read " + quoted(path) + ": " + error_reason(errno));
    else if (!S_ISREG(info.st_mode))
        r = failed(quoted(path) + " is not a regular file");
    else if (static_cast<unsigned long long>(info.st_size) > limits.max_bytes)
        r = failed(quoted(path) + " is longer than " + std::to_string(limits.max_bytes) + " bytes");
    else
        r = read_all(fd, quoted(path), limits);
    ::close(fd);
    return r;
}

// The descriptor stays open for the caller to close.
TextRead read_text_descriptor(int fd, std::string_view name, const TextLimits& limits) {
    return read_all(fd, escaped(name), limits);
}

size_t first_long_line(std::string_view text, size_t max_line) {
    size_t line = 1, start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > max_line) return line;
        // The last line needs no newline; after a final newline an empty line is measured and
        // passes.
        if (end >= text.size()) return 0;
        start = end + 1;
        ++line;
    }
}

std::string escaped(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not turn negative and count as
    // control characters. A newline, 0x0a, becomes \x0a.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string error_reason(int error_number) {
    switch (error_number) {
        case ENOSPC:
            return "the disk is full";
        case EFBIG:
            return "the file is too large for the disk";
        case EDQUOT:
            return "the disk quota is used up";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EIO:
            return "the disk failed to read or write";
        case ETIMEDOUT:
            return "another save of the slot did not end in time";
        default:
            return std::strerror(error_number);
    }
}

// EFBIG shares the key of a full disk, though error_reason words the two differently.
const char* error_key(int error_number) {
    switch (error_number) {
        case ENOSPC:
        case EFBIG:
            return "disk-full";
        case EDQUOT:
            return "quota";
        case EROFS:
            return "read-only";
        case EACCES:
        case EPERM:
            return "permission";
        case EIO:
            return "disk-error";
        case ETIMEDOUT:
            return "busy";
        default:
            return "other";
    }
}

}  // namespace rt
