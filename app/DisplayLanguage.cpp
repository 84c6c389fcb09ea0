#include "app/DisplayLanguage.h"

#include <windows.h>

#include "base/WideText_win32.h"
#include "base/Words.h"

#include <string>

namespace {

std::string UserLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) <= 0)
        return std::string();
    return LanguageOfLocale(Utf8FromWide(std::wstring(name)));
}

// The catalogue resource of the language, as text; empty when the program has none (or no
// language is known: no resource is named "WORDS_" alone).
std::string CatalogueOf(const std::string& language) {
    const std::string name = CatalogueResourceName(language);
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceA(program, name.c_str(), MAKEINTRESOURCEA(10));
    const HGLOBAL loaded = found != nullptr ? LoadResource(program, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return std::string();
    return std::string(static_cast<const char*>(bytes), SizeofResource(program, found));
}

} // namespace

void UseDisplayLanguage() {
    const std::string language = UserLanguage();
    UseLanguageWords(language, CatalogueOf(language));
}
