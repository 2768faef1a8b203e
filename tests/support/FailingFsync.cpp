// SPDX-License-Identifier: MIT
// Preloaded into a program under test: every fsync fails as a disk that loses the data does,
// after every write succeeded.
// Std
#include <cerrno>

extern "C" int fsync(int)
{
    errno = EIO;
    return -1;
}

extern "C" int fdatasync(int)
{
    errno = EIO;
    return -1;
}
