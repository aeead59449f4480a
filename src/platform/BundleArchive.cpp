#include "platform/BundleArchive.h"

#include "platform/Sha256.h"

#include <sys/stat.h>
#include <zip.h>

#include <charconv>
#include <set>

#include <fmt/format.h>

namespace tartlet {
namespace {

constexpr std::string_view kManifestHeader = "tartlet-bundle 1";
constexpr std::size_t kHashDigits = 64;
constexpr std::uint64_t kMaxManifestBytes = 1024 * 1024;

bool IsDirectoryEntry(std::string_view name) {
    return name.ends_with('/');
}

std::optional<std::string> ReadEntry(zip_t* archive, std::uint64_t index, std::uint64_t size) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    zip_int64_t got = size ? zip_fread(file, bytes.data(), size) : 0;
    char extra = 0;
    bool whole = got == static_cast<zip_int64_t>(size) && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!whole) return std::nullopt;
    return bytes;
}

struct ManifestLine {
    std::string sha256;
    std::uint64_t size = 0;
    std::string name;
};

std::optional<ManifestLine> ParseManifestLine(std::string_view line) {
    ManifestLine parsed;
    std::size_t firstSpace = line.find(' ');
    if (firstSpace != kHashDigits) return std::nullopt;
    parsed.sha256 = std::string(line.substr(0, kHashDigits));
    std::string_view rest = line.substr(kHashDigits + 1);
    auto [stop, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), parsed.size);
    if (failure != std::errc{} || stop == rest.data() || stop == rest.data() + rest.size() || *stop != ' ') {
        return std::nullopt;
    }
    parsed.name = std::string(stop + 1, rest.data() + rest.size());
    return parsed;
}

}  // namespace

struct BundleArchive::Zip {
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive) zip_discard(archive);  // opened read-only: nothing to write back
    }
};

BundleArchive::~BundleArchive() = default;

bool BundleArchive::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':') return false;
    }
    std::string_view rest = IsDirectoryEntry(name) ? name.substr(0, name.size() - 1) : name;
    for (;;) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

std::string BundleArchive::MakeManifest(const std::map<std::string, std::string>& files) {
    std::string text = fmt::format("{}\n", kManifestHeader);
    for (const auto& [name, bytes] : files) text += fmt::format("{} {} {}\n", Sha256::Hex(bytes), bytes.size(), name);
    return text;
}

std::unique_ptr<BundleArchive> BundleArchive::Open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t failure;
        zip_error_init_with_code(&failure, code);
        error = fmt::format("not a zip file ({})", zip_error_strerror(&failure));
        zip_error_fini(&failure);
        return nullptr;
    }
    std::unique_ptr<BundleArchive> opened(new BundleArchive());
    opened->zip = std::make_unique<Zip>();
    opened->zip->archive = archive;
    if (!opened->Check(error)) return nullptr;
    return opened;
}

bool BundleArchive::Check(std::string& error) {
    zip_t* archive = zip->archive;
    std::map<std::string, std::uint64_t, std::less<>> present;  // name to index, files only
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        std::string_view name = raw ? raw : "";
        if (!IsSafeName(name)) {
            error = fmt::format("the entry '{}' would leave the bundle's folder", name);
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
        if (system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
            error = fmt::format("the entry '{}' is a symbolic link", name);
            return false;
        }
        if (!IsDirectoryEntry(name) && !present.emplace(std::string(name), index).second) {
            error = fmt::format("the entry '{}' is there twice", name);
            return false;
        }
    }
    auto manifest = present.find(kManifestName);
    zip_stat_t stat;
    if (manifest == present.end() || zip_stat_index(archive, manifest->second, 0, &stat) != 0 ||
        stat.size > kMaxManifestBytes) {
        error = "no manifest";
        return false;
    }
    std::optional<std::string> text = ReadEntry(archive, manifest->second, stat.size);
    std::string_view lines = text ? std::string_view(*text) : std::string_view();
    if (!lines.starts_with(kManifestHeader) || !lines.ends_with('\n')) {
        error = "the manifest is not readable";
        return false;
    }
    lines.remove_prefix(lines.find('\n') + 1);
    while (!lines.empty()) {
        std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(line.size() + 1);
        auto parsed = ParseManifestLine(line);
        auto file = parsed ? present.find(parsed->name) : present.end();
        if (!parsed || file == present.end() || parsed->name == kManifestName ||
            zip_stat_index(archive, file->second, 0, &stat) != 0 || stat.size != parsed->size) {
            error = fmt::format("the manifest line '{}' does not match the bundle", line);
            return false;
        }
        entries[parsed->name] = Entry{parsed->sha256, parsed->size, file->second};
    }
    for (const auto& [name, index] : present) {
        if (name != kManifestName && !entries.contains(name)) {
            error = fmt::format("the file '{}' is not in the manifest", name);
            return false;
        }
    }
    return true;
}

std::vector<std::string> BundleArchive::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

std::optional<std::string> BundleArchive::Read(std::string_view name, std::string& error) const {
    auto found = entries.find(name);
    if (found == entries.end()) {
        error = fmt::format("no file '{}'", name);
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadEntry(zip->archive, found->second.index, found->second.size);
    if (!bytes || Sha256::Hex(*bytes) != found->second.sha256) {
        error = fmt::format("the file '{}' does not match its hash", name);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace tartlet
