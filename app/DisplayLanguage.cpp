#include "app/DisplayLanguage.h"

#include <windows.h>

#include "base/Log.h"
#include "base/WideText_win32.h"
#include "base/Words.h"

#include <cctype>
#include <string>

namespace {

std::string UserLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) <= 0)
        return std::string();
    return LanguageOfLocale(Utf8FromWide(std::wstring(name)));
}

// The catalogue resource of the language, as text; empty when the program has none.
std::string CatalogueOf(const std::string& language) {
    std::string name = "WORDS_";
    for (char c : language)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
    const std::string text = language.empty() ? std::string() : CatalogueOf(language);
    UseWords(ReadWordCatalogue(text));
    WriteLog("UseDisplayLanguage: %s%s", language.empty() ? "none" : language.c_str(),
             text.empty() && language != "en" ? ", English words" : "");
}
