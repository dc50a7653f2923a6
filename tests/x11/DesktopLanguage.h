// The desktop's language as the program a test starts inherits it, for the
// length of one test.
#pragma once

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace x11test {

class DesktopLanguage {
public:
    enum class Fonts { AsTheLanguageHasThem, Latin };

    // With Fonts::Latin fontconfig draws Latin letters in the same font on
    // every desktop (a Chinese one otherwise draws them in its CJK font), so
    // the pixels of two desktops can be compared.
    explicit DesktopLanguage(const char* lang, Fonts fonts = Fonts::AsTheLanguageHasThem)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
        if (fonts == Fonts::Latin)
            setenv("FC_LANG", "en", 1);
    }
    ~DesktopLanguage()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

private:
    static constexpr const char* kNames[] = {"LANG",    "LANGUAGE",   "LC_ALL", "LC_MESSAGES",
                                             "LC_TIME", "LC_NUMERIC", "FC_LANG"};
    std::vector<std::optional<std::string>> saved_;
};

} // namespace x11test
