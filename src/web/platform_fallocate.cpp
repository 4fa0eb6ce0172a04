// fallocate for the WebAssembly build, whose C library lacks it: the page writes no files, but
// the document engine it shares with the command line links the safe writer, which asks for
// the space of a file first and takes ENOSYS, as from an old kernel, as "not supported".
#include <cerrno>
#include <fcntl.h>

extern "C" int fallocate(int /*fd*/, int /*mode*/, off_t /*offset*/, off_t /*length*/) {
    errno = ENOSYS;
    return -1;
}
