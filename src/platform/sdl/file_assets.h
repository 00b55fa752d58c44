#pragma once

#include "platform/asset_source.h"

#include <deque>

/// The folder that holds the running program, with a slash at its end.
std::string programFolder();

/// The assets as files beside the program. Requests wait in line until the main loop has time for them.
class FileAssets : public AssetSource {
public:
    explicit FileAssets(std::string folder) : folder_(std::move(folder)) {}

    void requestText(const std::string& path, TextReceiver receive) override;
    void requestPage(const PageRequest& request, PageReceiver receive) override;

    bool busy() const { return !waiting_.empty(); }
    /// Answers the oldest request, if there is one.
    void deliverNext();

private:
    std::string read(const std::string& path) const;

    std::string folder_;
    std::deque<std::function<void()>> waiting_;
};
