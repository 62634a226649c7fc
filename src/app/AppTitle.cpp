/*
 * Supplies the shared title constant as a string, and cuts the first " CPS" out of it on request.
 */
#include "app/AppTitle.h"

#include "core/ProductConstants.h"

std::string ApplicationTitle() {
    return kApplicationTitle;
}

std::string TitleWithoutCps() {
    std::string title = kApplicationTitle;
    const std::string suffix = " CPS";
    const std::size_t at = title.find(suffix);
    // A title without the suffix stays whole, since erase throws for position npos.
    if (at != std::string::npos) {
        title.erase(at, suffix.size());
    }
    return title;
}
