#pragma once
// Shared text lookups over the localization service (Terms). Most screens show a term with an
// English literal kept in the code for a term that has no translation yet: GetText(key, fallback).
// The quest list and the reminder notifications use GetText(key), which shows the key itself on a
// miss; the pet's captions ask TryGetText.
//
// The class also keeps a language of its own (Language, NextLanguage, OnChangeLanguage) over the
// list of the service's languages. It is not the language that lookups use, which the save sets
// on the service, and nothing in the game reads it yet: it starts as "en", and a Russian device
// asks for "ru", taken only when the service lists a language of that name.

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

class Localization {
public:
    /// The term's text in the service's current language (then English), or `key` on a miss.
    static std::string GetText(std::string_view key);
    /// The term's text, or the English `fallback` that the caller keeps for a term without one.
    static std::string GetText(std::string_view key, std::string_view fallback);
    /// True with the term's text in `result`; false, and `result` untouched, on a miss.
    static bool TryGetText(std::string_view key, std::string& result);

    static const std::string& Language();
    /// Takes a language of the list that differs from the current one, and raises
    /// OnChangeLanguage; any other name is ignored.
    static void Language(std::string_view language);
    static bool HasLanguage(std::string_view language);
    /// The next language of the list after the current one (a current one missing from the list
    /// counts as the first), wrapping after the last; nothing with an empty list.
    static void NextLanguage();
    static const std::vector<std::string>& languages();
    static tartlet::Event<>& OnChangeLanguage();
};
