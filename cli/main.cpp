// SPDX-License-Identifier: MIT
// own
#include "ReadingTool.h"

// Std
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// Standard output as the descriptor takes it, keeping the system's error number of the first
// write that failed, so that a full disk or a closed pipe is never taken for success.
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int fd) : m_fd(fd)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const char* at = pbase();
        while (!m_error && at < pptr()) {
            const ssize_t n = ::write(m_fd, at, static_cast<std::size_t>(pptr() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                m_error = n < 0 ? errno : ENOSPC;
            else
                at += n;
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return !m_error;
    }

    int m_fd;
    int m_error = 0;
    std::array<char, 1 << 16> m_buffer{};
};

// A standard descriptor the caller closed is held by a read-only /dev/null, so that no file
// the tool opens takes its number and writes to it fail as to a closed one.
void holdClosedDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
}

} // namespace

int main(int argc, char** argv)
{
    holdClosedDescriptors();
    OutputBuffer output(STDOUT_FILENO);
    std::streambuf* const standard = std::cout.rdbuf(&output);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Ask the cusp question only when a person sits at the terminal.
    std::istream* prompt = isatty(STDIN_FILENO) && isatty(STDERR_FILENO) ? &std::cin : nullptr;
    int status = cli::runReading(args, std::cout, std::cerr, prompt);
    std::cout.flush();
    std::cout.rdbuf(standard);
    if (output.error()) {
        std::cerr << "pellora-reading: write error: " << std::strerror(output.error()) << "\n";
        if (status == 0)
            status = 1;
    }
    return status;
}
