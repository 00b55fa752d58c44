#include "platform/web/browser.h"
#include "shell/main.h"
#include "shell/preloader.h"
#include "text/strings.h"

std::unique_ptr<Application> Browser::makeApplication() { return std::make_unique<Main>(); }

/// The preloader holds a default from the start; only a tapped flag fills the texts.
std::string Browser::chosenLanguage() { return Notices::retry.empty() ? "" : Preloader::language; }
