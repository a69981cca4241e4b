#include "screens/common/links.h"

namespace Tavro::UI::Links {

std::string storePage() {
    return TAVRO_STORE_URL;
}

std::string privacyPolicy() {
    return TAVRO_PRIVACY_URL;
}

std::string termsOfUse() {
    return TAVRO_TERMS_URL;
}

std::string faq() {
    return TAVRO_FAQ_URL;
}

}  // namespace Tavro::UI::Links
