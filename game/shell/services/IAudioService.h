/*
 * Interface through which callers raise audio events identified by text.
 */
#pragma once

#include <string_view>

namespace crowd {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void TriggerEvent(std::string_view e) = 0;
};

}  // namespace crowd
