# The addresses that the game opens in the browser. Set them when configuring, for example with
# -DKALDERMOOR_SITE_URL=https://games.example/kaldermoor; the defaults lie in the reserved .example domain.
set(KALDERMOOR_SITE_URL "https://kaldermoor.example"
    CACHE STRING "The game's web site; the support pages are /support-ru and /support-en on it")
set(KALDERMOOR_FACEBOOK_URL "https://facebook.example/kaldermoor" CACHE STRING "The game's Facebook page")
set(KALDERMOOR_TWITTER_URL "https://twitter.example/kaldermoor" CACHE STRING "The maker's Twitter page")
set(KALDERMOOR_VK_URL "https://vk.example/kaldermoor" CACHE STRING "The game's VKontakte page")
set(KALDERMOOR_APP_STORE_URL "https://app-store.example/kaldermoor/review"
    CACHE STRING "The game's review page in the App Store")
set(KALDERMOOR_GOOGLE_PLAY_URL "https://google-play.example/kaldermoor" CACHE STRING "The game's page in Google Play")
set(KALDERMOOR_AMAZON_URL "https://amazon.example/kaldermoor" CACHE STRING "The game's page in the Amazon app store")
set(KALDERMOOR_OTHER_STORE_URL "https://kaldermoor.example/rate"
    CACHE STRING "Where an edition for none of these stores is rated")

# The support paths are appended to the site's address.
string(REGEX REPLACE "/+$" "" KALDERMOOR_SITE_ROOT "${KALDERMOOR_SITE_URL}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/link_addresses.h.in" "${CMAKE_BINARY_DIR}/generated/link_addresses.h"
               @ONLY ESCAPE_QUOTES)
