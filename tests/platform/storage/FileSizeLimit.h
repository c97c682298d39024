#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace storage::test_support {

// While it lives, a write that would grow a file of this process past `bytes` fails with EFBIG,
// as on a full disk; unlike folder permissions, this holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &_old) != 0)
            throw std::runtime_error("cannot read the file size limit");
        const ::rlimit limit{bytes, _old.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot set the file size limit");
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        ::signal(SIGXFSZ, _oldHandler);
    }

private:
    ::rlimit _old{};
    ::sighandler_t _oldHandler;
};

}  // namespace storage::test_support
