#pragma once

#include <filesystem>
#include <string_view>

#include "shell/services.h"

namespace plumwick {

class SdlApplication : public Application {
public:
    explicit SdlApplication(Log log) : log_(std::move(log)) {}

    void keepAwake() override;
    /// Opens web addresses only.
    void openLink(const std::string& address) override;
    /// Ends the GameLoop once the tap in hand has been dealt with.
    void exit() override;

    /// Where this user's progress is kept, made if need be.
    std::filesystem::path dataFolder() const;

private:
    Log log_;
};

/// Whether it is a plain http or https address. Anything else could make the desktop open a file or
/// start a program.
bool isWebAddress(std::string_view address);

}  // namespace plumwick
