#include "platform/sdl/file_assets.h"

#include "platform/sdl/picture_page.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

std::string programFolder() {
    const Handle<char, SDL_free> folder(required(SDL_GetBasePath(), "the program's folder is unknown"));
    return folder.get();
}

std::string FileAssets::read(const std::string& path) const {
    const std::ifstream file(folder_ + path, std::ios::binary);
    if (!file)
        throw FatalError("cannot read " + folder_ + path + ": " + std::strerror(errno));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void FileAssets::requestText(const std::string& path, TextReceiver receive) {
    waiting_.emplace_back([this, path, receive = std::move(receive)] { receive(read(path)); });
}

void FileAssets::requestPage(const PageRequest& request, PageReceiver receive) {
    waiting_.emplace_back([this, request, receive = std::move(receive)] {
        receive(std::make_shared<PicturePage>(request, read(request.path)));
    });
}

void FileAssets::deliverNext() {
    if (waiting_.empty())
        return;
    const auto deliver = std::move(waiting_.front());
    waiting_.pop_front();
    deliver();
}
