/*
 * Loads an atlas folder in two steps: first the index, then each page that it lists. A texture can
 * be found by name only once its page has arrived, since the page's callback is what enters it in
 * the map. Progress is weighted by pixels, not by the number of pages.
 */
#include "engine/asset_manager.h"

#include "engine/atlas_index.h"
#include "platform/platform.h"

namespace {
std::string indexOf(const std::string& folder) { return folder + "/index.json"; }

double pixelsOf(const AtlasIndexPage& page) { return static_cast<double>(page.size.width) * page.size.height; }
} // namespace

void AssetManager::load(const std::string& folder, Progress progress) {
    progress_ = std::move(progress);
    platform().assets.requestText(indexOf(folder),
                                  [this, folder](const std::string& index) { loadPages(folder, index); });
}

void AssetManager::loadPages(const std::string& folder, const std::string& index) {
    const std::vector<AtlasIndexPage> pages = readAtlasIndex(index, scale_);
    if (pages.empty())
        throw FatalError("the picture index " + indexOf(folder) + " is damaged");
    // The total must be complete before the first page is counted. Pages of 100x100 and 300x100
    // that arrive in this order report 0, 0.25 and 1.
    for (const AtlasIndexPage& page : pages)
        pixelsInAll_ += pixelsOf(page);
    progress_(0);

    for (const AtlasIndexPage& page : pages) {
        const std::string path = folder + "/" + page.file;
        const auto receive = [this, page, path](const std::shared_ptr<const AtlasPage>& loaded) {
            if (verbose_)
                platform().system.trace("Loaded " + path);
            // The index's texture is copied into the map first, and the page is then set on that
            // copy.
            for (const auto& [name, texture] : page.textures)
                (textures_[name] = texture).page = loaded;
            pixelsLoaded_ += pixelsOf(page);
            progress_(pixelsLoaded_ / pixelsInAll_);
        };
        platform().assets.requestPage({path, page.size, page.textures.size() == 1}, receive);
    }
}

const Texture* AssetManager::texture(const std::string& name) const {
    const auto found = textures_.find(name);
    // The pointer stays good while more pages arrive, because a std::map does not move its
    // entries.
    return found == textures_.end() ? nullptr : &found->second;
}

std::vector<Texture> AssetManager::textures(const std::string& prefix) const {
    std::vector<Texture> found;
    // The map is sorted, so the names that share a prefix stand together, starting at the lower
    // bound.
    for (auto entry = textures_.lower_bound(prefix); entry != textures_.end() && entry->first.starts_with(prefix);
         ++entry)
        found.push_back(entry->second);
    return found;
}
