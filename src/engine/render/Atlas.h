#pragma once
// The sprite atlas index. The build bakes every drawing under assets/art into a few atlas pages
// (atlas-N.png) and one text index, atlas.txt, beside them; this class reads that index so the
// renderer can turn a sprite name such as "kit/button_green" into a page and a rectangle.
// The bake program writes the index with FormatPage and FormatSprite, so both sides share one format:
//
//   # comment
//   @page <index> <file> <width> <height>
//   <name> <page> <x> <y> <w> <h> <pivotX> <pivotY> <borderLeft> <borderRight> <borderTop> <borderBottom>
//
// Rectangles and borders are in pixels of the page, with y growing downwards. The pivot is a fraction
// of the sprite's size from its top-left corner (0.5 0.5 is the centre). Borders are the nine-slice
// insets; all zero means the sprite stretches as a whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct AtlasPage {
    std::string file;  // relative to the index's folder
    int width = 0;
    int height = 0;
};

struct SpriteInfo {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;

    bool IsNineSlice() const { return borderLeft > 0 || borderRight > 0 || borderTop > 0 || borderBottom > 0; }
};

class Atlas {
public:
    /// Reads an index file. On failure returns false, leaves the atlas empty and puts
    /// "file:line: reason" into error.
    bool Load(const std::filesystem::path& indexFile, std::string& error);

    /// Reads an index from text; origin names it in errors. Page files are taken relative to folder.
    bool Parse(std::string_view text, std::string_view origin, const std::filesystem::path& folder, std::string& error);

    /// The sprite of that name, or nullptr when there is none.
    const SpriteInfo* Find(std::string_view name) const;

    /// All sprites, sorted by name.
    const std::vector<SpriteInfo>& Sprites() const { return sprites_; }
    const std::vector<AtlasPage>& Pages() const { return pages_; }

    /// The page images, in page order, as paths next to the index.
    std::vector<std::filesystem::path> PageFiles() const;

    /// One index line each, without the line break.
    static std::string FormatPage(int index, const AtlasPage& page);
    static std::string FormatSprite(const SpriteInfo& sprite);

private:
    void Clear();

    std::vector<AtlasPage> pages_;
    std::vector<SpriteInfo> sprites_;
    std::filesystem::path folder_;
};

}  // namespace tartlet
