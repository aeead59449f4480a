/*
 * Merges term tables per language and looks texts up in the current language, then in English.
 * LoadFolder feeds each file to Add, which is also the only place that registers a language.
 * SetLanguage ignores a language that is not registered, so its terms must be added before it is
 * chosen.
 */
#include "engine/text/Terms.h"

#include "engine/Log.h"
#include "engine/data/DataNode.h"

#include <algorithm>
#include <filesystem>

namespace tartlet {

void Terms::LoadFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of `languages_` the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        DataNode root = ParseYamlFile(path.string());
        if (!root.IsMap()) root.Fail("a language file maps terms to texts");
        Table table;
        for (const auto& [term, text] : root.entries) {
            if (!text.IsScalar()) text.Fail("the text of '" + term + "' must be plain text");
            table[term] = text.scalar;
        }
        Add(path.stem().string(), table);
    }
}

void Terms::Add(const std::string& language, const Table& terms) {
    Table& table = tables_[language];
    for (const auto& [term, text] : terms) table[term] = text;
    // Asks `languages_`, not `tables_`, since the lookup above has already created the table
    // entry.
    if (!HasLanguage(language)) {
        // English first: it is the fallback and the default.
        if (language == kFallbackLanguage) {
            languages_.insert(languages_.begin(), language);
        } else {
            languages_.push_back(language);
        }
    }
}

bool Terms::HasLanguage(std::string_view language) const {
    return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

void Terms::SetLanguage(std::string_view language) {
    if (!HasLanguage(language) || current_ == language) return;
    // Set before the event, so listeners that look their terms up again get the new language.
    current_ = std::string(language);
    languageChanged.Raise();
}

std::optional<std::string> Terms::Find(std::string_view term) const {
    for (std::string_view language : {std::string_view(current_), kFallbackLanguage}) {
        auto table = tables_.find(language);
        if (table == tables_.end()) continue;
        auto found = table->second.find(term);
        if (found != table->second.end()) return found->second;
    }
    return std::nullopt;
}

std::string Terms::Get(std::string_view term) const {
    auto found = Find(term);
    if (found) return *found;
    bool first = false;
    {
        // The lock covers only the set; logging happens after it is released. The key is the term
        // alone, so a term missing in several languages is logged once.
        std::lock_guard lock(missedMutex_);
        first = missed_.emplace(term).second;
    }
    if (first) Log::Warning("term '{}' is missing in {} and shows as its key", term, current_);
    return std::string(term);
}

std::vector<std::string> Terms::TermsOf(std::string_view language) const {
    std::vector<std::string> names;
    auto table = tables_.find(language);
    if (table == tables_.end()) return names;
    for (const auto& [term, text] : table->second) names.push_back(term);
    return names;
}

}  // namespace tartlet
