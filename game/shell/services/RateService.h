#pragma once

#include <string>
#include <string_view>

namespace crowd {

struct OtherSettings;

// Opens the game's page in the platform's app store, "market://details?id=<bundle id>". An id that
// is not of the package-name form (dot-separated names of letters, digits and underscores, each
// beginning with a letter; two at least) opens nothing and gives an error line, so no other address
// can be built from it.
class RateService {
public:
    explicit RateService(const OtherSettings& settings);

    void RateGame();
    void OpenAppInMarket(std::string_view appId);

private:
    std::string _bundleId;
};

}  // namespace crowd
