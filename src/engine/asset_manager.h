#pragma once

#include "engine/texture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Loads one folder of atlases and finds its textures by name. It must outlive the loading.
class AssetManager {
public:
    /// Hears the share loaded so far; exactly 1 comes once, last.
    using Progress = std::function<void(double ratio)>;

    /// `scale` is the number of texture pixels in a point.
    explicit AssetManager(double scale) : scale_(scale) {}

    void setVerbose(bool verbose) { verbose_ = verbose; }
    /// A folder whose index is damaged ends in a FatalError.
    void load(const std::string& folder, Progress progress);

    /// Nothing if no texture has that name.
    const Texture* texture(const std::string& name) const;
    /// The textures whose names begin with the prefix, in the order of their names.
    std::vector<Texture> textures(const std::string& prefix) const;

private:
    void loadPages(const std::string& folder, const std::string& index);

    double scale_;
    bool verbose_ = false;
    Progress progress_;
    double pixelsInAll_ = 0;
    double pixelsLoaded_ = 0;
    std::map<std::string, Texture> textures_;
};
